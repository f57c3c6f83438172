#include "cards/magneto.h"
#include "platform/events.h"
#include "app/survol.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/pointeurcartes.h"
#include "cards/scenes.h"
#include <array>
#include <functional>


namespace cards {

namespace {

bool sonActif(const Cartes& fenetre)
{
    return fenetre.compteurson == QLatin1String("0");
}

const app::SequenceMagneto sequence12 = {.panneau = 296,
                                          .encre = QColor(255, 255, 255),
                                          .voix = QStringLiteral("sound\\A12IS"),
                                          .derniere = "la DAME de COEUR"};

// --- N°60 -------------------------------------------------------------------------------

const std::array<Femme60, 5> femmes60 = {{
    {QStringLiteral("sound\\A60S1.Wav"), 376, 23},
    {QStringLiteral("sound\\A60S2.Wav"), 377, 25},
    {QStringLiteral("sound\\A60S3.Wav"), 378, 24},
    {QStringLiteral("sound\\A60S4.Wav"), 379, 22},
    {QStringLiteral("sound\\A60S5.Wav"), 380, 27},
}};

void appuyer60(Cartes& fenetre)
{
    if (fenetre.codetour != QLatin1String("A60") || !sonActif(fenetre))
        return;
    const int k = fenetre.compteurdejeu.toInt();
    const Femme60* femme = femme60(k);
    if (!femme)
        return;
    fenetre.jouerSon(femme->voix);
    platform::Surface& page = *fenetre.page;
    page.cls();
    montrerImagepage(fenetre, femme->portrait, 50, 50);
    // In the font the table was printed in.
    page.setCurrent(50, 300);
    page.tab(5);
    page.print(ligneFemme60(k));
}

} // namespace

const Femme60* femme60(int k)
{
    if (k < 1 || k > int(femmes60.size()))
        return nullptr;
    return &femmes60[std::size_t(k - 1)];
}

QString ligneFemme60(int k)
{
    const Femme60* femme = femme60(k);
    if (!femme)
        return {};
    return prenomForce60(k) + QStringLiteral(" : ") + QString::number(femme->age)
           + QStringLiteral(" ans, célibataire.");
}

void ouvrirMagneto12(Cartes& fenetre)
{
    app::ouvrirMagneto(fenetre, sequence12);
}

void installerMagneto(Cartes& fenetre)
{
    app::installerFacesMagneto(fenetre);
    Cartes* f = &fenetre;
    // The press is the MouseDown, whatever the mouse button.
    auto appui = [f](void (*presse)(Cartes&)) {
        return [presse, f](const app::MouseEvent& event) {
            if (event.kind == app::MouseEvent::Down)
                presse(*f);
        };
    };
    platform::chainAfter(fenetre.trick(12).boutonson1,
                         appui([](Cartes& fenetre) { app::consigneSuivante(fenetre, sequence12); }));
    platform::chainAfter(fenetre.trick(60).boutonson1, appui(appuyer60));
}

} // namespace cards
