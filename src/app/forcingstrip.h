#pragma once
// The hidden forcing strip over the top edge of the restart button (MASQUEAFFICHERTOUR). A
// click there looks like a restart, but the trick screen comes back with an outcome the
// magician knows in advance. Each trick that offers it registers its forced screen in its
// installer, in trick(N).forcedScreen; the trick table's row shows the strip at its start.
#include <functional>

namespace app {

class FenetreTour;

struct ForcedScreen {
    // Draws the forced outcome on the trick screen, once the frame has put it back (caption,
    // no heading, page reset, and the strip's click unless silent). Without one the trick
    // forces nothing: the click restarts it, as the restart button beneath would.
    std::function<void()> draw;
    // Only from the trick screen itself; from any other screen the click restarts the trick.
    bool onTrickScreenOnly = false;
    // Asked before anything changes: false leaves the screen and the strip as they are (the
    // trick has told the magician why).
    std::function<bool()> ready;
    // Whether the strip's own click sounds after the page reset's.
    bool clickSound = true;
};

// The strip's Click, for the running trick. Where the window's profile says so
// (forcedScreenIsStartScreen) the screen comes back as its start leaves it, in the start's
// style with its item ticked; otherwise it keeps the style of the screen the strip was
// clicked on and ticks nothing. The strip is hidden once the outcome is drawn.
void clickForcingStrip(FenetreTour& window);

} // namespace app
