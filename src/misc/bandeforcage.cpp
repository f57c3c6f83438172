#include "misc/bandeforcage.h"
#include "app/navigationtours.h"
#include "misc/form2.h"
#include "platform/events.h"

namespace misc {

namespace {

const LigneForcage* ligneForcage(const Form2& fenetre)
{
    const int tour = fenetre.runningTrick();
    const BlocsTour* blocs = fenetre.blocsDe(tour);
    if (!blocs || !blocs->ecranForce)
        return nullptr;
    for (const LigneForcage& ligne : lignesForcage()) {
        if (ligne.tour != tour)
            continue;
        if (ligne.surEcranSeulement && !ecranDuTour(fenetre, tour))
            return nullptr;
        return &ligne;
    }
    return nullptr;
}

// The trick screen comes back as its start leaves it, before the forced outcome is drawn.
void ecranDeDepart(Form2& fenetre, const app::TrickInfo& row)
{
    ecranDuTourSous(fenetre, row.number, row.startCaption);
    fenetre.imagepage->hide();
    fenetre.jouerSon(fenetre.profile().clickSound);
}

} // namespace

const std::vector<LigneForcage>& lignesForcage()
{
    static const std::vector<LigneForcage> lignes = {{8}, {49}, {64, true}, {108}};
    return lignes;
}

void cliquerBande(Form2& fenetre)
{
    const LigneForcage* ligne = ligneForcage(fenetre);
    const app::TrickInfo* row = ligne ? fenetre.trickInfo(ligne->tour) : nullptr;
    if (!row) {
        app::refaireLeTour(fenetre);
        return;
    }
    ecranDeDepart(fenetre, *row);
    // Copied: the block may replace the trick's blocks.
    const auto ecranForce = fenetre.blocs(row->number).ecranForce;
    ecranForce();
    fenetre.MASQUEAFFICHERTOUR->hide();
}

void installerBandeForcage(Form2& fenetre)
{
    Form2* f = &fenetre;
    platform::chainAfter(fenetre.MASQUEAFFICHERTOUR->mouse().click, [f] { cliquerBande(*f); });
}

} // namespace misc
