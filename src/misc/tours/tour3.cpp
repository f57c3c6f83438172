// N°3 "Les 5 couleurs": five colour bars and five boxes along the bottom of the page. Each
// box, chosen by a click or by its key 1 to 5, flashes three colours in the middle of the
// page; how many of the five boxes show the spectator's colour tells which it is.
#include "app/tricktimer.h"
#include "misc/form2.h"
#include "misc/pagekeys.h"
#include "misc/pageinput.h"
#include "platform/timer.h"
#include <QColor>
#include <QRect>
#include <array>

namespace misc {

namespace {

constexpr int kTour = 3;

struct Barre {
    QRect rect;   // corners, both included
    QColor couleur;
};
const std::array<Barre, 5> barres = {{
    {QRect(QPoint(100, 100), QPoint(180, 260)), QColor(255, 0, 0)},
    {QRect(QPoint(185, 100), QPoint(265, 260)), QColor(0, 255, 0)},
    {QRect(QPoint(270, 100), QPoint(350, 260)), QColor(255, 255, 0)},
    {QRect(QPoint(355, 100), QPoint(435, 260)), QColor(255, 128, 192)},
    {QRect(QPoint(440, 100), QPoint(520, 260)), QColor(0, 0, 255)},
}};

const QColor bleuDesBoites(20, 20, 255);
const QColor boiteChoisie(50, 50, 50);
constexpr int largeurBoite = 80;
constexpr int gaucheBoiteA = 109;
constexpr int hautBoites = 380;
constexpr int basBoites = 410;

QRect boite(int j)   // j = 1 to 5, from the left
{
    const int gauche = gaucheBoiteA + largeurBoite * (j - 1);
    return QRect(QPoint(gauche, hautBoites), QPoint(gauche + largeurBoite, basBoites));
}

// The square in the middle of the page where the colours flash.
const QRect carreDesEclairs(QPoint(213, 115), QPoint(413, 315));

const QColor vert(0, 255, 0), rouge(255, 0, 0), bleu(0, 0, 255), jaune(255, 255, 0),
    rose(255, 128, 192);

// Each box flashes three colours, then wipes the square: pink is shown by one box, yellow
// by two, green by three, blue by four and red by all five.
struct Sequence {
    int base;   // the box's first step
    std::array<QColor, 3> couleurs;
};
const std::array<Sequence, 5> sequences = {{
    {0, {vert, rouge, bleu}},
    {4, {jaune, rouge, bleu}},
    {8, {jaune, rouge, rose}},
    {12, {bleu, rouge, vert}},
    {16, {bleu, rouge, vert}},
}};

// The five boxes with no outline, box j (1 to 5) in dark grey, none when j is 0; the line
// style is left invisible.
void dessinerBoites(platform::Surface& page, int choisie)
{
    page.setDrawWidth(1);
    page.setDrawStyle(5);
    page.setForeColor(bleuDesBoites);
    for (int j = 1; j <= 5; ++j) {
        const QRect r = boite(j);
        page.filledBox(r.left(), r.top(), r.right(), r.bottom(), j == choisie ? boiteChoisie : bleuDesBoites);
    }
}

// The flashes of box j follow at the interval in force; the click sets one second first.
void choisirBoite(Form2& fenetre, int j)
{
    dessinerBoites(*fenetre.page, j);
    fenetre.page->setDrawStyle(0);
    const QString base = QString::number(sequences[j - 1].base);
    fenetre.compteur1 = base;
    fenetre.compteurtimer1 = base;
    fenetre.Timer1->setEnabled(true);
}

void dessinerScene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    for (const Barre& barre : barres)
        page.filledBox(barre.rect.left(), barre.rect.top(), barre.rect.right(), barre.rect.bottom(), barre.couleur);
    dessinerBoites(page, 0);
    page.setDrawStyle(0);
}

void cliquer(Form2& fenetre)
{
    for (int j = 1; j <= 5; ++j) {
        if (strictlyInside(boite(j), fenetre.CurrentX, fenetre.CurrentY)) {
            fenetre.page->cls();
            fenetre.Timer1->setInterval(1000);
            choisirBoite(fenetre, j);
            return;
        }
    }
}

// Keys 1 to 5 of the main keyboard or of the keypad choose a box; any key first clears
// the page down to the five blue boxes.
void toucher(Form2& fenetre, int touche)
{
    fenetre.page->cls();
    dessinerBoites(*fenetre.page, 0);
    int j = 0;
    if (touche >= '1' && touche <= '5')
        j = touche - '0';
    else if (touche >= 97 && touche <= 101)
        j = touche - 96;
    if (j != 0)
        choisirBoite(fenetre, j);
    else
        fenetre.page->setDrawStyle(0);   // later screens must not inherit invisible lines
}

// Each box's steps run from its base to base + 3; the step after the white is a value no
// test matches, so the ticks that follow draw nothing.
void eclairer(Form2& fenetre)
{
    for (const Sequence& sequence : sequences) {
        if (fenetre.compteur1 != QString::number(sequence.base))
            continue;
        bool ok = false;
        const int etape = fenetre.compteurtimer1.toInt(&ok);
        if (!ok || etape < sequence.base || etape > sequence.base + 3)
            return;
        const int rang = etape - sequence.base;
        const QColor couleur = rang < 3 ? sequence.couleurs[rang] : QColor(Qt::white);
        fenetre.page->filledBox(carreDesEclairs.left(), carreDesEclairs.top(), carreDesEclairs.right(),
                                carreDesEclairs.bottom(), couleur);
        fenetre.compteurtimer1 = rang < 3 ? QString::number(etape + 1) : QString::number(etape + 1) + QLatin1Char('A');
        return;
    }
}

} // namespace

void installerTour3(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        dessinerScene(fenetre);
    });
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { cliquer(fenetre); });
    addPageKey(fenetre, kTour, [&fenetre](int touche) { toucher(fenetre, touche); });
    app::addTimerStep(fenetre, kTour, [&fenetre] { eclairer(fenetre); });
}

} // namespace misc
