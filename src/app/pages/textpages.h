#pragma once
// The page commands shared by the four trick windows: Effet page k, Secret page k and the
// bibliography page of the running trick, with the message when no trick runs.
#include "app/pages/pagelibrary.h"
#include "app/pages/pageengine.h"

namespace app::pages {

// What a window gives the page commands.
class TextPageWindow {
public:
    virtual ~TextPageWindow() = default;
    virtual QString codetour() const = 0;
    // What every page command clears first (the page's picture; on most windows it also
    // hides the picture box).
    virtual void clearBeforePage(PageKind kind, int k) = 0;
    virtual void informationBox(const QString& prompt) = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setStyleAndHeading(const QString& stylepage, const QString& titrepage) = 0;
    virtual void preparerpage() = 0;
    virtual PageTarget& pageTarget() = 0;
};

// "Vous devez démarrer un tour de brivane pour afficher les pages EFFET." and its siblings.
QString noTrickMessage(PageKind kind);

// Locked: a secret page asked for while the confidentiality lock is on; nothing changes.
enum class PageOutcome { NoTrick, NoSuchPage, Shown, Locked };

// Shows page k of a kind for the running trick: clear, message when no trick runs, then
// caption (not on the bibliography page), style and heading, the page reset and the body.
// A page the trick has but whose body is not written yet shows its heading on an empty page.
PageOutcome showTextPage(TextPageWindow& window, const TrickPages* trick, PageKind kind, int k);

// The same, finding the running trick's pages in the library by codetour.
PageOutcome showTextPage(TextPageWindow& window, const PageLibrary& library,
                         const QString& windowName, PageKind kind, int k);

} // namespace app::pages
