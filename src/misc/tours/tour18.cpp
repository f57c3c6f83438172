// N°18 "L'heure secrète!": a clock whose hand moves on one hour a second, and a column of
// twelve hour buttons; the magician's click on the hour the spectator names stops the
// hand there.
#include "app/tricktimer.h"
#include "misc/form2.h"
#include "misc/pageinput.h"
#include "platform/timer.h"
#include <QColor>
#include <QPoint>
#include <QRect>
#include <array>

namespace misc {

namespace {

constexpr int kTour = 18;
constexpr QPoint centre{300, 220};
const QColor rouge(255, 0, 0);

struct Heure {
    QPoint main;     // where the hand starts, towards the hour
    QPoint chiffre;  // top-left corner of the hour's number
};
// Hours 1 to 12.
constexpr std::array<Heure, 12> heures = {{
    {{349, 132}, {355, 93}},
    {{389, 170}, {408, 142}},
    {{401, 220}, {424, 209}},
    {{387, 273}, {404, 273}},
    {{351, 308}, {362, 324}},
    {{300, 320}, {290, 338}},
    {{247, 308}, {225, 321}},
    {{212, 273}, {180, 276}},
    {{197, 220}, {162, 210}},
    {{211, 170}, {172, 144}},
    {{248, 132}, {220, 94}},
    {{300, 120}, {288, 78}},
}};
constexpr int tailleDesChiffres = 18;

// The dial's six lines, which the inner disc covers but for the twelve hour ticks.
constexpr std::array<QLine, 6> diametres = {{
    QLine(341, 66, 260, 375), QLine(259, 66, 342, 375), QLine(414, 110, 188, 336),
    QLine(185, 110, 411, 336), QLine(145, 180, 454, 265), QLine(455, 180, 145, 265),
}};

// Button h (1 to 12): the white box, which takes the clicks, and its grey face.
QRect bouton(int h) { return QRect(QPoint(520, 30 * h), QPoint(560, 30 * h + 30)); }
QRect faceDuBouton(int h) { return QRect(QPoint(522, 30 * h + 2), QPoint(558, 30 * h + 28)); }
QColor gris(int n) { return QColor(n, n, n); }
// The faces darken from top to bottom; a chosen button takes the grey of its mirror.
QColor griseDuBouton(int h) { return gris(110 + 10 * h); }
QColor griseChoisie(int h) { return gris(240 - 10 * h); }
QString etiquette(int h) { return QStringLiteral("%1").arg(h, 2); }

void remplir(platform::Surface& page, const QRect& r, const QColor& couleur)
{
    page.filledBox(r.left(), r.top(), r.right(), r.bottom(), couleur);
}

void imprimerChiffre(platform::Surface& page, int h, const QColor& couleur)
{
    page.setForeColor(couleur);
    page.printAt(heures[h - 1].chiffre.x(), heures[h - 1].chiffre.y(), QString::number(h));
}

// The inner face, which wipes the last hand, and the red hub.
void dessinerFace(platform::Surface& page)
{
    page.setFillColor(Qt::white);
    page.circle(centre.x(), centre.y(), 110, Qt::black);
    page.setFillColor(rouge);
    page.circle(centre.x(), centre.y(), 10, Qt::black);
}

// The eleven numbers but hour h's, in black (the font name stays the start's).
void dessinerChiffresNoirs(platform::Surface& page, int h)
{
    page.setFontSize(tailleDesChiffres);
    for (int autre = 1; autre <= 12; ++autre)
        if (autre != h)
            imprimerChiffre(page, autre, Qt::black);
}

void dessinerChiffreRouge(platform::Surface& page, int h)
{
    page.setFontSize(tailleDesChiffres);
    imprimerChiffre(page, h, rouge);
}

// Drawn in the foreground colour, red since the start.
void dessinerAiguille(platform::Surface& page, int h)
{
    page.setDrawWidth(8);
    page.line(heures[h - 1].main.x(), heures[h - 1].main.y(), centre.x(), centre.y());
}

void dessinerScene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFocus();
    page.setDrawWidth(1);
    page.setFillStyle(0);
    page.setForeColor(Qt::black);
    page.setFillColor(Qt::white);
    page.circle(centre.x(), centre.y(), 160, Qt::black);
    for (const QLine& d : diametres)
        page.line(d.x1(), d.y1(), d.x2(), d.y2(), Qt::black);
    dessinerFace(page);
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(tailleDesChiffres);
    for (int h = 1; h <= 12; ++h)
        imprimerChiffre(page, h, Qt::black);
    for (int h = 1; h <= 12; ++h) {
        remplir(page, bouton(h), Qt::white);
        remplir(page, faceDuBouton(h), griseDuBouton(h));
    }
    page.setFontSize(12);
    page.setForeColor(rouge);
    for (int h = 1; h <= 12; ++h)
        page.printAt(530, 30 * h + 10, etiquette(h));
    fenetre.compteurtimer1 = QStringLiteral("0");
    fenetre.Timer1->setEnabled(true);
}

// One hour a tick: compteurtimer1 holds the last hour shown ("0" before the first), and
// after 12 the hand goes straight to 1.
void avancer(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    fenetre.Timer1->setInterval(1000);
    if (fenetre.compteurtimer1 == QLatin1String("12"))
        fenetre.compteurtimer1 = QStringLiteral("0");
    bool ok = false;
    const int derniere = fenetre.compteurtimer1.toInt(&ok);
    if (!ok || derniere < 0 || derniere > 11)
        return;
    const int h = derniere + 1;
    dessinerFace(page);
    dessinerAiguille(page, h);
    page.setDrawWidth(1);
    dessinerChiffresNoirs(page, h);
    dessinerChiffreRouge(page, h);
    fenetre.compteurtimer1 = QString::number(h);
}

// The chosen hour's button keeps its new grey; the timer's count is left as it was, so
// Enter moves on from the last hour the timer showed.
void choisirheure(Form2& fenetre)
{
    const float x = fenetre.CurrentX;
    const float y = fenetre.CurrentY;
    for (int h = 1; h <= 12; ++h) {
        if (!strictlyInside(bouton(h), x, y))
            continue;
        platform::Surface& page = *fenetre.page;
        dessinerFace(page);
        dessinerChiffresNoirs(page, h);
        page.setForeColor(rouge);
        page.setFillColor(rouge);
        dessinerAiguille(page, h);
        page.setDrawWidth(1);
        remplir(page, faceDuBouton(h), griseChoisie(h));
        page.setFontName(QStringLiteral("Courier New"));
        page.setFontSize(12);
        page.setForeColor(rouge);
        page.printAt(530, 30 * h + 10, etiquette(h));
        dessinerChiffreRouge(page, h);
        fenetre.Timer1->setEnabled(false);
        return;
    }
}

} // namespace

void installerTour18(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        dessinerScene(fenetre);
    });
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { choisirheure(fenetre); });
    app::addTimerStep(fenetre, kTour, [&fenetre] { avancer(fenetre); });
    app::addTimerKeys(fenetre, kTour);
}

} // namespace misc
