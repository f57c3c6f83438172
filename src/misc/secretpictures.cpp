#include "misc/secretpictures.h"
#include "misc/form2.h"
#include "platform/events.h"
#include "platform/surface.h"

namespace misc {

namespace {

constexpr int kCurtainClosed = 103;
constexpr int kCurtainOpen = 105;

} // namespace

void addSecretCurtain(Form2& window, int number, const QString& caption)
{
    // The hooks run for the running trick alone; the caption tells its page.
    platform::chainAfter(window.trick(number).imagepage, [&window, caption](const app::MouseEvent& evenement) {
        if (window.titrefenetre() != caption)
            return;
        if (evenement.kind == app::MouseEvent::Down)
            window.imagepage->setBitmap(kCurtainOpen);
        else if (evenement.kind == app::MouseEvent::Up)
            window.imagepage->setBitmap(kCurtainClosed);
    });
}

} // namespace misc
