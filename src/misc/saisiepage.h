#pragma once
// The page's mouse input on the miscellaneous window. A press of the left or right button
// hands the click point over in the window's current position, then finds the running
// trick's row in one table (trick, button, exact caption, further condition) and prepares
// the page's drawing state for it before calling the row's click procedure or the
// trick's inline block. A pointer move keeps the position, empties the status line, puts
// the lit buttons back and sets the page's pointer.
#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace misc {

class Form2;
enum class Procedure;

// The drawing state a row gives the page before its action; what is unset stays.
struct EtatDessin {
    std::optional<int> fillStyle;          // 0 solid, 1 transparent
    std::optional<QColor> fillColor;
    std::optional<QColor> foreColor;
    std::optional<int> drawWidth;
    bool couleurDuCompteur = false;        // fill and fore colour: compteurdejeu's colour (N°39)
};

struct LigneSaisie {
    enum class Legende { Depart, Autre };
    enum class Action { Procedure, EnLigne };
    int tour = 0;
    int bouton = 1;                        // 1 left, 2 right
    Legende legende = Legende::Depart;     // the start caption or another one
    QString autreLegende;                  // with Legende::Autre
    std::optional<QRect> zone;             // the click strictly inside (in page pixels)
    QString compteurdejeu;                 // compteurdejeu must hold this text; empty: untested
    EtatDessin etat;
    bool assietteCentrale = false;         // N°39: black colours and plate inside its zone
    Action action = Action::Procedure;
    Procedure procedure{};
};

// The rows in the order they are tried; one click runs at most one row.
const std::vector<LigneSaisie>& lignesSaisie();

// The row that a press of this button at (x, y) runs on the window as it stands, if any.
const LigneSaisie* ligneSaisie(const Form2& fenetre, int bouton, float x, float y);

// The page's MouseDown and MouseMove, after what the frame already does with them.
void installerSaisiePage(Form2& fenetre);

// Whether the rectangle strictly contains the point (a border belongs to no region).
bool dansZone(const QRect& zone, float x, float y);

} // namespace misc
