#include "misc/pagesform2.h"
#include "app/printing.h"
#include "app/tricknavigation.h"
#include "misc/form2.h"
#include <QDebug>

namespace misc {

namespace {

using app::pages::PageKind;

} // namespace

PagesForm2::PagesForm2(Form2& fenetre, app::pages::ReglagesPages reglages)
    : PagesFenetre(fenetre, std::move(reglages)), form2_(fenetre)
{
}

void PagesForm2::clearBeforePage(PageKind kind, int k)
{
    PagesFenetre::clearBeforePage(kind, k);
    if (kind != PageKind::Secret)
        return;
    if (platform::ImageControl* image = form2_.carte(QStringLiteral("cardjs"))) {
        image->setPicture(QImage());
        image->hide();
    }
}

PagesForm2& installerPagesForm2(Form2& fenetre)
{
    if (auto* installed = PagesForm2::installees(fenetre))
        return static_cast<PagesForm2&>(*installed);

    app::pages::ReglagesPages reglages;
    reglages.pageFolder = QStringLiteral("misc");
    reglages.effetItems = int(fenetre.profile().effectCaptions.size());
    reglages.secretItems = int(fenetre.profile().secretCaptions.size());
    reglages.boutonsSurPagesEffet = true;
    auto* pages = new PagesForm2(fenetre, std::move(reglages));   // owned by the window
    // The window has no card back: its pages lay its images with a bitmap of their own.
    pages->cible().onCard = [&fenetre](const app::pages::CardPlacement& card) {
        if (platform::ImageControl* image = fenetre.carte(card.card))
            app::pages::placeCardImage(*image, card, QImage());
        else
            qWarning() << "page names an unknown image:" << card.card;
    };
    pages->installCommands();

    app::installTrickNavigation(fenetre);

    app::DocumentsImprimes documents;
    documents.bibliographie = QStringLiteral("doc\\biblio01.rtf");
    documents.toursSansDocument = {134};
    app::installPrinting(fenetre, documents);
    return *pages;
}

} // namespace misc
