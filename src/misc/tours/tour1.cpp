// N°1 "Prédiction": the prediction panel; a click on it shows the magician's prediction,
// the document "parametres\tour001.rtf" written beforehand, over the whole page. On the
// trick's secret page, a click on the same panel shows a small magician in its place.
#include "misc/tours/tour1.h"
#include "app/commands.h"
#include "app/imagepage.h"
#include "app/pages/windowpages.h"
#include "misc/form2.h"

namespace misc {

namespace {

constexpr int kTour = 1;

void cliquerPanneau(Form2& fenetre)
{
    if (onStartScreen(fenetre, kTour)) {
        // Read at every click: the magician may change it between performances. Missing or
        // unreadable, it is named in an information box and the panel stays.
        app::showDocument(fenetre, QStringLiteral("parametres\\tour001.rtf"));
    } else if (app::pages::onTextPage(fenetre, app::pages::PageKind::Secret, 1)) {
        const app::pages::Picture& magicien = magicienDuSecret1();
        app::showImagepage(fenetre, magicien.bitmap, magicien.dx, magicien.dy);
    }
}

} // namespace

const app::pages::Picture& magicienDuSecret1()
{
    static const app::pages::Picture magicien{170, 405, 49, std::nullopt};
    return magicien;
}

void installerTour1(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        app::showImagepage(fenetre, 101, 317, 49);
    });
    fenetre.trick(kTour).imagepage = [&fenetre](const app::MouseEvent& evenement) {
        if (evenement.kind == app::MouseEvent::Click)
            cliquerPanneau(fenetre);
    };
}

} // namespace misc
