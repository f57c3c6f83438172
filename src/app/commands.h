#pragma once
// The commands of a trick window's left and bottom panels and of its Options menu: full
// screen and back, sound off and on, the two documents, contact and web site, the
// calculator. The overlay shows and the lock plug into the bottom panel from their own
// files.
#include <QString>
#include <QUrl>

namespace app {

class FenetreTour;

// Wires the panels' presses and releases and the Options items of one window.
void installCommands(FenetreTour& fenetre);

void pleinEcran(FenetreTour& fenetre);     // OPTIONSPLEINECRAN
void ecranNormal(FenetreTour& fenetre);    // release of the normal-screen button
void couperSon(FenetreTour& fenetre);      // OPTIONSSONOFF
void remettreSon(FenetreTour& fenetre);    // OPTIONSSONON
// OPTIONINTRODUCTION and the advice item: the document over the whole page. A document
// that cannot be read is named in an information box and the screen stays as it was.
void afficherDocument(FenetreTour& fenetre, const QString& relativePath);
void calculatrice(FenetreTour& fenetre);   // OPTIONSCALCULATRICE

// The addresses the contact and web-site commands open; empty when a setting does not
// make a valid address.
QUrl contactAddress();
QUrl webSiteAddress();

} // namespace app
