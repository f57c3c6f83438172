#pragma once
// The page commands of a trick window: Effet page k, Secret page k and the bibliography
// page of the running trick, and the previous/next page buttons, which find the secret
// page shown by its exact caption. A window gives its page files' name, how many Effet and
// Secret items it has and which pages hide its picture box; anything else it adds through
// the page target and the hooks below.
#include "app/pages/pageengine.h"
#include "app/pages/textpages.h"
#include <QObject>
#include <functional>

namespace app {
class FenetreTour;
}

namespace app::pages {

struct PageSettings {
    QString pageFolder;          // the page files' folder: "cards", "misc", "numbers", "dice"
    int effectItems = 1;         // EFFETPAGE1 ..
    int secretItems = 0;         // SECRETPAGE1 ..
    // Whether page k of a kind hides the picture box before it is drawn.
    std::function<bool(PageKind kind, int k)> hidesPicture = [](PageKind, int) { return true; };
    // The page buttons also walk the effect pages (tricks with several of them).
    bool buttonsWalkEffectPages = false;
};

class WindowPages : public QObject, public TextPageWindow {
public:
    // Without a library, the program's, read when the first page is asked for: a window
    // opened only to perform reads none.
    WindowPages(FenetreTour& window, PageSettings settings, const PageLibrary* library = nullptr);

    // The commands a window already has, or null (they are installed once per window).
    static WindowPages* installed(FenetreTour& window);

    // Gives the window the Effet, Secret and bibliography items and the left panel's page
    // buttons (Command3DLEFT 5 and 6), after what those buttons already do.
    void installCommands();

    void effectPage(int k);
    void secretPage(int k);
    void bibliography();
    void previousPage();      // Command3DLEFT 5
    void nextPage();          // Command3DLEFT 6

    // Whether one of the running trick's secret pages is on screen (by its caption).
    bool secretPageShown() const { return pageShown(PageKind::Secret) > 0; }
    // The running trick's page of that kind whose caption is shown, 0 if none.
    int pageShown(PageKind kind) const;

    // Replaces the walk by caption, for a window whose buttons follow their own list
    // (next = true for "Page suivante").
    std::function<void(bool next)> pageButtons;

    SurfacePageTarget& surfaceTarget() { return target_; }

    // TextPageWindow
    QString codetour() const override;
    void clearBeforePage(PageKind kind, int k) override;
    void informationBox(const QString& prompt) override;
    void setCaption(const QString& caption) override;
    void setStyleAndHeading(const QString& stylepage, const QString& titrepage) override;
    void preparerpage() override;
    PageTarget& pageTarget() override;

private:
    void pageButton(bool next);
    const TrickPages* runningTrick() const;

    FenetreTour& window_;
    PageSettings settings_;
    const PageLibrary* library_;
    SurfacePageTarget target_;
};

// Whether the running trick's page k of that kind is on screen. Its caption comes from its
// page file through pageCaption, so a trick never spells a page caption of its own.
bool onTextPage(FenetreTour& window, PageKind kind, int k);

} // namespace app::pages
