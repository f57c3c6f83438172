#include "misc/dessinchapeau.h"

#include "platform/surface.h"

namespace misc {

namespace {

const QColor kNoir(0, 0, 0);
const QColor kGris(128, 128, 128);     // palette colour 8
const QColor kBleuEtoile(20, 20, 255);

} // namespace

void dessinerChapeau34(platform::Surface& page, QPoint ancre)
{
    const int x = ancre.x();
    const int y = ancre.y();
    page.filledBox(x + 10, y + 5, x + 40, y + 35, kNoir);
    page.setDrawWidth(3);
    page.line(x, y, x + 50, y, kNoir);
}

void dessinerChapeau50(platform::Surface& page, QPoint centre, const QColor& couleur)
{
    const int x = centre.x();
    const int y = centre.y();
    page.filledBox(x - 15, y - 15, x + 15, y + 15, couleur);
    page.setDrawWidth(3);
    page.line(x - 20, y - 20, x + 20, y - 20, couleur);
}

void dessinerEtoile(platform::Surface& page, QPoint centre)
{
    const int x = centre.x();
    const int y = centre.y();
    page.setDrawWidth(1);
    page.setFillStyle(0);
    page.setFillColor(kBleuEtoile);
    page.setForeColor(kGris);
    // Each arm is closed by its three grey lines before it is flooded, so the fill stops
    // at them whatever lay under the star (a black crown or the white page).
    struct Bras {
        QPoint pointe, coin1, coin2, graine;
    };
    const Bras bras[] = {
        {{x, y - 25}, {x - 5, y - 5}, {x + 5, y - 5}, {x, y - 15}},
        {{x, y + 25}, {x - 5, y + 5}, {x + 5, y + 5}, {x, y + 15}},
        {{x - 25, y}, {x - 5, y - 5}, {x - 5, y + 5}, {x - 15, y}},
        {{x + 25, y}, {x + 5, y - 5}, {x + 5, y + 5}, {x + 15, y}},
    };
    for (const Bras& b : bras) {
        page.line(b.pointe.x(), b.pointe.y(), b.coin1.x(), b.coin1.y());
        page.line(b.pointe.x(), b.pointe.y(), b.coin2.x(), b.coin2.y());
        page.line(b.coin1.x(), b.coin1.y(), b.coin2.x(), b.coin2.y());
        page.floodFill(b.graine.x(), b.graine.y(), page.foreColor(), platform::Surface::FloodBorder);
    }
    page.filledBox(x - 5, y - 5, x + 5, y + 5, kGris);
    page.setFillColor(kNoir);
    page.circle(x, y, 3, kNoir);
}

const std::array<ChapeauEnTete, 10>& chapeauxEnTete()
{
    static const std::array<ChapeauEnTete, 10> chapeaux{{
        {"H1", {201, 108}, 174, 82, 230, 135},
        {"H2", {257, 108}, 230, 82, 286, 135},
        {"H3", {313, 108}, 286, 82, 342, 135},
        {"H4", {369, 108}, 342, 82, 397, 135},
        {"H5", {425, 108}, 397, 82, 449, 135},
        {"V1", {145, 161}, 118, 135, 174, 189},
        {"V2", {145, 215}, 118, 190, 174, 243},
        {"V3", {145, 268}, 118, 244, 174, 296},
        {"V4", {145, 323}, 118, 297, 174, 350},
        {"V5", {145, 377}, 118, 351, 174, 400},
    }};
    return chapeaux;
}

const ChapeauEnTete* chapeauEnTete(const QString& code)
{
    for (const ChapeauEnTete& chapeau : chapeauxEnTete())
        if (code == QLatin1String(chapeau.code))
            return &chapeau;
    return nullptr;
}

QColor couleurSuivante(QString& etape)
{
    static const std::array<QColor, 5> cycle{
        QColor(0, 255, 0),      // palette colour 10
        QColor(20, 20, 255),
        QColor(255, 0, 0),
        QColor(255, 255, 0),
        QColor(0, 0, 0),
    };
    bool ok = false;
    int n = etape.toInt(&ok);
    if (!ok || n < 0 || n >= 5)
        n = 0;
    etape = QString::number(n + 1);
    return cycle[std::size_t(n)];
}

} // namespace misc
