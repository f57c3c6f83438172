// N°14 "Les couleurs divinatoires": twelve coloured squares, on which a white dot jumps
// along a fixed path, one jump every four seconds.
#include "app/tricktimer.h"
#include "misc/form2.h"
#include "platform/timer.h"
#include <QColor>
#include <array>

namespace misc {

namespace {

constexpr int numero = 14;

// By row (tops 70, 170, 270) and column (left edges 100, 200, 300, 400).
const std::array<std::array<QColor, 4>, 3> couleurs = {{
    {QColor(0, 0, 255), QColor(255, 255, 20), QColor(128, 255, 0), QColor(255, 128, 192)},
    {QColor(255, 128, 0), QColor(128, 64, 0), QColor(78, 118, 112), QColor(255, 0, 0)},
    {QColor(0, 128, 0), QColor(190, 190, 190), QColor(128, 0, 128), QColor(0, 0, 0)},
}};
constexpr int cote = 80;
constexpr int pas = 100;

struct Case {
    int rangee;    // 1 to 3
    int colonne;   // 1 to 4
};

// The squares the dot lands on, one a step; step 1 shows it on the first.
constexpr std::array<Case, 19> chemin = {{
    {2, 2}, {1, 3}, {3, 2}, {1, 1}, {2, 4}, {3, 1}, {2, 1}, {3, 4}, {2, 2}, {3, 3},
    {2, 1}, {3, 2}, {1, 4}, {3, 1}, {1, 3}, {2, 4}, {1, 2}, {2, 3}, {1, 1},
}};
constexpr int derniereEtape = static_cast<int>(chemin.size()) + 1;   // "20": the dot stays
constexpr int intervalle = 4000;
constexpr int rayonDuPoint = 20;

// Fill and outline in one colour: white shows the dot, the square's colour removes it.
void peindrePoint(platform::Surface& page, Case c, const QColor& couleur)
{
    page.setFillColor(couleur);
    page.circle(145 + pas * (c.colonne - 1), 115 + pas * (c.rangee - 1), rayonDuPoint, couleur);
}

void dessinerScene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            const int x = 100 + pas * c;
            const int y = 70 + pas * r;
            page.filledBox(x, y, x + cote, y + cote, couleurs[r][c]);
        }
    fenetre.compteurdejeu = QStringLiteral("1");
    fenetre.page->setFocus();
    fenetre.Timer1->setEnabled(true);
}

void sauter(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    fenetre.Timer1->setInterval(intervalle);
    bool ok = false;
    const int etape = fenetre.compteurdejeu.toInt(&ok);
    if (!ok || etape < 1 || etape >= derniereEtape)
        return;
    if (etape > 1) {
        const Case avant = chemin[etape - 2];
        peindrePoint(page, avant, couleurs[avant.rangee - 1][avant.colonne - 1]);
    }
    peindrePoint(page, chemin[etape - 1], Qt::white);
    fenetre.compteurdejeu = QString::number(etape + 1);
}

} // namespace

void installerTour14(Form2& fenetre)
{
    fenetre.setTrickStart(numero, [&fenetre] {
        fenetre.commonStart(numero);
        dessinerScene(fenetre);
    });
    app::addTimerStep(fenetre, numero, [&fenetre] { sauter(fenetre); });
    app::addTimerKeys(fenetre, numero);
}

} // namespace misc
