// The restart button pictured in card7s on the second secret page of N°43 and of N°77,
// which teach the forcing strip: pressing the picture shows the button's other face and
// releasing it the first again, as the real button does. These belong to the secret pages
// themselves, so they answer there although a text page is shown.
#include "cards/cartes.h"
#include "cards/reactionscartes.h"

namespace cards {

namespace {

constexpr int boutonAllume = 158;
constexpr int boutonAuRepos = 159;

const struct {
    int numero;
    const char* code;
    const char* titre;
} pagesIcone[] = {
    {43, "A43", "Tour N° 43 : La carte à l'heure! (secret, page 2/3)"},
    {77, "A77", "Tour N° 77 : La carte au nombre aléatoire (secret, page 2/2)"},
};

} // namespace

void installerIconeRefaire(Cartes& fenetre)
{
    for (const auto& page : pagesIcone) {
        const QString code = QString::fromLatin1(page.code);
        const QString titre = QString::fromUtf8(page.titre);
        auto surLaPage = [&fenetre, code, titre] {
            return fenetre.codetour == code && fenetre.titrefenetre() == titre;
        };
        ReactionsCartes reactions;
        reactions.porte = [](const QString& carte) { return carte == QLatin1String("card7s"); };
        reactions.gauche = [&fenetre, surLaPage](const QString& carte) {
            if (surLaPage())
                fenetre.carte(carte)->setBitmap(boutonAuRepos);
        };
        reactions.mouseUp = [&fenetre, surLaPage](const QString& carte, const app::MouseEvent& event) {
            if ((event.button & platform::LeftButton) && surLaPage())
                fenetre.carte(carte)->setBitmap(boutonAllume);
        };
        ajouterReactionsCartes(fenetre, page.numero, std::move(reactions));
    }
}

} // namespace cards
