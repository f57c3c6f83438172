/*
 * Answers a click on the strip: it either restarts the running trick or rebuilds its trick screen
 * in a fixed order, caption, style, heading, page reset, tick, sound, then the forced drawing.
 */
#include "app/forcingstrip.h"
#include "app/fenetretour.h"
#include "app/tricknavigation.h"
#include "platform/controls.h"
#include <QAction>

namespace app {

void clickForcingStrip(FenetreTour& window)
{
    const int number = window.runningTrick();
    const TrickInfo* row = window.trickInfo(number);
    // Copied: drawing may start a trick, which may replace the trick's hooks.
    const ForcedScreen forced = row ? window.trick(number).forcedScreen : ForcedScreen{};
    // A number without a row gets an empty ForcedScreen and leaves here, so row is not null below
    // this test.
    if (!forced.draw || (forced.onTrickScreenOnly && !window.onTrickScreen(number))) {
        restartTrick(window);
        return;
    }
    if (forced.ready && !forced.ready())
        return;
    const bool startScreen = window.profile().forcedScreenIsStartScreen;
    window.setTitrefenetre(row->startCaption);
    if (startScreen)
        window.stylepage = row->style;
    window.titrepage.clear();
    window.preparerpage();
    if (startScreen)
        if (QAction* item = window.item(QStringLiteral("TOURSTOUR%1").arg(number)))
            item->setChecked(true);
    if (forced.clickSound)
        window.playSound(window.profile().clickSound);
    forced.draw();
    window.MASQUEAFFICHERTOUR->hide();
}

} // namespace app
