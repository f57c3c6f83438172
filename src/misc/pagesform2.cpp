#include "misc/pagesform2.h"
#include "app/printing.h"
#include "app/tricknavigation.h"
#include "misc/form2.h"
#include <QDebug>

namespace misc {

namespace {

using app::pages::PageKind;

const QString kPartie1Tour7 = QStringLiteral("Tour N° 7 : Les nombres psychiques (1/2)");
const QString kPartie2Tour7 = QStringLiteral("Tour N° 7 : Les nombres psychiques (2/2)");
const QString kPartie1Tour94 = QStringLiteral("Tour N° 94 : Le crime presque parfait (1/2)");
const QString kPartie2Tour94 = QStringLiteral("Tour N° 94 : Le crime presque parfait (2/2)");

// Part 2 of N°7: a trick screen of its own, whose lines the trick prints.
void partie2Tour7(Form2& fenetre)
{
    ecranDuTourSous(fenetre, 7, kPartie2Tour7);
    if (const BlocsTour* blocs = fenetre.blocsDe(7); blocs && blocs->partie2)
        blocs->partie2();
}

void changerPartie(Form2& fenetre, const LignePartie& ligne)
{
    if (ligne.tour == 7) {
        if (ligne.suivante)
            partie2Tour7(fenetre);
        else
            fenetre.startTrick(7);
        return;
    }
    // N°94's part screens are built by its click procedures.
    fenetre.procedure(ligne.suivante ? Procedure::clicjeu1 : Procedure::clicjeu2);
}

void boutonsParties(Form2& fenetre, bool suivante)
{
    // The bibliography page keeps the caption of the part it was opened from, so the
    // buttons act there as on that part.
    for (const LignePartie& ligne : lignesParties()) {
        if (ligne.suivante != suivante || fenetre.runningTrick() != ligne.tour
            || fenetre.titrefenetre() != ligne.legende)
            continue;
        changerPartie(fenetre, ligne);
        return;
    }
}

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

const std::vector<LignePartie>& lignesParties()
{
    static const std::vector<LignePartie> lignes = {
        {94, true, kPartie1Tour94},
        {94, false, kPartie2Tour94},
        {7, true, kPartie1Tour7},
        {7, false, kPartie2Tour7},
    };
    return lignes;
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
    pages->partButtons = [&fenetre](bool suivante) { boutonsParties(fenetre, suivante); };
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
