#include "dice/deajouerpages.h"
#include "dice/deajouer.h"
#include "dice/printing.h"

namespace dice {

using app::pages::PageKind;

app::pages::WindowPages& installDeajouerPages(Deajouer& window)
{
    // Once per window: a second call would run every page button twice.
    if (auto* installed = app::pages::WindowPages::installed(window))
        return *installed;

    app::pages::PageSettings settings;
    settings.pageFolder = QStringLiteral("dice");
    settings.effectItems = 1;
    settings.secretItems = int(window.profile().secretCaptions.size());
    // The effect and secret items leave the welcome picture beside their message.
    settings.hidesPicture = [](PageKind kind, int) { return kind == PageKind::Bibliography; };
    auto* pages = new app::pages::WindowPages(window, std::move(settings));   // owned by the window
    pages->installCommands();
    installPrinting(window);
    return *pages;
}

} // namespace dice
