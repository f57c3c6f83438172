#include "numbers/pageschiffres.h"
#include "app/pages/pageplace.h"
#include "numbers/chiffres.h"
#include "platform/services.h"
#include <QDebug>

namespace numbers {

using app::pages::PageKind;

PagesChiffres::PagesChiffres(NumberPagesWindow& window, const app::pages::PageLibrary& library)
    : window_(window), library_(library)
{
}

const app::pages::TrickPages* PagesChiffres::runningTrick() const
{
    return library_.find(QString::fromLatin1(windowName),
                         app::pages::trickNumberOfCode(window_.codetour()));
}

void PagesChiffres::effetPage(int k)
{
    app::pages::showTextPage(window_, runningTrick(), PageKind::Effect, k);
}

void PagesChiffres::secretPage(int k)
{
    app::pages::showTextPage(window_, runningTrick(), PageKind::Secret, k);
}

void PagesChiffres::bibliographie()
{
    app::pages::showTextPage(window_, runningTrick(), PageKind::Bibliography, 1);
}

int PagesChiffres::secretPageShown() const
{
    const app::pages::TrickPages* trick = runningTrick();
    if (!trick)
        return 0;
    const QString caption = window_.titrefenetre();
    for (int k = 1; k <= trick->secretPages; ++k)
        if (app::pages::placeOf(*trick, PageKind::Secret, k).caption == caption)
            return k;
    return 0;
}

void PagesChiffres::pagePrecedente()
{
    if (const int k = secretPageShown(); k > 1)
        secretPage(k - 1);
}

void PagesChiffres::pageSuivante()
{
    const int k = secretPageShown();
    if (k >= 1 && k < runningTrick()->secretPages)
        secretPage(k + 1);
}

namespace {

class FenetrePagesChiffres : public QObject, public NumberPagesWindow {
public:
    explicit FenetrePagesChiffres(Chiffres& fenetre)
        : QObject(&fenetre), fenetre_(fenetre), target_(*fenetre.page), pages_(*this)
    {
        setObjectName(QStringLiteral("pagesChiffres"));
        target_.onPicture = [this](const app::pages::Picture& picture) {
            app::pages::placePicture(*fenetre_.imagepage, *fenetre_.page, picture);
        };
        // N°23's matches: the heads are ellipses twice as high as wide, which the page
        // files cannot write.
        target_.figures.insert(QStringLiteral("tetes_allumettes"), [this] {
            for (int x : {214, 254, 294})
                fenetre_.page->circle(x + 2, 318, 6, QColor(255, 0, 0), 0, 0, 2.0);
        });
    }

    PagesChiffres& pages() { return pages_; }

    QString codetour() const override { return fenetre_.codetour; }
    QString titrefenetre() const override { return fenetre_.titrefenetre(); }

    void clearBeforePage(PageKind, int) override
    {
        fenetre_.page->setPicture(QImage());
        fenetre_.imagepage->hide();
    }

    void informationBox(const QString& prompt) override
    {
        platform::services().dialogs->msgBox(prompt, 64, QStringLiteral("Information!"));
    }

    void setCaption(const QString& caption) override { fenetre_.setTitrefenetre(caption); }

    void setStyleAndHeading(const QString& stylepage, const QString& titrepage) override
    {
        fenetre_.stylepage = stylepage;
        fenetre_.titrepage = titrepage;
    }

    void preparerpage() override { fenetre_.preparerpage(); }
    app::pages::PageTarget& pageTarget() override { return target_; }

private:
    Chiffres& fenetre_;
    app::pages::SurfacePageTarget target_;
    PagesChiffres pages_;
};

// Runs the command after what the handler already did.
void ajouterClic(platform::MouseHandlers& handlers, std::function<void()> command)
{
    handlers.click = [previous = handlers.click, command] {
        if (previous)
            previous();
        command();
    };
}

} // namespace

PagesChiffres& installerPagesChiffres(Chiffres& fenetre)
{
    // Once per window: a second call would run every page button twice.
    if (auto* installed = fenetre.findChild<QObject*>(QStringLiteral("pagesChiffres"), Qt::FindDirectChildrenOnly))
        return static_cast<FenetrePagesChiffres*>(installed)->pages();
    auto* fenetrePages = new FenetrePagesChiffres(fenetre);   // owned by the window
    PagesChiffres& pages = fenetrePages->pages();

    fenetre.setCommand(QStringLiteral("EFFETPAGE1"), [&pages] { pages.effetPage(1); });
    fenetre.setCommand(QStringLiteral("EFFETPAGE2"), [&pages] { pages.effetPage(2); });
    for (int k = 1; k <= 5; ++k)
        fenetre.setCommand(QStringLiteral("SECRETPAGE%1").arg(k), [&pages, k] { pages.secretPage(k); });
    fenetre.setCommand(QStringLiteral("OPTIONSBIBLIO"), [&pages] { pages.bibliographie(); });

    ajouterClic(fenetre.Command3DLEFT[5]->mouse(), [&pages] { pages.pagePrecedente(); });
    ajouterClic(fenetre.Command3DLEFT[6]->mouse(), [&pages] { pages.pageSuivante(); });

    installerImpressionChiffres(fenetre);
    return pages;
}

} // namespace numbers
