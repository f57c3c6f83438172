// N°6 "Miracle avec des cartes ESP": a big question mark. Hiding the screen, the magician
// presses the key of the symbol he is about to force (the keys of art::espCards, which the
// secret chart shows too) and the card bearing it is there when the screen is uncovered.
#include "art/espcards.h"
#include "misc/form2.h"
#include "misc/pagekeys.h"
#include <array>
#include <vector>

namespace misc {
namespace {

// Two handlers share one page: the start handler paints the opening screen, and the key handler
// swaps it for a card. The key is looked up in art::espCards, the symbol found there selects an
// entry of symboles, and carte draws that entry. Symbols are plain data, strokes in page
// coordinates plus two flags for the circle and the square, so a new one needs no drawing code of
// its own if strokes suffice. A key that matches nothing leaves the picture as it is.
constexpr int kTour = 6;

struct Trait {
    QPoint de, a;
};

struct Symbole {
    art::EspSymbol symbole;
    int epaisseur;
    std::vector<Trait> traits;
    bool cercle = false;
    bool carre = false;
};

// One zigzag of three strokes, repeated 10 lower each time: for d = 10 the first stroke runs from
// (267, 207) to (292, 194).
std::vector<Trait> ondes()
{
    std::vector<Trait> traits;
    for (int d : {0, 10, 20}) {
        traits.push_back({{267, 197 + d}, {292, 184 + d}});
        traits.push_back({{314, 197 + d}, {293, 184 + d}});
        traits.push_back({{337, 186 + d}, {316, 197 + d}});
    }
    return traits;
}

const std::array<Symbole, 6> symboles = {{
    {art::EspSymbol::cross, 5, {{{301, 167}, {301, 232}}, {{335, 200}, {269, 200}}}},
    {art::EspSymbol::square, 5, {}, false, true},
    {art::EspSymbol::triangle, 5, {{{301, 169}, {267, 229}}, {{334, 230}, {267, 229}}, {{301, 168}, {334, 229}}}},
    {art::EspSymbol::circle, 5, {}, true},
    {art::EspSymbol::waves, 5, ondes()},
    {art::EspSymbol::star, 4, {{{302, 165}, {282, 230}}, {{302, 165}, {324, 230}}, {{282, 230}, {332, 190}},
              {{273, 190}, {332, 190}}, {{273, 190}, {324, 230}}}},
}};

const QColor noir(0, 0, 0);

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFocus();
    page.setForeColor(noir);
    page.setFontSize(300);
    page.printAt(200, 30, QStringLiteral("?"));
}

void carte(platform::Surface& page, const Symbole& symbole)
{
    page.cls();
    page.box(248, 116, 360, 277, noir);
    page.setDrawWidth(symbole.epaisseur);
    for (const Trait& t : symbole.traits)
        page.line(t.de.x(), t.de.y(), t.a.x(), t.a.y(), noir);
    if (symbole.carre)
        page.box(272, 166, 338, 232, noir);
    if (symbole.cercle)
        page.circle(304, 201, 33, noir);
    // Back to the thin pen, so the shadow bands along the right and bottom edges don't take the
    // symbol's thick stroke.
    page.setDrawWidth(1);
    page.setFillStyle(0);
    page.filledBox(360, 126, 379, 293, noir);
    page.filledBox(260, 277, 379, 293, noir);
}

void touche(Form2& fenetre, int code)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(1);
    // carte ends with fill style 0, which would fill the circle symbol at the next key; 1 keeps it
    // an outline.
    page.setFillStyle(1);
    for (const art::EspCard& esp : art::espCards)
        if (code == esp.key)
            for (const Symbole& symbole : symboles)
                if (symbole.symbole == esp.symbol)
                    carte(page, symbole);
}

} // namespace

void installerTour6(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    addPageKey(fenetre, kTour, [&fenetre](int code) { touche(fenetre, code); });
}

} // namespace misc
