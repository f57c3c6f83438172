// N°74 "Elimination parfaite", step 1 of 6: the spades and the clubs face down in two rows,
// with the first instruction on the band below. The cards: a press takes the card away, in
// every part of the trick; the instructions, not the cards, say which row to take from.
// The next page button prints the next step's instruction on the band, up to step 6; a
// double click on it moves one step.
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/deck.h"
#include "cards/figures.h"
#include "cards/partscreens.h"
#include "platform/controls.h"
#include <array>

namespace cards {

namespace {

constexpr int kTour = 74;

// The spades (top 20) and the clubs (top 180) face down, ace to king.
const CardLayout& rows74()
{
    static const CardLayout layout = [] {
        CardLayout all;
        for (int suit : {spades, clubs})
            for (int i = 0; i < 13; ++i)
                all.push_back({cardNameLatin1(aceToKing[i], suit), 150 + 20 * i, suit == spades ? 20 : 180});
        return all;
    }();
    return layout;
}

QString ecranEtape(int k) { return QStringLiteral("Tour N° 74 : Elimination parfaite (%1/6)").arg(k); }

// The instructions of steps 2 to 6.
struct Etape {
    std::array<const char*, 4> blanches;
    const char* rouge;
};
// Step k + 2 at index k.
const std::array<Etape, 5> etapes = {{
    {{"Choisissez un nombre de cartes dans la rangée du bas   ", "égal au nombre de la rangée du haut moins une.",
      "Moyen : Cliquer sur une carte la fait disparaître.", ""},
     "Passez à la page suivante 3/6"},
    {{"Eliminer quatre cartes dans la rangée du haut.  ", "",
      "Moyen : Cliquer sur une carte la fait disparaître.", ""},
     "Passez à la page suivante 4/6"},
    {{"Compter le nombre de cartes restantes dans la rangée  ",
      "du haut et retirer ce nombre de cartes dans la rangée du bas.",
      "Moyen : Cliquer sur une carte la fait disparaître.", ""},
     "Passez à la page suivante 5/6"},
    {{"Supprimer toutes les cartes de la rangée du haut.", "",
      "Moyen : Cliquer sur une carte la fait disparaître.", ""},
     "Passez à la page suivante 6/6"},
    {{"Combien de cartes sont désormais alignées dans", "la rangée du bas ?",
      "Maintenant, à vous de jouer Monsieur le Magicien.", ""},
     "Fin du tour 6/6"},
}};

// Step j (2..6). No page reset: the cards the spectator removed stay removed.
void montrerEtape(Cartes& fenetre, int j)
{
    const Etape& etape = etapes[std::size_t(j - 2)];
    platform::Surface& bande = *fenetre.imagepage;
    bande.cls();
    bande.setForeColor(QColor(255, 255, 255));
    for (const char* ligne : etape.blanches) {
        bande.tab(5);
        bande.print(QString::fromUtf8(ligne));
    }
    bande.setForeColor(QColor(250, 10, 30));
    bande.tab(5);
    bande.print(QString::fromUtf8(etape.rouge));
    fenetre.setTitrefenetre(ecranEtape(j));
}

std::vector<PartScreen> ecransEtapes()
{
    std::vector<PartScreen> ecrans;
    for (int k = 1; k <= int(etapes.size()); ++k)
        ecrans.push_back({ecranEtape(k), {}, [k](Cartes& f) { montrerEtape(f, k + 1); }});
    return ecrans;
}

bool dansLesRangees(const QString& carte)
{
    for (const CardPlace& place : rows74())
        if (carte == QLatin1String(place.card))
            return true;
    return false;
}

void enlever(Cartes& fenetre, const QString& carte)
{
    // Not tied to one caption: the six parts share the same cards. A text page, which
    // may keep a trick caption, is another matter.
    if (fenetre.runningTrick() != kTour || !fenetre.etattour.isEmpty() || !fenetre.titrepage.isEmpty())
        return;
    fenetre.card(carte)->setVisible(false);
}

void installerCartes74(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.carries = dansLesRangees;
    reactions.leftDown = [&fenetre](const QString& carte) { enlever(fenetre, carte); };
    setCardReactions(fenetre, kTour, std::move(reactions));
}

} // namespace

void installerTour74(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.etattour.clear();
        layCards(fenetre, rows74(), Face::Down, Stacking::ToFront);

        showImagepage(fenetre, 418, 100, 320);
        platform::Surface& bande = *fenetre.imagepage;
        bande.setForeColor(QColor(255, 255, 255));
        bande.setFontName(QStringLiteral("Times New Roman"));
        bande.setFontSize(12);
        bande.cls();
        const QString lignes[] = {QStringLiteral("Choisissez un nombre de cartes dans la rangée du haut "),
                                  QStringLiteral("que vous désirez laisser à l'écran."),
                                  QStringLiteral("Moyen : Cliquer sur une carte la fait disparaître."), QString()};
        for (const QString& ligne : lignes) {
            bande.tab(5);
            bande.print(ligne);
        }
        bande.setForeColor(QColor(250, 10, 30));
        bande.tab(5);
        bande.print(QStringLiteral("Passez à la page suivante 2/6"));
    });
    installerCartes74(fenetre);
    addPartScreens(fenetre, kTour, ecransEtapes());
    // No page leads back to a step: a double click on the next page button moves one step,
    // or the spectator would miss an instruction.
    app::addDoubleClicks(fenetre.trick(kTour), [&fenetre](const QString& control) {
        if (control != QLatin1String("Command3DLEFT6"))
            return false;
        for (int k = 1; k <= int(etapes.size()); ++k)
            if (fenetre.onTrickScreen(kTour, ecranEtape(k)))
                return true;
        return false;
    });
}

} // namespace cards
