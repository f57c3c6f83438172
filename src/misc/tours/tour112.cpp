// N°112 "Le test des 3 couleurs": a large ring in the middle of the page turns yellow,
// red, green, and round again, one colour a second.
#include "app/tricktimer.h"
#include "misc/form2.h"
#include "platform/timer.h"
#include <QColor>
#include <array>

namespace misc {

namespace {

constexpr int kTour = 112;
constexpr QPoint centre{313, 215};

// By step "0", "1", "2"; "3" goes back to "0" within the same tick.
const std::array<QColor, 3> couleurs = {QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0)};

void disque(platform::Surface& page, int rayon, const QColor& couleur)
{
    page.setFillColor(couleur);
    page.circle(centre.x(), centre.y(), rayon, couleur);
}

void changerDeCouleur(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    if (fenetre.compteurtimer1 == QLatin1String("3"))
        fenetre.compteurtimer1 = QStringLiteral("0");
    bool ok = false;
    const int etape = fenetre.compteurtimer1.toInt(&ok);
    if (!ok || etape < 0 || etape > 2)
        return;
    disque(page, 180, couleurs[etape]);
    disque(page, 50, Qt::black);
    disque(page, 20, Qt::white);
    fenetre.Timer1->setInterval(1000);
    fenetre.compteurtimer1 = QString::number(etape + 1);
}

} // namespace

void installerTour112(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.page->setFocus();
        fenetre.compteurtimer1 = QStringLiteral("0");
        fenetre.Timer1->setEnabled(true);
    });
    app::addTimerStep(fenetre, kTour, [&fenetre] { changerDeCouleur(fenetre); });
    app::addTimerKeys(fenetre, kTour);
}

} // namespace misc
