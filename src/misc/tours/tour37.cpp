// N°37 "Le millionnaire": four numbered glasses and a red ball. The spectator puts the ball
// in a glass by its number, moves it to a neighbouring glass with a beep, and takes away
// the glasses the magician names; the ball's own glass cannot go, so it is the last one.
// compteurdejeu holds the ball's glass ("0" before it is placed), compteur1 to compteur4
// "1" once their glass is taken away.
#include "app/palette.h"
#include "misc/zones.h"
#include <array>

namespace misc {
namespace {

constexpr int kTour = 37;

const QColor noir(0, 0, 0);
const QColor blanc(255, 255, 255);
const QColor rouge(255, 0, 0);
const QColor& texte = app::palette::pageText;

int gaucheDuVerre(int k) { return 60 + 100 * (k - 1); }
QPoint centreDeLaBalle(int k) { return {gaucheDuVerre(k) + 30, 245}; }

// The glass's columns, strict; its parts by their rows.
bool dansLeVerre(QPointF clic, int k, double haut, double bas)
{
    const int l = gaucheDuVerre(k);
    return strictlyInside(clic, l - 2, haut, l + 60, bas);
}
bool surLeNumero(QPointF clic, int k) { return dansLeVerre(clic, k, 330, 350); }
bool surLeSocle(QPointF clic, int k) { return dansLeVerre(clic, k, 280, 300); }
bool dedans(QPointF clic, int k) { return dansLeVerre(clic, k, 200, 280); }

QString& compteurDuVerre(Form2& fenetre, int k)
{
    std::array<QString*, 4> compteurs = {&fenetre.compteur1, &fenetre.compteur2, &fenetre.compteur3, &fenetre.compteur4};
    return *compteurs[k - 1];
}

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    for (int k = 1; k <= 4; ++k)
        compteurDuVerre(fenetre, k) = QStringLiteral("0");
    page.setFillStyle(0);
    page.setFillColor(noir);
    page.setForeColor(noir);
    page.setDrawWidth(4);
    for (int k = 1; k <= 4; ++k) {
        const int l = gaucheDuVerre(k);
        page.line(l, 280, l + 60, 280);
        page.line(l, 200, l, 280);
        page.line(l + 60, 200, l + 60, 280);
        page.filledBox(l, 280, l + 60, 300, noir);
    }
    page.setFillColor(blanc);
    page.setForeColor(texte);
    page.setDrawWidth(1);
    for (int k = 1; k <= 4; ++k)
        page.box(gaucheDuVerre(k), 330, gaucheDuVerre(k) + 60, 350, texte);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(10);
    for (int k = 1; k <= 4; ++k)
        page.printAt(gaucheDuVerre(k) + 30, 332, QString::number(k));
    fenetre.compteurdejeu = QStringLiteral("0");
    page.setFocus();
}

void balle(platform::Surface& page, int k, const QColor& contour)
{
    page.circle(centreDeLaBalle(k).x(), centreDeLaBalle(k).y(), 24, contour);
}

void placerLaBalle(Form2& fenetre, QPointF clic)
{
    for (int k = 1; k <= 4; ++k)
        if (fenetre.compteurdejeu == QLatin1String("0") && surLeNumero(clic, k)) {
            balle(*fenetre.page, k, blanc);
            fenetre.compteurdejeu = QString::number(k);
        }
}

void retirerUnVerre(Form2& fenetre, QPointF clic)
{
    platform::Surface& page = *fenetre.page;
    for (int k = 1; k <= 4; ++k) {
        if (fenetre.compteurdejeu == QLatin1String("0") || fenetre.compteurdejeu == QString::number(k))
            continue;
        if (!surLeSocle(clic, k))
            continue;
        const int l = gaucheDuVerre(k);
        page.filledBox(l - 4, 196, l + 64, 304, blanc);
        page.line(l, 330, l + 60, 350, rouge);
        compteurDuVerre(fenetre, k) = QStringLiteral("1");
    }
}

struct Deplacement {
    int depuis;
    int vers;
    QColor contour;
};

void deplacerLaBalle(Form2& fenetre, QPointF clic)
{
    // The ball only goes to a neighbouring glass still standing.
    static const std::array<Deplacement, 6> deplacements = {{
        {2, 1, rouge}, {1, 2, blanc}, {3, 2, blanc}, {2, 3, blanc}, {4, 3, blanc}, {3, 4, blanc},
    }};
    platform::Surface& page = *fenetre.page;
    for (const Deplacement& d : deplacements) {
        if (fenetre.compteurdejeu != QString::number(d.depuis) || compteurDuVerre(fenetre, d.vers) != QLatin1String("0")
            || !dedans(clic, d.vers))
            continue;
        page.setFillStyle(0);
        page.setFillColor(rouge);
        page.setForeColor(rouge);
        page.setDrawWidth(1);
        balle(page, d.vers, d.contour);
        page.setFillColor(blanc);
        page.setForeColor(blanc);
        balle(page, d.depuis, blanc);
        fenetre.compteurdejeu = QString::number(d.vers);
        fenetre.playSound(QStringLiteral("sound\\ringin.wav"));
    }
}

void clicjeu1(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    page.setFillColor(rouge);
    page.setForeColor(rouge);
    page.setDrawWidth(1);
    placerLaBalle(fenetre, clic);
    retirerUnVerre(fenetre, clic);
    deplacerLaBalle(fenetre, clic);
}

} // namespace

void installerTour37(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { clicjeu1(fenetre); });
}

} // namespace misc
