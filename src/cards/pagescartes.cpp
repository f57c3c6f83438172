#include "cards/pagescartes.h"
#include "app/pages/pageplace.h"
#include "cards/tricktable.h"

namespace cards {

using app::pages::PageKind;

PagesCartes::PagesCartes(CardPagesWindow& window, const app::pages::PageLibrary& library)
    : window_(window), library_(library)
{
}

QString PagesCartes::premierDeLaListe() { return QStringLiteral("Ce tour est le premier de la liste. "); }
QString PagesCartes::dernierDeLaListe() { return QStringLiteral("Ce tour est le dernier de la liste. "); }
QString PagesCartes::aucunTourARefaire()
{
    return QStringLiteral("Vous devez démarrer un tour de brivane pour afficher le contenu.");
}

const app::pages::TrickPages* PagesCartes::runningTrick() const
{
    return library_.find(QString::fromLatin1(windowName),
                         app::pages::trickNumberOfCode(window_.codetour()));
}

void PagesCartes::effetPage(int k)
{
    app::pages::showTextPage(window_, runningTrick(), PageKind::Effect, k);
}

void PagesCartes::secretPage(int k)
{
    app::pages::showTextPage(window_, runningTrick(), PageKind::Secret, k);
}

void PagesCartes::bibliographie()
{
    app::pages::showTextPage(window_, runningTrick(), PageKind::Bibliography, 1);
}

int PagesCartes::secretPageShown() const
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

void PagesCartes::pagePrecedente()
{
    if (const int k = secretPageShown(); k > 1) {
        secretPage(k - 1);
        return;
    }
    if (partButtons)
        partButtons(false);
}

void PagesCartes::pageSuivante()
{
    const int k = secretPageShown();
    if (k >= 1 && k < runningTrick()->secretPages) {
        secretPage(k + 1);
        return;
    }
    if (partButtons)
        partButtons(true);
}

void PagesCartes::tourPrecedent()
{
    const app::TrickTable& table = trickTable();
    const QString code = window_.codetour();
    if (code == table.front().code) {
        window_.informationBox(premierDeLaListe());
        return;
    }
    for (size_t p = 1; p < table.size(); ++p)
        if (table[p].code == code) {
            window_.startTrick(table[p - 1].code);
            return;
        }
}

void PagesCartes::tourSuivant()
{
    const app::TrickTable& table = trickTable();
    const QString code = window_.codetour();
    if (code == table.back().code) {
        window_.informationBox(dernierDeLaListe());
        return;
    }
    for (size_t p = 0; p + 1 < table.size(); ++p)
        if (table[p].code == code) {
            window_.startTrick(table[p + 1].code);
            return;
        }
}

void PagesCartes::refaireLeTour()
{
    window_.closeRestartCurtain();
    const QString code = window_.codetour();
    if (code == QLatin1String("0")) {
        window_.informationBox(aucunTourARefaire());
        return;
    }
    for (const app::TrickInfo& trick : trickTable())
        if (trick.code == code) {
            window_.startTrick(code);
            return;
        }
}

} // namespace cards
