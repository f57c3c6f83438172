// N°56 "Loterie": nine letter tiles in a 3 x 3 grid; the spectator stands on one, then
// follows the recorded instructions, eliminating a tile at each, until the tile numbered 5
// (D) is the only one left. The left button places the spectator (a yellow frame), the
// right one eliminates a tile (blurred), a double click brings it back.
#include "app/magneto.h"
#include "misc/form2.h"
#include "misc/pageinput.h"
#include "platform/controls.h"
#include "platform/services.h"
#include <QCursor>

namespace misc {

namespace {

constexpr int kTour = 56;

const app::MagnetoSequence sequence56 = {.panel = 372,
                                          .ink = QColor(0, 0, 0),
                                          .voice = QStringLiteral("sound\\A56IS"),
                                          .lastCard = "la carte N° 5."};

// The tiles' area: the pointer turns to a hand over it, and a left click in it beeps
// whatever the screen but a text page.
const QRect kTuiles = QRect(QPoint(80, 130), QPoint(320, 370));

// The tile at place k (0 to 8, row by row) shows letter A + k.
int tuileNette(int k) { return 354 + 2 * k; }
int tuileFloue(int k) { return 355 + 2 * k; }

void reagir(Form2& fenetre, const QString& image, const app::MouseEvent& evenement)
{
    const int k = app::magnetoPlaceOf(image);
    if (k < 0 || !onStartScreen(fenetre, kTour))
        return;
    if (evenement.kind == app::MouseEvent::Down && evenement.button == platform::LeftButton) {
        app::placeSpectator(fenetre, k);
    } else if (evenement.kind == app::MouseEvent::Down && evenement.button == platform::RightButton) {
        fenetre.card(image)->setBitmap(tuileFloue(k));
        app::leavePlace(fenetre, k);
    } else if (evenement.kind == app::MouseEvent::DblClick) {
        fenetre.card(image)->setBitmap(tuileNette(k));
        app::leavePlace(fenetre, k);
    }
}

} // namespace

void installerTour56(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        for (std::size_t k = 0; k < app::magnetoGrid().size(); ++k) {
            const app::MagnetoPlace& place = app::magnetoGrid()[k];
            platform::ImageControl& tuile = *fenetre.card(QLatin1String(place.image));
            tuile.setBitmap(tuileNette(int(k)));
            tuile.move(place.corner);
            tuile.show();
            tuile.raise();
        }
        app::showMagnetoInvitation(fenetre, sequence56);
    });
    fenetre.trick(kTour).image = [&fenetre](const QString& image, const app::MouseEvent& evenement) {
        reagir(fenetre, image, evenement);
    };
    // A double click brings a tile back, so a quick second press on a tile is not a press.
    app::addDoubleClicks(fenetre.trick(kTour), [](const QString& control) { return app::magnetoPlaceOf(control) >= 0; });
    fenetre.trick(kTour).page = [&fenetre](const app::MouseEvent& evenement) {
        if (evenement.kind == app::MouseEvent::Down && evenement.button == platform::LeftButton
            && fenetre.titrepage.isEmpty() && strictlyInside(kTuiles, float(evenement.x), float(evenement.y)))
            platform::services().dialogs->beep();
    };
    // After the window's own move, which puts the arrow back.
    platform::chainAfter(fenetre.page->mouse().mouseMove, [&fenetre](int, int, int x, int y) {
        if (fenetre.runningTrick() == kTour && strictlyInside(kTuiles, float(x), float(y)))
            fenetre.page->setPointer(QCursor(Qt::PointingHandCursor));
    });
    app::addMagnetoButton(fenetre, kTour, sequence56);
}

} // namespace misc
