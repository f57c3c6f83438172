#pragma once
// The opening scenes of the card tricks told by pictures, scripts, questions and input
// boxes, and the pieces of them that the tricks' later play draws again.
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <vector>

namespace platform { class Surface; }

namespace cards {

class Cartes;


// --- Shared pieces ---------------------------------------------------------------------

// The magic hat emblem (the crystal-ball drawing) under its red "?", centred at x.
void dessinerChapeauMagique(platform::Surface& page, int x);

// The OUI button of the instruction scripts: imagepage at page + (200, 380) showing its
// normal face (510) or its lit face (511).
constexpr int boutonOui = 510;
constexpr int boutonOuiAllume = 511;
void montrerBoutonOui(Cartes& fenetre, int bitmap = boutonOui);
// The opening of every OUI-button script: etattour "instruction 1", the button, and the
// script's text font (Courier New in RGB(50, 50, 50), at the trick's size).
void commencerScriptOui(Cartes& fenetre, int taille);
// Prints lines at x 10, the first at y, the others 20 pixels apart.
void imprimerLignes(platform::Surface& page, std::initializer_list<const char*> lignes, int y = 100);

// N°77: the number printed huge at the page's top-left, the hat beside the page.
void ecranTour77(Cartes& fenetre, int nombre);

// N°78: the OUI and NON boxes with their labels in the normal colours, and the question
// number on the title band.
void dessinerBoitesOuiNon78(platform::Surface& page);
void imprimerQuestion78(Cartes& fenetre, int numero);

// N°98: the six lists of cards, one cell per suit column (spades, hearts, clubs,
// diamonds), "" for an empty cell. A card is in list k when bit k - 1 of its number
// (spades 1..13, hearts 14..26, clubs 27..39, diamonds 40..52) is set.
using LigneListe98 = std::array<const char*, 4>;
const std::vector<LigneListe98>& liste98(int k);   // k = 1..6; empty for another k
constexpr int nombreListes98 = 6;
// Prints list k from the page's current position and draws the tabs, tab k selected.
void afficherListe98(platform::Surface& page, int k);

// N°60: the five first-name tables. Cell (row, column): rows ace, 2..10, jack, queen,
// king; columns spades, diamonds, clubs, hearts.
constexpr int nombreTables60 = 5;
using Table60 = std::array<std::array<QString, 4>, 13>;
const Table60& table60(int k);           // k = 1..5
QString prenomForce60(int k);            // the name its voice file speaks
QString prenomCle60();                   // the key name, in every table
QStringList lignesTable60(int k);        // the printed lines, header included

// N°132: its window variables, kept as text like the original's.
struct Variables132 {
    std::array<QString, 6> codequestion;
    QString rangcarte = QStringLiteral("0");
};
Variables132& variables132();
// Draws the question screen (after the common start), in questions mode "oui" or forced
// mode "masque", with the six codes back to 0.
void ecranTour132(Cartes& fenetre, const QString& mode);

// N°81: the 26 entries of its table, line by line.
struct Joueur81 {
    const char* prenom;
    int nombre;
};
const std::vector<std::vector<Joueur81>>& joueurs81();

} // namespace cards
