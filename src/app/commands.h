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
void installCommands(FenetreTour& window);

void fullScreen(FenetreTour& window);     // OPTIONSPLEINECRAN
void normalScreen(FenetreTour& window);   // release of the normal-screen button
void soundOff(FenetreTour& window);       // OPTIONSSONOFF
void soundOn(FenetreTour& window);        // OPTIONSSONON
// OPTIONINTRODUCTION and the advice item: the document over the whole page. A document
// that cannot be read is named in an information box and the screen stays as it was.
void showDocument(FenetreTour& window, const QString& relativePath);
void openCalculator(FenetreTour& window); // OPTIONSCALCULATRICE

// The addresses the contact and web-site commands open; empty when a setting does not
// make a valid address.
QUrl contactAddress();
QUrl webSiteAddress();

} // namespace app
