#include "app/pages/windowpages.h"
#include "app/fenetretour.h"
#include "app/pages/pageplace.h"

namespace app::pages {

namespace {

const char* const kNomObjet = "pagesFenetre";

QString pageItem(PageKind kind, int k)
{
    return (kind == PageKind::Effect ? QStringLiteral("EFFETPAGE%1") : QStringLiteral("SECRETPAGE%1")).arg(k);
}

// Runs the command after what the handler already did.
} // namespace

PagesFenetre::PagesFenetre(FenetreTour& fenetre, ReglagesPages reglages, const PageLibrary* library)
    : QObject(&fenetre), fenetre_(fenetre), reglages_(std::move(reglages)), library_(library),
      target_(*fenetre.page)
{
    setObjectName(QLatin1String(kNomObjet));
    target_.onPicture = [this](const Picture& picture) {
        placePicture(*fenetre_.imagepage, *fenetre_.page, picture);
    };
}

PagesFenetre* PagesFenetre::installees(FenetreTour& fenetre)
{
    return static_cast<PagesFenetre*>(
        fenetre.findChild<QObject*>(QLatin1String(kNomObjet), Qt::FindDirectChildrenOnly));
}

void PagesFenetre::installCommands()
{
    for (int k = 1; k <= reglages_.effetItems; ++k)
        fenetre_.setCommand(QStringLiteral("EFFETPAGE%1").arg(k), [this, k] { effetPage(k); });
    for (int k = 1; k <= reglages_.secretItems; ++k)
        fenetre_.setCommand(QStringLiteral("SECRETPAGE%1").arg(k), [this, k] { secretPage(k); });
    fenetre_.setCommand(QStringLiteral("OPTIONSBIBLIO"), [this] { bibliographie(); });
    platform::chainAfter(fenetre_.Command3DLEFT[5]->mouse().click, [this] { pagePrecedente(); });
    platform::chainAfter(fenetre_.Command3DLEFT[6]->mouse().click, [this] { pageSuivante(); });
}

const TrickPages* PagesFenetre::runningTrick() const
{
    const PageLibrary& library = library_ ? *library_ : PageLibrary::program();
    return library.find(reglages_.pageFolder, trickNumberOfCode(fenetre_.codetour));
}

void PagesFenetre::effetPage(int k) { showTextPage(*this, runningTrick(), PageKind::Effect, k); }
void PagesFenetre::secretPage(int k) { showTextPage(*this, runningTrick(), PageKind::Secret, k); }
void PagesFenetre::bibliographie() { showTextPage(*this, runningTrick(), PageKind::Bibliography, 1); }

int PagesFenetre::pageShown(PageKind kind) const
{
    const TrickPages* trick = runningTrick();
    if (!trick)
        return 0;
    const QString caption = fenetre_.titrefenetre();
    for (int k = 1; k <= trick->countOf(kind); ++k)
        if (placeOf(*trick, kind, k).caption == caption)
            return k;
    return 0;
}

void PagesFenetre::pagePrecedente() { boutonPage(false); }
void PagesFenetre::pageSuivante() { boutonPage(true); }

void PagesFenetre::boutonPage(bool next)
{
    if (boutonsPage) {
        boutonsPage(next);
        return;
    }
    // One press moves one page, never from the effect pages to the secret pages. The page
    // opened is its item's Click, with whatever the window adds to it.
    for (PageKind kind : {PageKind::Effect, PageKind::Secret}) {
        if (kind == PageKind::Effect && !reglages_.boutonsSurPagesEffet)
            continue;
        const int k = pageShown(kind);
        if (!next && k > 1) {
            fenetre_.click(pageItem(kind, k - 1));
            return;
        }
        if (next && k >= 1 && k < runningTrick()->countOf(kind)) {
            fenetre_.click(pageItem(kind, k + 1));
            return;
        }
    }
    if (app::TrickHooks* hooks = fenetre_.runningHooks(); hooks && hooks->partButtons)
        hooks->partButtons(next);
    if (partButtons)
        partButtons(next);
}

QString PagesFenetre::codetour() const { return fenetre_.codetour; }

void PagesFenetre::clearBeforePage(PageKind kind, int k)
{
    fenetre_.page->setPicture(QImage());
    if (reglages_.masqueImage(kind, k))
        fenetre_.imagepage->hide();
}

void PagesFenetre::informationBox(const QString& prompt)
{
    platform::informationBox(prompt);
}

void PagesFenetre::setCaption(const QString& caption) { fenetre_.setTitrefenetre(caption); }

void PagesFenetre::setStyleAndHeading(const QString& stylepage, const QString& titrepage)
{
    fenetre_.stylepage = stylepage;
    fenetre_.titrepage = titrepage;
}

void PagesFenetre::preparerpage() { fenetre_.preparerpage(); }

PageTarget& PagesFenetre::pageTarget() { return target_; }

} // namespace app::pages
