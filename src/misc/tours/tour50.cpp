// N°50 "Lapins et chapeaux": the numbers 1 to 25 in a 5 x 5 table under ten hats. Five
// numbers framed one per row and column always add up to 65 (rows give 0 + 5 + 10 + 15 +
// 20, columns 1 + 2 + 3 + 4 + 5); the hats change colour when clicked.
#include "misc/tours/tour50.h"
#include "misc/framing.h"
#include "misc/form2.h"
#include "misc/pageinput.h"
#include "platform/surface.h"

#include <array>

namespace misc {

void dessinerChapeau50(platform::Surface& page, QPoint centre, const QColor& couleur)
{
    const int x = centre.x();
    const int y = centre.y();
    page.filledBox(x - 15, y - 15, x + 15, y + 15, couleur);
    page.setDrawWidth(3);
    page.line(x - 20, y - 20, x + 20, y - 20, couleur);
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


namespace {

constexpr int kTour = 50;

// The number lines are printed on every other line from the line under the heading, so
// that each falls inside its row of the table, where the clicks look for it.
constexpr std::array<const char*, 13> kLignes{
    "                             ", "", "                             ", "",
    "            1   2   3   4   5", "",
    "            6   7   8   9  10", "",
    "           11  12  13  14  15", "",
    "           16  17  18  19  20", "",
    "           21  22  23  24  25",
};

void dessinchapeau(Form2& fenetre);

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(QColor(255, 0, 0));
    for (const char* ligne : kLignes) {
        page.tab(3);
        page.print(QString::fromLatin1(ligne));
    }
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    const QColor bleu(20, 20, 255);
    page.line(174, 81, 450, 81, bleu);
    for (int y : {135, 189, 243, 297, 351, 408})
        page.line(118, y, 450, y, bleu);
    page.line(118, 135, 118, 408, bleu);
    for (int x : {174, 230, 286, 342, 398, 450})
        page.line(x, 81, x, 408, bleu);
    for (const ChapeauEnTete& chapeau : chapeauxEnTete()) {
        page.setCurrent(chapeau.centre.x(), chapeau.centre.y());
        dessinchapeau(fenetre);
    }
}

// dessinchapeau: a black hat at the page's print position while the start draws;
// afterwards the header hat named by compteurdejeu takes the next colour of the cycle.
void dessinchapeau(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    platform::Surface& page = *fenetre.page;
    if (fenetre.compteurdejeu == QLatin1String("0"))
        dessinerChapeau50(page, QPoint(page.currentX(), page.currentY()), Qt::black);
    else if (const ChapeauEnTete* chapeau = chapeauEnTete(fenetre.compteurdejeu))
        dessinerChapeau50(page, chapeau->centre, couleurSuivante(fenetre.compteur1));
}

// A number cell: the range a click must fall strictly inside, and the frame drawn.
struct Bande {
    int de, a;            // hit when de < v < a
    int cadreDe, cadreA;  // the frame's two edges
};
constexpr std::array<Bande, 5> kColonnes{{{174, 229, 178, 226}, {231, 285, 234, 282}, {287, 341, 290, 338},
                                          {343, 397, 346, 394}, {399, 450, 402, 446}}};
constexpr std::array<Bande, 5> kRangees{{{135, 188, 138, 184}, {190, 242, 193, 239}, {244, 297, 247, 293},
                                         {298, 350, 301, 347}, {351, 408, 355, 404}}};

bool dans(const Bande& b, float v) { return b.de < v && v < b.a; }

// The click of both buttons: the number cell under the click framed in the page's
// fore colour (black from a left click, white from a right one), or the header hat under
// it recoloured.
void cliquer(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(2);
    page.setFillStyle(1);
    const float x = fenetre.CurrentX;
    const float y = fenetre.CurrentY;
    for (std::size_t r = 0; r < kRangees.size(); ++r)
        for (std::size_t c = 0; c < kColonnes.size(); ++c) {
            Bande rangee = kRangees[r];
            // Row 1 stops higher in column 1.
            if (r == 0 && c == 0)
                rangee.a = 184;
            if (dans(kColonnes[c], x) && dans(rangee, y))
                frameRect(page,
                         QRect(QPoint(kColonnes[c].cadreDe, kRangees[r].cadreDe),
                               QPoint(kColonnes[c].cadreA, kRangees[r].cadreA)),
                         2, page.foreColor());
        }
    for (const ChapeauEnTete& chapeau : chapeauxEnTete())
        if (x > chapeau.gauche && x < chapeau.droite && y > chapeau.haut && y < chapeau.bas) {
            fenetre.compteurdejeu = QString::fromLatin1(chapeau.code);
            dessinchapeau(fenetre);
        }
}

} // namespace

void installerTour50(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    addPageClick(fenetre, kTour, {.button = 1, .state = {.foreColor = QColor(0, 0, 0)}}, [&fenetre] { cliquer(fenetre); });
    addPageClick(fenetre, kTour, {.button = 2, .state = {.foreColor = QColor(255, 255, 255)}}, [&fenetre] { cliquer(fenetre); });
}

} // namespace misc
