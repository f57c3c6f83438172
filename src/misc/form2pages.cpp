#include "misc/form2pages.h"
#include "app/printing.h"
#include "app/tricknavigation.h"
#include "misc/form2.h"
#include "platform/controls.h"
#include <QDebug>

namespace misc {

namespace {

using app::pages::PageKind;

} // namespace

Form2Pages::Form2Pages(Form2& window, app::pages::PageSettings settings)
    : WindowPages(window, std::move(settings)), form2_(window)
{
}

void Form2Pages::clearBeforePage(PageKind kind, int k)
{
    WindowPages::clearBeforePage(kind, k);
    if (kind != PageKind::Secret)
        return;
    if (platform::ImageControl* image = form2_.card(QStringLiteral("cardjs"))) {
        image->setPicture(QImage());
        image->hide();
    }
}

Form2Pages& installForm2Pages(Form2& window)
{
    if (auto* installed = Form2Pages::installed(window))
        return static_cast<Form2Pages&>(*installed);

    app::pages::PageSettings settings;
    settings.pageFolder = QStringLiteral("misc");
    settings.effectItems = int(window.profile().effectCaptions.size());
    settings.secretItems = int(window.profile().secretCaptions.size());
    settings.buttonsWalkEffectPages = true;
    auto* pages = new Form2Pages(window, std::move(settings));   // owned by the window
    // The window has no card back: its pages lay its images with a bitmap of their own.
    pages->surfaceTarget().onCard = [&window](const app::pages::CardPlacement& card) {
        if (platform::ImageControl* image = window.card(card.card))
            app::pages::placeCardImage(*image, card, QImage());
        else
            qWarning() << "page names an unknown image:" << card.card;
    };
    pages->installCommands();

    app::installTrickNavigation(window);

    app::PrintedDocuments documents;
    documents.bibliography = QStringLiteral("doc\\biblio01.rtf");
    documents.tricksWithoutDocument = {134};
    app::installPrinting(window, documents);
    return *pages;
}

} // namespace misc
