/*
 * Carries a page command from the lock test to the drawn page, stopping at the first test that
 * fails. The library overload only finds the trick from the window's codetour; the other does the
 * tests and drives the window.
 */
#include "app/pages/textpages.h"
#include "app/pages/pageplace.h"
#include "app/lock.h"

namespace app::pages {

QString noTrickMessage(PageKind kind)
{
    switch (kind) {
    case PageKind::Effect:
        return QStringLiteral("Vous devez démarrer un tour de brivane pour afficher les pages EFFET.");
    case PageKind::Secret:
        return QStringLiteral("Vous devez démarrer un tour de brivane pour afficher les pages SECRET.");
    case PageKind::Bibliography:
        return QStringLiteral("Vous devez démarrer un tour de brivane pour afficher cette rubrique.");
    }
    return {};
}

PageOutcome showTextPage(TextPageWindow& window, const TrickPages* trick, PageKind kind, int k)
{
    // Every road to a secret page comes through here: menu, panel, page buttons, parts.
    if (kind == PageKind::Secret && secretsLocked())
        return PageOutcome::Locked;
    window.clearBeforePage(kind, k);
    if (window.codetour() == QLatin1String("0")) {
        window.informationBox(noTrickMessage(kind));
        return PageOutcome::NoTrick;
    }
    // The window is already cleared here and, unlike the no-trick case, no message is shown: with
    // 5 secret pages, k = 6 just returns NoSuchPage.
    if (!trick || k < 1 || k > trick->countOf(kind))
        return PageOutcome::NoSuchPage;

    const PagePlace place = placeOf(*trick, kind, k);
    if (place.caption)
        window.setCaption(*place.caption);
    window.setStyleAndHeading(place.style, place.heading);
    window.preparerpage();
    if (const Page* page = trick->find(kind, k))
        renderPage(*page, place.column, window.pageTarget());
    return PageOutcome::Shown;
}

PageOutcome showTextPage(TextPageWindow& window, const PageLibrary& library,
                         const QString& windowName, PageKind kind, int k)
{
    // With codetour "0" this looks up number 0, but the result goes unused: the other overload
    // returns before reading trick.
    const TrickPages* trick = library.find(windowName, trickNumberOfCode(window.codetour()));
    return showTextPage(window, trick, kind, k);
}

} // namespace app::pages
