#include "cards/figures.h"

#include "cards/cartes.h"
#include "cards/reactionhelpers.h"
#include "platform/controls.h"

namespace cards {

namespace {
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor paletteGrey(128, 128, 128);   // entry 8 of the 16-colour palette

// Division lines: each joins opposite half-hour directions across the centre.
constexpr int divisions[6][4] = {
    {341, 66, 260, 375}, {259, 66, 342, 375}, {414, 110, 188, 336},
    {185, 110, 411, 336}, {145, 180, 454, 265}, {455, 180, 145, 265},
};
} // namespace

void layCard(Cartes& fenetre, const CardPlace& place, Face face, Stacking stacking)
{
    platform::ImageControl* image = fenetre.card(QString::fromLatin1(place.card));
    if (!image)
        return;
    image->move(place.left, place.top);
    if (face == Face::Down)
        showBack(fenetre, *image);
    image->setVisible(place.shown);
    if (stacking == Stacking::ToFront)
        image->bringToFront();
}

void layCards(Cartes& fenetre, const CardLayout& layout, Face face, Stacking stacking)
{
    for (const CardPlace& place : layout)
        layCard(fenetre, place, face, stacking);
}

const std::array<DialHour, 12>& dialHours()
{
    static const std::array<DialHour, 12> hours = {{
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
    return hours;
}

const DialHour& dialHour(int hour)
{
    const int h = hour < 1 || hour > 12 ? 12 : hour;
    return dialHours()[12 - h];
}

void drawDialCentre(platform::Surface& page, QPoint pin)
{
    page.setFillColor(white);
    page.circle(dialCentre.x(), dialCentre.y(), 110, black);
    page.setFillColor(red);
    page.circle(pin.x(), pin.y(), 10, black);
}

void drawDial(platform::Surface& page, QPoint pin)
{
    page.setDrawWidth(1);
    page.setFillStyle(0);
    page.setForeColor(black);
    page.setFillColor(white);
    page.circle(dialCentre.x(), dialCentre.y(), 160, black);
    for (const auto& l : divisions)
        page.line(l[0], l[1], l[2], l[3], black);
    drawDialCentre(page, pin);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(paletteGrey);
    for (const DialHour& h : dialHours())
        page.printAt(h.numeral.x(), h.numeral.y(), QString::number(h.hour));
}

void printDialHour(platform::Surface& page, int hour, const QColor& colour)
{
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(colour);
    const DialHour& h = dialHour(hour);
    page.printAt(h.numeral.x(), h.numeral.y(), QString::number(h.hour));
}

void bouledecristal(platform::Surface& page, int x)
{
    page.setFillStyle(0);
    page.setFillColor(paletteGrey);
    page.circle(x, 210, 100, paletteGrey);
    page.filledBox(x - 50, 230, x + 50, 250, black);
    page.filledBox(x - 40, 250, x + 40, 320, black);
}

} // namespace cards
