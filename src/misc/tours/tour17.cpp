// N°17: a grey ring of ten lettered blue discs. The spectator turns discs green under the
// counting rules of the trick's pages; a click on a disc's hub gives it back its blue.
// The middle of the ring belongs to the trick timer's random art.
#include "app/tricktimer.h"
#include "misc/randomart.h"
#include "misc/zones.h"
#include "platform/timer.h"
#include <array>

namespace misc {
namespace {

constexpr int kTour = 17;

struct Disque {
    QString lettre;
    QPoint centre;
};

const std::array<Disque, 10> disques = {{
    {QStringLiteral("A"), {250, 68}},
    {QStringLiteral("B"), {376, 68}},
    {QStringLiteral("C"), {451, 134}},
    {QStringLiteral("D"), {473, 215}},
    {QStringLiteral("E"), {449, 300}},
    {QStringLiteral("F"), {375, 362}},
    {QStringLiteral("G"), {250, 362}},
    {QStringLiteral("H"), {177, 300}},
    {QStringLiteral("I"), {153, 215}},
    {QStringLiteral("J"), {175, 134}},
}};

const QColor noir(0, 0, 0);
const QColor rouge(255, 0, 0);
const QColor bleuClair(128, 128, 255);
const QColor vert(0, 255, 0);
const QColor jaune(255, 255, 0);
const QColor marine(0, 0, 128);

// A disc with its hub and its letter, the letter's corner on the centre.
void dessinerDisque(platform::Surface& page, const Disque& disque, const QColor& fond, const QColor& lettre)
{
    page.setFillColor(fond);
    page.circle(disque.centre.x(), disque.centre.y(), 30, rouge);
    page.setFillColor(noir);
    page.circle(disque.centre.x(), disque.centre.y(), 8, rouge);
    page.setForeColor(lettre);
    page.printAt(disque.centre.x(), disque.centre.y(), disque.lettre);
}

void scene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFocus();
    page.setFillStyle(0);
    page.setDrawWidth(1);
    const int cx = page.width() / 2;
    const int cy = page.height() / 2;
    page.setFillColor(QColor(192, 192, 192));
    page.circle(cx, cy, 210, noir);
    page.setFillColor(QColor(255, 255, 255));
    page.circle(cx, cy, 110, noir);
    page.setFillColor(noir);
    for (const Disque& disque : disques)
        page.circle(disque.centre.x() + 6, disque.centre.y() + 6, 30, noir);
    page.setFillColor(bleuClair);
    for (const Disque& disque : disques)
        page.circle(disque.centre.x(), disque.centre.y(), 30, rouge);
    page.setFillColor(noir);
    for (const Disque& disque : disques)
        page.circle(disque.centre.x(), disque.centre.y(), 8, rouge);
    page.setForeColor(jaune);
    for (const Disque& disque : disques)
        page.printAt(disque.centre.x(), disque.centre.y(), disque.lettre);
    fenetre.Timer1->setEnabled(true);
}

void clicjeu1(Form2& fenetre)
{
    if (!onStartScreen(fenetre, kTour))
        return;
    const QPointF clic = clickPoint(fenetre);
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Times New Roman"));
    // A hub lies inside its disc: a click on it marks the disc, then draws it back as it was.
    for (const Disque& disque : disques)
        if (closeTo(clic, disque.centre, 30))
            dessinerDisque(page, disque, vert, marine);
    for (const Disque& disque : disques)
        if (closeTo(clic, disque.centre, 8))
            dessinerDisque(page, disque, bleuClair, jaune);
}

} // namespace

void installerTour17(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        scene(fenetre);
    });
    // The art stays inside the white disc of radius 110, clear of the lettered discs.
    app::addTimerStep(fenetre, kTour, [&fenetre] { drawRandomArt(*fenetre.page, QPoint(313, 215), 20); });
    app::addTimerKeys(fenetre, kTour);
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { clicjeu1(fenetre); });
}

} // namespace misc
