#include "misc/minuterie.h"
#include "misc/form2.h"
#include "platform/events.h"
#include <algorithm>

namespace misc {

namespace {

QString legendeDepart(int tour, const Form2& fenetre)
{
    const app::TrickInfo* row = fenetre.trickInfo(tour);
    return row ? row->startCaption : QString();
}

bool tient(const Form2& fenetre, const LigneTic& ligne)
{
    if (fenetre.runningTrick() != ligne.tour)
        return false;
    const QString legende = ligne.legende.isEmpty() ? legendeDepart(ligne.tour, fenetre) : ligne.legende;
    if (fenetre.titrefenetre() != legende)
        return false;
    // A trick screen's animation never draws over a text page, the bibliography page
    // included, which keeps the screen's caption.
    return ligne.pageSecrete || fenetre.titrepage.isEmpty();
}

void tic(Form2& fenetre)
{
    const LigneTic* ligne = ligneTic(fenetre);
    if (!ligne)
        return;
    const BlocsTour* blocs = fenetre.blocsDe(ligne->tour);
    if (!blocs)
        return;
    const auto& etape = ligne->pageSecrete ? blocs->ticPageSecrete : blocs->tic;
    if (etape)
        etape();
}

void touche(Form2& fenetre, int code)
{
    const int tour = fenetre.runningTrick();
    const auto& minutees = toursClavierMinuterie();
    if (std::find(minutees.begin(), minutees.end(), tour) != minutees.end())
        fenetre.timerKey(code);
    const auto& auClavier = toursAuClavier();
    if (std::find(auClavier.begin(), auClavier.end(), tour) == auClavier.end() || !ecranDuTour(fenetre, tour))
        return;
    if (const BlocsTour* blocs = fenetre.blocsDe(tour); blocs && blocs->touche)
        blocs->touche(code);
}

} // namespace

const std::vector<LigneTic>& lignesTic()
{
    // An empty caption stands for the trick's start caption.
    static const std::vector<LigneTic> lignes = {
        {3, {}},   {14, {}},  {15, {}}, {16, {}}, {17, {}}, {18, {}}, {40, {}},
        {40, QStringLiteral("Tour N° 40 : Réincarnation psychique (secret, page 2/5)"), true},
        {112, {}}, {114, {}}, {120, {}}, {127, {}}, {129, {}},
    };
    return lignes;
}

const std::vector<int>& toursClavierMinuterie()
{
    static const std::vector<int> tours = {14, 15, 16, 17, 18, 40, 94, 112, 114};
    return tours;
}

const std::vector<int>& toursAuClavier()
{
    static const std::vector<int> tours = {3, 6};
    return tours;
}

const LigneTic* ligneTic(const Form2& fenetre)
{
    for (const LigneTic& ligne : lignesTic())
        if (tient(fenetre, ligne))
            return &ligne;
    return nullptr;
}

void installerMinuterie(Form2& fenetre)
{
    Form2* f = &fenetre;
    platform::chainAfter(fenetre.Timer1->tick, [f] { tic(*f); });
    platform::chainAfter(fenetre.page->keys.keyDown, [f](int code, int) { touche(*f, code); });
}

} // namespace misc
