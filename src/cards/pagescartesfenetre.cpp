// The card window's side of its page commands: the page, the picture box, the card images
// and the window's commands, for the page engine and the navigation.
#include "app/navigationtours.h"
#include "app/pages/pageplace.h"
#include "cards/bande_forcage.h"
#include "cards/cartes.h"
#include "cards/impression.h"
#include "cards/pagescartes.h"
#include "cards/parties.h"
#include <QDebug>

namespace cards {

namespace {

class FenetrePagesCartes : public QObject, public CardPagesWindow {
public:
    explicit FenetrePagesCartes(Cartes& fenetre)
        : QObject(&fenetre), fenetre_(fenetre), target_(*fenetre.page), pages_(*this)
    {
        setObjectName(QStringLiteral("pagesCartes"));
        target_.onPicture = [this](const app::pages::Picture& picture) {
            app::pages::placePicture(*fenetre_.imagepage, *fenetre_.page, picture);
        };
        target_.onCard = [this](const app::pages::CardPlacement& card) { placerCarte(card); };
    }

    PagesCartes& pages() { return pages_; }

    QString codetour() const override { return fenetre_.codetour; }
    QString titrefenetre() const override { return fenetre_.titrefenetre(); }

    void clearBeforePage(app::pages::PageKind kind, int k) override
    {
        fenetre_.page->setPicture(QImage());
        // Effet page 2 has no page behind it and leaves the picture box as it is.
        if (!(kind == app::pages::PageKind::Effect && k == 2))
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
    void placerCarte(const app::pages::CardPlacement& card)
    {
        platform::ImageControl* image = fenetre_.carte(card.card);
        if (!image) {
            qWarning() << "page names an unknown card image:" << card.card;
            return;
        }
        image->move(card.x, card.y);
        using Face = app::pages::CardPlacement::Face;
        if (card.face == Face::Back) {
            image->setPicture(fenetre_.cardback->picture());
        } else if (card.face == Face::Bitmap) {
            // At its own size: the picture is set with stretching off, then stretching on.
            if (card.naturalSize)
                image->setStretch(false);
            image->setBitmap(card.bitmap);
            if (card.naturalSize)
                image->setStretch(true);
        }
        image->show();
        if (card.front)
            image->bringToFront();
    }

    Cartes& fenetre_;
    app::pages::SurfacePageTarget target_;
    PagesCartes pages_;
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

PagesCartes& installerPages(Cartes& fenetre)
{
    // Once per window: a second call would run every page button twice.
    if (auto* installed = fenetre.findChild<QObject*>(QStringLiteral("pagesCartes"), Qt::FindDirectChildrenOnly))
        return static_cast<FenetrePagesCartes*>(installed)->pages();
    auto* fenetrePages = new FenetrePagesCartes(fenetre);   // owned by the window
    PagesCartes& pages = fenetrePages->pages();

    fenetre.setCommand(QStringLiteral("EFFETPAGE1"), [&pages] { pages.effetPage(1); });
    fenetre.setCommand(QStringLiteral("EFFETPAGE2"), [&pages] { pages.effetPage(2); });
    for (int k = 1; k <= 8; ++k)
        fenetre.setCommand(QStringLiteral("SECRETPAGE%1").arg(k), [&pages, k] { pages.secretPage(k); });
    fenetre.setCommand(QStringLiteral("OPTIONSBIBLIO"), [&pages] { pages.bibliographie(); });
    ajouterClic(fenetre.Command3DLEFT[5]->mouse(), [&pages] { pages.pagePrecedente(); });
    ajouterClic(fenetre.Command3DLEFT[6]->mouse(), [&pages] { pages.pageSuivante(); });

    app::installerNavigationTours(fenetre);
    installerParties(fenetre, pages);
    installerBandeForcage(fenetre);
    installerImpression(fenetre);
    return pages;
}

} // namespace cards
