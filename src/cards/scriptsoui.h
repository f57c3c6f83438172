#pragma once
// The OUI-button scripts (N°84 "La carte invisible", N°91 "La carte du spectateur", N°93
// "La carte épelée", N°116 "Réservation magique", N°117 "Tricherie"): each press of the
// button (a click, or Enter while it has the focus) rings and prints the next instruction
// screen; the button lights up under the pointer. Each trick gives its own script.
#include <QColor>
#include <vector>

namespace cards {

class Cartes;

constexpr QRgb texteScript = qRgb(50, 50, 50);

enum Ajout { Rien, SuivieDeLaDate };

// One line of a screen, at x 10; a colour or size given here holds from this line on.
struct Ligne {
    int y;
    const char* texte;
    QRgb couleur = 0;   // 0: the colour stays
    int taille = 0;     // 0: the size stays
    Ajout ajout = Rien;
};

struct Etape {
    std::vector<Ligne> lignes;
    void (*apres)(Cartes&) = nullptr;   // what the trick shows after the lines
};

// A script's steps: step k is shown by a press at "instruction k" and leads to
// "instruction k + 1"; the state after the last step has no screen.
struct Script {
    int taille;
    std::vector<Etape> etapes;
};

// The script of trick N°numero, which must outlive the window.
void installerScriptOui(Cartes& fenetre, int numero, const Script& script);

} // namespace cards
