#include "numbers/navigation.h"
#include "numbers/chiffres.h"
#include "numbers/tricktable.h"
#include "platform/services.h"

namespace numbers {

namespace {

constexpr int kRideauFerme = 159;

void information(const QString& prompt)
{
    platform::services().dialogs->msgBox(prompt, 64, QStringLiteral("Information!"));
}

// The trick's place in the Tours menu, -1 when no trick of the window runs.
int rangDuTour(const Chiffres& fenetre)
{
    const app::TrickTable& table = trickTable();
    for (std::size_t rang = 0; rang < table.size(); ++rang)
        if (table[rang].code == fenetre.codetour)
            return int(rang);
    return -1;
}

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

QString premierDeLaListe() { return QStringLiteral("Ce tour est le premier de la liste. "); }
QString dernierDeLaListe() { return QStringLiteral("Ce tour est le dernier de la liste. "); }
QString aucunTourARefaire()
{
    return QStringLiteral("Vous devez démarrer un tour de brivane pour afficher le contenu.");
}

void tourPrecedent(Chiffres& fenetre)
{
    const int rang = rangDuTour(fenetre);
    if (rang == 0)
        information(premierDeLaListe());
    else if (rang > 0)
        fenetre.demarrerTour(trickTable()[std::size_t(rang - 1)].number);
}

void tourSuivant(Chiffres& fenetre)
{
    const app::TrickTable& table = trickTable();
    const int rang = rangDuTour(fenetre);
    if (rang == int(table.size()) - 1)
        information(dernierDeLaListe());
    else if (rang >= 0)
        fenetre.demarrerTour(table[std::size_t(rang + 1)].number);
}

void refaireLeTour(Chiffres& fenetre)
{
    fenetre.AFFICHERTOUR->setBitmap(kRideauFerme);
    if (fenetre.codetour == QLatin1String("0")) {
        information(aucunTourARefaire());
        return;
    }
    if (const int rang = rangDuTour(fenetre); rang >= 0)
        fenetre.demarrerTour(trickTable()[std::size_t(rang)].number);
}

void installerNavigation(Chiffres& fenetre)
{
    fenetre.setCommand(QStringLiteral("TOURTOURDAVANT"), [&fenetre] { tourPrecedent(fenetre); });
    fenetre.setCommand(QStringLiteral("TOURPROCHAINTOUR"), [&fenetre] { tourSuivant(fenetre); });
    ajouterClic(fenetre.Command3DLEFT[2]->mouse(), [&fenetre] { fenetre.click(QStringLiteral("TOURTOURDAVANT")); });
    ajouterClic(fenetre.Command3DLEFT[3]->mouse(), [&fenetre] { fenetre.click(QStringLiteral("TOURPROCHAINTOUR")); });

    // Any mouse button restarts, on its release.
    platform::MouseHandlers& rideau = fenetre.AFFICHERTOUR->mouse();
    rideau.mouseUp = [previous = rideau.mouseUp, &fenetre](int button, int shift, int x, int y) {
        if (previous)
            previous(button, shift, x, y);
        refaireLeTour(fenetre);
    };
}

} // namespace numbers
