/*
 * Drives the program's own trick windows and captures a page as an image together with the texts
 * printed on it. The constructor first replaces the platform services, so that nothing waits for a
 * person or varies with chance or the date. show() then finds the window for the folder, starts
 * the trick unless it is already running on top, opens the page, checks the window's caption and
 * grabs the surface. The window stays open between calls, so pages of one trick asked in a row
 * share a single start.
 */
#include "screenpages.h"
#include "app/fenetretour.h"
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"
#include "app/pages/windowpages.h"
#include "app/windowstack.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "trickwindows.h"
#include <QAction>
#include <QCoreApplication>

namespace {

// Each box returns at once; one that waited for an answer would block show() in the middle of a
// click.
class CancelledDialogs : public platform::Dialogs {
public:
    void beep() override {}

protected:
    int showMsgBox(const QString&, int, const QString&) override { return platform::AnswerCancel; }
    QString showInputBox(const QString&, const QString&, const QString&, std::optional<QPoint>) override { return {}; }
    QString showSecretInputBox(const QString&, const QString&) override { return {}; }
};

class LowestRandom : public platform::Random {
public:
    double rnd() override { return 0.0; }
    void randomize() override {}
};

// A fixed day: the documents do not change with the day they are built.
class FixedClock : public platform::Clock {
public:
    QDate today() override { return {2000, 1, 1}; }
    QTime now() override { return {12, 0}; }
};

class NoUrls : public platform::UrlOpener {
public:
    bool open(const QUrl&) override { return false; }
};

class NoPrinter : public platform::Printer {
public:
    bool print(const QTextDocument&, const QString&) override { return false; }
};

class Silence : public platform::SoundPlayer {
public:
    void play(const QString&) override {}
    void stop() override {}
};

// Without a running event loop, processEvents() leaves objects given to deleteLater() alive, so
// their deletion is delivered explicitly first.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::optional<app::WindowId> windowOf(const QString& folder)
{
    if (folder == QLatin1String("cards"))
        return app::WindowId::Cartes;
    if (folder == QLatin1String("misc"))
        return app::WindowId::Form2;
    if (folder == QLatin1String("numbers"))
        return app::WindowId::Chiffres;
    if (folder == QLatin1String("dice"))
        return app::WindowId::Deajouer;
    return std::nullopt;
}

} // namespace

// The services keep plain pointers to these members, so they live on the heap as long as the
// ScreenPages. Sound players are missing here because the factory makes a new one for each
// request.
struct ScreenPages::Quiet {
    CancelledDialogs dialogs;
    LowestRandom random;
    FixedClock clock;
    NoUrls urls;
    NoPrinter printer;
};

ScreenPages::ScreenPages() : quiet_(std::make_unique<Quiet>())
{
    platform::Services& services = platform::services();
    services.dialogs = &quiet_->dialogs;
    services.random = &quiet_->random;
    services.clock = &quiet_->clock;
    services.urls = &quiet_->urls;
    services.printer = &quiet_->printer;
    services.newSoundPlayer = [] { return std::make_unique<Silence>(); };
    platform::Timer::setManualMode(true);
    app::registerTrickWindows();
}

ScreenPages::~ScreenPages()
{
    // Members are destroyed after this body, so the windows close while the services they use
    // still exist.
    app::WindowStack::instance().clear();
    settle();
}

std::optional<ShownPage> ScreenPages::show(const QString& folder, int trick, app::pages::PageKind kind, int k)
{
    using app::pages::PageKind;
    const std::optional<app::WindowId> id = windowOf(folder);
    if (!id)
        return std::nullopt;
    app::WindowStack& stack = app::WindowStack::instance();
    // The cast gives null for a window of another type too, which leads to a fresh start below.
    auto* window = dynamic_cast<app::FenetreTour*>(stack.window(*id));
    // A trick may have opened another window over its own: each trick starts afresh.
    if (folder != folder_ || trick != trick_ || !window || stack.top() != window) {
        stack.clear();
        // Lets the old windows finish closing before the new one opens.
        settle();
        stack.push(*id);
        settle();
        window = dynamic_cast<app::FenetreTour*>(stack.window(*id));
        if (!window)
            return std::nullopt;
        folder_ = folder;
        trick_ = trick;
        QAction* start = window->item(QStringLiteral("TOURSTOUR%1").arg(trick));
        if (!start)
            return std::nullopt;
        start->trigger();
        settle();
    }
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(folder, trick);
    if (!pages)
        return std::nullopt;
    const app::pages::PagePlace place = app::pages::placeOf(*pages, kind, k);
    // The page's item, with what the trick adds to it; a page that has none (the pages past
    // the menu's items) opens as the page buttons open it.
    const QString itemName = (kind == PageKind::Effect ? QStringLiteral("EFFETPAGE%1") : QStringLiteral("SECRETPAGE%1")).arg(k);
    if (kind == PageKind::Bibliography)
        window->click(QStringLiteral("OPTIONSBIBLIO"));
    else if (window->item(itemName))
        window->click(itemName);
    settle();
    // The click may have closed or replaced the window, so the earlier pointer is not reused.
    window = dynamic_cast<app::FenetreTour*>(stack.window(*id));
    if (!window)
        return std::nullopt;
    // The caption tells whether the click reached the right page. If it differs, the page is
    // opened directly and checked once more; a bibliography has no such second way and gives
    // nothing. A place without a caption is accepted as it stands.
    if (place.caption && window->titrefenetre() != *place.caption) {
        app::pages::WindowPages* windowPages = app::pages::WindowPages::installed(*window);
        if (!windowPages)
            return std::nullopt;
        if (kind == PageKind::Effect)
            windowPages->effectPage(k);
        else if (kind == PageKind::Secret)
            windowPages->secretPage(k);
        settle();
        if (window->titrefenetre() != *place.caption)
            return std::nullopt;
    }
    platform::Surface& page = *window->page;
    // The page's own pictures print apart, at their place.
    const bool pictureShown = window->imagepage->isVisible();
    // grab() also renders child widgets, so the picture box is hidden first, then shown again only
    // if it was visible.
    window->imagepage->hide();
    ShownPage shown;
    shown.image = page.grab().toImage();
    if (pictureShown)
        window->imagepage->show();
    shown.texts = page.printed();
    shown.heading = place.heading;
    return shown;
}
