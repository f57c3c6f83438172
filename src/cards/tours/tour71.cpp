// N°71 "Les cartes devinées": one of five 3 x 3 layouts. Its secret pages show the back of
// the accomplice's deck split into nine zones, each named after the card of the example
// layout it stands for.
#include "cards/tours/tour71.h"
#include "cards/cartes.h"
#include "cards/cartespages.h"
#include "cards/figures.h"
#include <QHash>

namespace cards {

namespace {

constexpr int kTour = 71;

constexpr int layoutCount71 = 5;

} // namespace

const CardLayout& grid71(int layout)
{
    static const std::vector<CardLayout> layouts = {
        {
            {"cardqs", 140, 20},
            {"card7d", 240, 20},
            {"card10h", 340, 20},
            {"cardah", 140, 130},
            {"card8c", 240, 130},
            {"cardqc", 340, 130},
            {"cardas", 140, 240},
            {"cardjs", 240, 240},
            {"cardkd", 340, 240},
        },
        {
            {"card7d", 140, 20},
            {"card8s", 240, 20},
            {"card10h", 340, 20},
            {"cardah", 140, 130},
            {"card8c", 240, 130},
            {"cardqh", 340, 130},
            {"cardad", 140, 240},
            {"card10s", 240, 240},
            {"card9c", 340, 240},
        },
        {
            {"card9s", 140, 20},
            {"cardqc", 240, 20},
            {"cardjh", 340, 20},
            {"cardac", 140, 130},
            {"card10d", 240, 130},
            {"cardqs", 340, 130},
            {"cardas", 140, 240},
            {"card7h", 240, 240},
            {"cardjc", 340, 240},
        },
        {
            {"cardkd", 140, 20},
            {"cardah", 240, 20},
            {"card7c", 340, 20},
            {"card8s", 140, 130},
            {"cardjc", 240, 130},
            {"cardas", 340, 130},
            {"cardqd", 140, 240},
            {"card7s", 240, 240},
            {"cardkc", 340, 240},
        },
        {
            {"cardqh", 140, 20},
            {"card8d", 240, 20},
            {"card7s", 340, 20},
            {"cardac", 140, 130},
            {"card10c", 240, 130},
            {"cardjc", 340, 130},
            {"cardks", 140, 240},
            {"card9d", 240, 240},
            {"cardkd", 340, 240},
        },
    };
    return layoutNumber(layouts, layout);
}

namespace {

// "cardqh" -> "D♥", in the suit's colour: the short names a magician reads at a glance.
struct NomCourt {
    QString texte;
    QColor couleur;
};
NomCourt nomCourt(const char* carte)
{
    const QString nom = QString::fromLatin1(carte).mid(4);
    const QChar famille = nom.back();
    const QString rang = nom.chopped(1);
    static const QHash<QString, QString> figures = {
        {QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("j"), QStringLiteral("V")},
        {QStringLiteral("q"), QStringLiteral("D")}, {QStringLiteral("k"), QStringLiteral("R")},
    };
    static const QHash<QChar, QChar> symboles = {
        {u'c', QChar(0x2663)}, {u'd', QChar(0x2666)}, {u'h', QChar(0x2665)}, {u's', QChar(0x2660)},
    };
    const bool rouge = famille == u'd' || famille == u'h';
    return {figures.value(rang, rang) + symboles.value(famille), rouge ? QColor(200, 0, 0) : QColor(Qt::black)};
}

// On the deck back of the picture box (bitmap 414): the card it shows lies 10 pixels in
// from its sides and 5 from its top and bottom, split in thirds; each zone gets the name of
// the example's card at the same place of the grid.
void nommerLesZones(Cartes& fenetre)
{
    platform::Surface& dos = *fenetre.imagepage;
    const QRectF carte(10, 5, dos.width() - 20, dos.height() - 10);
    dos.setFontName(QStringLiteral("Arial"));
    dos.setFontSize(11);
    dos.setFontBold(true);
    const CardLayout& exemple = grid71(exemple71);
    for (std::size_t i = 0; i < exemple.size() && i < 9; ++i) {
        const QRectF zone(carte.x() + carte.width() * int(i % 3) / 3, carte.y() + carte.height() * int(i / 3) / 3,
                          carte.width() / 3, carte.height() / 3);
        const NomCourt nom = nomCourt(exemple[i].card);
        dos.setForeColor(nom.couleur);
        dos.printAt(int(zone.center().x() - dos.textWidth(nom.texte) / 2.0),
                    int(zone.center().y() - dos.textHeight(nom.texte) / 2.0), nom.texte);
    }
}

} // namespace

void installerTour71(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        const int layout = randomDraw(layoutCount71, 1);
        fenetre.compteurdejeu = QString::number(layout);
        layCards(fenetre, grid71(layout), Face::Up, Stacking::AsLaid);
    });
    installCartesPages(fenetre).surfaceTarget().figures.insert(QStringLiteral("zones_exemple"),
                                                               [&fenetre] { nommerLesZones(fenetre); });
}

} // namespace cards
