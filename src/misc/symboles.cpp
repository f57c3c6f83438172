#include "misc/symboles.h"
#include "platform/surface.h"
#include <QPolygonF>
#include <cmath>

namespace misc {

namespace {

constexpr int kTransparent = 1;

// Half-pixel centres fall on the pixel row above.
QPoint pixel(QPointF p) { return QPoint(int(std::floor(p.x())), int(std::floor(p.y()))); }

void trait(platform::Surface& page, QPointF c, QPointF de, QPointF a)
{
    const QPoint p1 = pixel(c + de);
    const QPoint p2 = pixel(c + a);
    page.line(p1.x(), p1.y(), p2.x(), p2.y());
}

// The line through the points in order.
void ligneBrisee(platform::Surface& page, QPointF c, std::initializer_list<QPointF> points)
{
    const QPointF* precedent = nullptr;
    for (const QPointF& p : points) {
        if (precedent)
            trait(page, c, *precedent, p);
        precedent = &p;
    }
}

} // namespace

QString nomSymbole(Symbole s)
{
    switch (s) {
    case Symbole::cercle: return QStringLiteral("cercle");
    case Symbole::croix: return QStringLiteral("croix");
    case Symbole::sablier: return QStringLiteral("sablier");
    case Symbole::triangle: return QStringLiteral("triangle");
    case Symbole::carre: return QStringLiteral("carré");
    case Symbole::grille: return QStringLiteral("grille");
    case Symbole::ondes: return QStringLiteral("ondes");
    case Symbole::etoile: return QStringLiteral("étoile");
    }
    return {};
}

void dessinerSymbole(platform::Surface& page, Symbole s, QPointF c, const QColor& couleur)
{
    page.setForeColor(couleur);
    page.setFillStyle(kTransparent);
    const QPoint centre = pixel(c);
    switch (s) {
    case Symbole::cercle:
        page.circle(centre.x(), centre.y(), 30, couleur);
        break;
    case Symbole::croix:
        trait(page, c, {-30, 0}, {30, 0});
        trait(page, c, {0, -30}, {0, 30});
        break;
    case Symbole::sablier:
        trait(page, c, {-30, -30}, {30, 30});
        trait(page, c, {-30, -30}, {30, -30});
        trait(page, c, {-30, 30}, {30, 30});
        trait(page, c, {30, -30}, {-30, 30});
        break;
    case Symbole::triangle:
        ligneBrisee(page, c, {{0, -30}, {-30, 30}, {30, 30}, {0, -30}});
        break;
    case Symbole::carre:
        page.box(centre.x() - 30, centre.y() - 30, centre.x() + 30, centre.y() + 30, couleur);
        break;
    case Symbole::grille:
        for (double d : {-15.0, 15.0}) {
            trait(page, c, {-30, d}, {30, d});
            trait(page, c, {d, -30}, {d, 30});
        }
        break;
    case Symbole::ondes:
        for (double b : {-10.0, 0.0, 10.0})
            ligneBrisee(page, c, {{-30, b}, {-10, b - 5}, {10, b}, {30, b - 5}});
        break;
    case Symbole::etoile:
        ligneBrisee(page, c, {{0, -30}, {10, -15}, {30, -15}, {20, 0}, {30, 15}, {10, 15}, {0, 30},
                              {-10, 15}, {-30, 15}, {-20, 0}, {-30, -15}, {-10, -15}, {0, -30}});
        break;
    }
}

} // namespace misc
