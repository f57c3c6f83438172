#include "cards/figures.h"

#include "app/imagepage.h"
#include "cards/cartes.h"

namespace cards {

namespace {
const QColor noir(0, 0, 0);
const QColor blanc(255, 255, 255);
const QColor rouge(255, 0, 0);
const QColor grisPalette(128, 128, 128);   // entry 8 of the 16-colour palette

// Division lines: each joins opposite half-hour directions across the centre.
constexpr int divisions[6][4] = {
    {341, 66, 260, 375}, {259, 66, 342, 375}, {414, 110, 188, 336},
    {185, 110, 411, 336}, {145, 180, 454, 265}, {455, 180, 145, 265},
};
} // namespace

void poserCarte(Cartes& fenetre, const CardPlace& place, Face face, Stacking stacking)
{
    platform::ImageControl* carte = fenetre.carte(QString::fromLatin1(place.card));
    if (!carte)
        return;
    carte->move(place.left, place.top);
    if (face == Face::Down) {
        const int dos = fenetre.cardback->bitmapNumber();
        if (dos != 0)
            carte->setBitmap(dos);
        else
            carte->setPicture(fenetre.cardback->picture());
    }
    carte->setVisible(place.shown);
    if (stacking == Stacking::ToFront)
        carte->bringToFront();
}

void poserCartes(Cartes& fenetre, const CardLayout& layout, Face face, Stacking stacking)
{
    for (const CardPlace& place : layout)
        poserCarte(fenetre, place, face, stacking);
}

void montrerImagepage(Cartes& fenetre, int bitmap, int dx, int dy)
{
    app::montrerImagepage(fenetre, bitmap, dx, dy);
}

const std::array<Heure, 12>& heuresCadran()
{
    static const std::array<Heure, 12> heures = {{
        {12, {288, 78}, {300, 120}},
        {11, {220, 94}, {248, 132}},
        {10, {172, 144}, {211, 170}},
        {9, {162, 210}, {197, 220}},
        {8, {180, 276}, {212, 273}},
        {7, {225, 321}, {247, 308}},
        {6, {290, 338}, {300, 320}},
        {5, {362, 324}, {351, 308}},
        {4, {404, 273}, {387, 273}},
        {3, {424, 209}, {401, 220}},
        {2, {408, 142}, {389, 170}},
        {1, {355, 93}, {349, 132}},
    }};
    return heures;
}

const Heure& heure(int hour)
{
    const int h = hour < 1 || hour > 12 ? 12 : hour;
    return heuresCadran()[12 - h];
}

void dessinerCentreCadran(platform::Surface& page, QPoint pin)
{
    page.setFillColor(blanc);
    page.circle(centreCadran.x(), centreCadran.y(), 110, noir);
    page.setFillColor(rouge);
    page.circle(pin.x(), pin.y(), 10, noir);
}

void dessinerCadran(platform::Surface& page, QPoint pin)
{
    page.setDrawWidth(1);
    page.setFillStyle(0);
    page.setForeColor(noir);
    page.setFillColor(blanc);
    page.circle(centreCadran.x(), centreCadran.y(), 160, noir);
    for (const auto& l : divisions)
        page.line(l[0], l[1], l[2], l[3], noir);
    dessinerCentreCadran(page, pin);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(grisPalette);
    for (const Heure& h : heuresCadran())
        page.printAt(h.numeral.x(), h.numeral.y(), QString::number(h.hour));
}

void imprimerHeure(platform::Surface& page, int hour, const QColor& colour)
{
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(colour);
    const Heure& h = heure(hour);
    page.printAt(h.numeral.x(), h.numeral.y(), QString::number(h.hour));
}

void dessinerBouleDeCristal(platform::Surface& page, int x)
{
    page.setFillStyle(0);
    page.setFillColor(grisPalette);
    page.circle(x, 210, 100, grisPalette);
    page.filledBox(x - 50, 230, x + 50, 250, noir);
    page.filledBox(x - 40, 250, x + 40, 320, noir);
}

} // namespace cards
