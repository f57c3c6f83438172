#pragma once
// The page buttons on the screens of the card tricks played over several parts or steps.
// Where no secret page matched the caption, the previous/next page buttons run what the
// running trick's installer gave for the screen shown. A screen is told by the trick and
// its exact caption, and only on a trick screen: a text page that keeps the trick's
// caption, as the bibliography page does, is never drawn over.
#include <QString>
#include <functional>
#include <vector>

namespace cards {

class Cartes;

// One screen of a trick and the command each page button runs there (none where empty).
struct PartScreen {
    QString caption;
    std::function<void(Cartes&)> previous;
    std::function<void(Cartes&)> next;
};

// Part of a trick's installer: the screens of trick N that the page buttons move between.
// One click moves one step: the screen is looked up once, before anything moves.
void addPartScreens(Cartes& fenetre, int number, std::vector<PartScreen> screens);

// Part of the installer of trick N, for a trick whose screens no caption tells apart: while
// it runs, the page buttons call 'buttons' (next is true for "Page suivante"), which checks
// its own screen.
void addPartButtons(Cartes& fenetre, int number, std::function<void(bool next)> buttons);

} // namespace cards
