#include "dice/pagesdes.h"
#include "app/pages/pageplace.h"
#include "dice/deajouer.h"
#include "dice/impression.h"

namespace dice {

using app::pages::PageKind;

namespace {

struct BoutonPage {
    int bouton;          // Command3DLEFT index: 5 previous, 6 next
    const char* code;
    const char* legende; // the exact caption of the secret page shown
    int page;            // the secret page the button opens
};

// Only these secret pages have a neighbouring page. The rows of one button are tried in
// this order and the first that matches runs alone, so that one press moves one page.
// N°28's trick screens (1/2) and (2/2) answer the same buttons with the dice game's part
// changes, on captions no row here tests.
constexpr BoutonPage kBoutonsPage[] = {
    {5, "A28", "Tour N° 28 : La partie de dés (secret, page 2/2)", 1},
    {5, "A79", "Tour N° 79 : Prophétie avec trois dés (secret, page 2/3)", 1},
    {5, "A79", "Tour N° 79 : Prophétie avec trois dés (secret, page 3/3)", 2},
    {5, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 2/4)", 1},
    {5, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 3/4)", 2},
    {5, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 4/4)", 3},
    {6, "A28", "Tour N° 28 : La partie de dés (secret, page 1/2)", 2},
    {6, "A79", "Tour N° 79 : Prophétie avec trois dés (secret, page 2/3)", 3},
    {6, "A79", "Tour N° 79 : Prophétie avec trois dés (secret, page 1/3)", 2},
    {6, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 3/4)", 4},
    {6, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 2/4)", 3},
    {6, "A83", "Tour N° 83 : Le premier arrivé à 80 (secret, page 1/4)", 2},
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

PagesDes::PagesDes(Deajouer& fenetre, const app::pages::PageLibrary& library)
    : QObject(&fenetre), fenetre_(fenetre), library_(library), target_(*fenetre.page)
{
    setObjectName(QStringLiteral("pagesDes"));
    target_.onPicture = [this](const app::pages::Picture& picture) {
        app::pages::placePicture(*fenetre_.imagepage, *fenetre_.page, picture);
    };
}

const app::pages::TrickPages* PagesDes::runningTrick() const
{
    return library_.find(QString::fromLatin1(windowName), app::pages::trickNumberOfCode(fenetre_.codetour));
}

void PagesDes::effetPage()
{
    app::pages::showTextPage(*this, runningTrick(), PageKind::Effect, 1);
}

void PagesDes::secretPage(int k)
{
    app::pages::showTextPage(*this, runningTrick(), PageKind::Secret, k);
}

void PagesDes::bibliographie()
{
    app::pages::showTextPage(*this, runningTrick(), PageKind::Bibliography, 1);
}

void PagesDes::pagePrecedente() { boutonPage(Bouton::Precedent); }
void PagesDes::pageSuivante() { boutonPage(Bouton::Suivant); }

void PagesDes::boutonPage(Bouton bouton)
{
    const int index = bouton == Bouton::Precedent ? 5 : 6;
    const QString legende = fenetre_.titrefenetre();
    for (const BoutonPage& row : kBoutonsPage) {
        if (row.bouton != index || fenetre_.codetour != QLatin1String(row.code)
            || legende != QString::fromUtf8(row.legende))
            continue;
        secretPage(row.page);
        return;
    }
}

QString PagesDes::codetour() const { return fenetre_.codetour; }

void PagesDes::clearBeforePage(PageKind kind, int)
{
    fenetre_.page->setPicture(QImage());
    // The effect and secret items leave the welcome picture beside their message.
    if (kind == PageKind::Bibliography)
        fenetre_.imagepage->hide();
}

void PagesDes::informationBox(const QString& prompt)
{
    platform::services().dialogs->msgBox(prompt, 64, QStringLiteral("Information!"));
}

void PagesDes::setCaption(const QString& caption) { fenetre_.setTitrefenetre(caption); }

void PagesDes::setStyleAndHeading(const QString& stylepage, const QString& titrepage)
{
    fenetre_.stylepage = stylepage;
    fenetre_.titrepage = titrepage;
}

void PagesDes::preparerpage() { fenetre_.preparerpage(); }

app::pages::PageTarget& PagesDes::pageTarget() { return target_; }

PagesDes& installerPagesDes(Deajouer& fenetre)
{
    // Once per window: a second call would run every page button twice.
    if (auto* installed = fenetre.findChild<QObject*>(QStringLiteral("pagesDes"), Qt::FindDirectChildrenOnly))
        return *static_cast<PagesDes*>(installed);
    auto* pages = new PagesDes(fenetre);   // owned by the window

    fenetre.setCommand(QStringLiteral("EFFETPAGE1"), [pages] { pages->effetPage(); });
    for (int k = 1; k <= fenetre.profile().secretCaptions.size(); ++k)
        fenetre.setCommand(QStringLiteral("SECRETPAGE%1").arg(k), [pages, k] { pages->secretPage(k); });
    fenetre.setCommand(QStringLiteral("OPTIONSBIBLIO"), [pages] { pages->bibliographie(); });
    ajouterClic(fenetre.Command3DLEFT[5]->mouse(), [pages] { pages->pagePrecedente(); });
    ajouterClic(fenetre.Command3DLEFT[6]->mouse(), [pages] { pages->pageSuivante(); });
    installerImpression(fenetre);
    return *pages;
}

} // namespace dice
