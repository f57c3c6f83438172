#include "app/pages/windowpages.h"
#include "app/fenetretour.h"
#include "app/pages/pageplace.h"
#include "platform/services.h"

namespace app::pages {

namespace {

const char* const kObjectName = "windowPages";

QString pageItem(PageKind kind, int k)
{
    return (kind == PageKind::Effect ? QStringLiteral("EFFETPAGE%1") : QStringLiteral("SECRETPAGE%1")).arg(k);
}

// Runs the command after what the handler already did.
} // namespace

WindowPages::WindowPages(FenetreTour& window, PageSettings settings, const PageLibrary* library)
    : QObject(&window), window_(window), settings_(std::move(settings)), library_(library),
      target_(*window.page)
{
    setObjectName(QLatin1String(kObjectName));
    target_.onPicture = [this](const Picture& picture) {
        placePicture(*window_.imagepage, *window_.page, picture);
    };
}

WindowPages* WindowPages::installed(FenetreTour& window)
{
    return static_cast<WindowPages*>(
        window.findChild<QObject*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly));
}

void WindowPages::installCommands()
{
    for (int k = 1; k <= settings_.effectItems; ++k)
        window_.setCommand(QStringLiteral("EFFETPAGE%1").arg(k), [this, k] { effectPage(k); });
    for (int k = 1; k <= settings_.secretItems; ++k)
        window_.setCommand(QStringLiteral("SECRETPAGE%1").arg(k), [this, k] { secretPage(k); });
    window_.setCommand(QStringLiteral("OPTIONSBIBLIO"), [this] { bibliography(); });
    platform::chainAfter(window_.Command3DLEFT[5]->mouse().click, [this] { previousPage(); });
    platform::chainAfter(window_.Command3DLEFT[6]->mouse().click, [this] { nextPage(); });
}

const TrickPages* WindowPages::runningTrick() const
{
    const PageLibrary& library = library_ ? *library_ : PageLibrary::program();
    return library.find(settings_.pageFolder, trickNumberOfCode(window_.codetour));
}

void WindowPages::effectPage(int k) { showTextPage(*this, runningTrick(), PageKind::Effect, k); }
void WindowPages::secretPage(int k) { showTextPage(*this, runningTrick(), PageKind::Secret, k); }
void WindowPages::bibliography() { showTextPage(*this, runningTrick(), PageKind::Bibliography, 1); }

int WindowPages::pageShown(PageKind kind) const
{
    const TrickPages* trick = runningTrick();
    if (!trick)
        return 0;
    const QString caption = window_.titrefenetre();
    for (int k = 1; k <= trick->countOf(kind); ++k)
        if (placeOf(*trick, kind, k).caption == caption)
            return k;
    return 0;
}

bool onTextPage(FenetreTour& window, PageKind kind, int k)
{
    // A trick screen keeps the trick heading: no page file need be read to tell it.
    if (window.titrepage == window.profile().trickHeading)
        return false;
    const WindowPages* pages = WindowPages::installed(window);
    return pages && window.runningTrick() != 0 && pages->pageShown(kind) == k;
}

void WindowPages::previousPage() { pageButton(false); }
void WindowPages::nextPage() { pageButton(true); }

void WindowPages::pageButton(bool next)
{
    if (pageButtons) {
        pageButtons(next);
        return;
    }
    // One press moves one page, never from the effect pages to the secret pages. The page
    // opened is its item's Click, with whatever the window adds to it.
    for (PageKind kind : {PageKind::Effect, PageKind::Secret}) {
        if (kind == PageKind::Effect && !settings_.buttonsWalkEffectPages)
            continue;
        const int k = pageShown(kind);
        if (!next && k > 1) {
            window_.click(pageItem(kind, k - 1));
            return;
        }
        if (next && k >= 1 && k < runningTrick()->countOf(kind)) {
            window_.click(pageItem(kind, k + 1));
            return;
        }
    }
    if (app::TrickHooks* hooks = window_.runningHooks(); hooks && hooks->partButtons)
        hooks->partButtons(next);
}

QString WindowPages::codetour() const { return window_.codetour; }

void WindowPages::clearBeforePage(PageKind kind, int k)
{
    window_.page->setPicture(QImage());
    if (settings_.hidesPicture(kind, k))
        window_.imagepage->hide();
}

void WindowPages::informationBox(const QString& prompt)
{
    platform::informationBox(prompt);
}

void WindowPages::setCaption(const QString& caption) { window_.setTitrefenetre(caption); }

void WindowPages::setStyleAndHeading(const QString& stylepage, const QString& titrepage)
{
    window_.stylepage = stylepage;
    window_.titrepage = titrepage;
}

void WindowPages::preparerpage() { window_.preparerpage(); }

PageTarget& WindowPages::pageTarget() { return target_; }

} // namespace app::pages
