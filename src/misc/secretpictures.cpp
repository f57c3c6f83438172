#include "misc/secretpictures.h"
#include "app/pages/windowpages.h"
#include "misc/form2.h"
#include "platform/events.h"
#include "platform/surface.h"

namespace misc {

namespace {

constexpr int kCurtainClosed = 103;
constexpr int kCurtainOpen = 105;

} // namespace

void addSecretCurtain(Form2& window, int number, int secretPage)
{
    // The hooks run for the running trick alone; the caption tells its page.
    platform::chainAfter(window.trick(number).imagepage, [&window, secretPage](const app::MouseEvent& evenement) {
        if (!app::pages::onTextPage(window, app::pages::PageKind::Secret, secretPage))
            return;
        if (evenement.kind == app::MouseEvent::Down)
            window.imagepage->setBitmap(kCurtainOpen);
        else if (evenement.kind == app::MouseEvent::Up)
            window.imagepage->setBitmap(kCurtainClosed);
    });
}

} // namespace misc
