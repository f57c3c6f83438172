// N°70 "La carte sympathique", part 1 of 2: the forty pip cards face up, one row per suit,
// beside a panel with the value of each suit. The cards of part 2: a left press turns the
// card face up, a right press or a double click face down again. The second part lays every card
// over its left neighbour; turning a card sends it and the cards to its left back in the
// same order, so the covering on screen never changes and only the face shows.
#include "cards/cartes.h"
#include "cards/deck.h"
#include "cards/figures.h"
#include "cards/partscreens.h"
#include "cards/reactionhelpers.h"
#include "cards/tours/tour70.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"

namespace cards {

namespace {

constexpr int kTour = 70;

const QString ecranPartie1 = QStringLiteral("Tour N° 70 : La carte sympathique (1/2)");
const QString ecranPartie2 = QStringLiteral("Tour N° 70 : La carte sympathique (2/2)");

bool enPartie2(const Cartes& fenetre)
{
    return fenetre.onTrickScreen(kTour, ecranPartie2) && fenetre.compteurdejeu == QLatin1String("1");
}

void retournerFaceVisible(Cartes& fenetre, const QString& carte)
{
    if (!enPartie2(fenetre))
        return;
    fenetre.card(carte)->setBitmap(cardFace(carte));
    // The card, then the cards of its row to its left, nearest first.
    const CardLayout& rangees = faceDownRows70();
    const int place = placeIn(rangees, carte);
    for (int i = place; i >= 0 && rangees[i].top == rangees[place].top; --i)
        fenetre.card(QString::fromLatin1(rangees[i].card))->sendToBack();
}

void retournerFaceCachee(Cartes& fenetre, const QString& carte)
{
    if (enPartie2(fenetre))
        showBack(fenetre, *fenetre.card(carte));
}

void installerCartes70(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.carries = [](const QString& carte) { return placeIn(faceDownRows70(), carte) >= 0; };
    reactions.leftDown = [&fenetre](const QString& carte) { retournerFaceVisible(fenetre, carte); };
    reactions.rightDown = [&fenetre](const QString& carte) { retournerFaceCachee(fenetre, carte); };
    reactions.dblClick = reactions.rightDown;
    addCardReactions(fenetre, kTour, std::move(reactions));
}

// The panel beside the cards: the value of each suit printed over the given bitmap.
void montrerLegende70(Cartes& fenetre, int bitmap)
{
    showImagepage(fenetre, bitmap, 420, 140);
    platform::Surface& panneau = *fenetre.imagepage;
    panneau.cls();
    panneau.tab(5);
    panneau.print(QString());
    panneau.setFontName(QStringLiteral("Courier New"));
    panneau.setFontSize(15);
    const QColor noir(0, 0, 0);
    const QColor rouge(255, 0, 0);
    const struct {
        const char* texte;
        QColor couleur;
    } valeurs[] = {{"Piques   = 0", noir}, {"Coeurs   = 3", rouge}, {"Trèfles  = 6", noir}, {"Carreaux = 9", rouge}};
    for (const auto& valeur : valeurs) {
        panneau.setForeColor(valeur.couleur);
        panneau.tab(3);
        panneau.print(QString::fromUtf8(valeur.texte));
    }
}

// N°70's block of changepartie2: the cards face down in shuffled rows (part 2).
void changepartie2(Cartes& fenetre)
{
    fenetre.setTitrefenetre(ecranPartie2);
    fenetre.compteurdejeu = QStringLiteral("1");
    layCards(fenetre, faceDownRows70(), Face::Down, Stacking::ToFront);
    montrerLegende70(fenetre, 413);
}

// N°70's block of changepartie3: back to part 1, every card showing its face again.
void changepartie3(Cartes& fenetre)
{
    fenetre.setTitrefenetre(ecranPartie1);
    fenetre.compteurdejeu = QStringLiteral("0");
    fenetre.imagepage->hide();
    fenetre.cardjok->setBitmap(269);
    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            fenetre.card(rank, suit)->setBitmap(platform::imagecarte(rank, suit));
    layCards(fenetre, suitRows70(), Face::Up, Stacking::ToFront);
    montrerLegende70(fenetre, 412);
}

} // namespace

const CardLayout& suitRows70()
{
    static const CardLayout layout = [] {
        CardLayout all;
        const struct { int suit; int top; } rows[4] = {{spades, 11}, {hearts, 116}, {clubs, 221}, {diamonds, 326}};
        for (const auto& row : rows)
            for (int i = 0; i < 10; ++i)
                all.push_back({cardNameLatin1(aceToTen[i], row.suit), 12 + 36 * i, row.top});
        return all;
    }();
    return layout;
}

const CardLayout& faceDownRows70()
{
    static const CardLayout layout = {
        {"card8d", 12, 11},
        {"card9c", 48, 11},
        {"card10h", 84, 11},
        {"cardas", 120, 11},
        {"card9d", 156, 11},
        {"card10c", 192, 11},
        {"cardah", 228, 11},
        {"card2s", 264, 11},
        {"card10d", 300, 11},
        {"cardac", 336, 11},
        {"card2h", 12, 116},
        {"card3s", 48, 116},
        {"cardad", 84, 116},
        {"card2c", 120, 116},
        {"card3h", 156, 116},
        {"card4s", 192, 116},
        {"card2d", 228, 116},
        {"card3c", 264, 116},
        {"card4h", 300, 116},
        {"card5s", 336, 116},
        {"card3d", 12, 221},
        {"card4c", 48, 221},
        {"card5h", 84, 221},
        {"card6s", 120, 221},
        {"card4d", 156, 221},
        {"card5c", 192, 221},
        {"card6h", 228, 221},
        {"card7s", 264, 221},
        {"card5d", 300, 221},
        {"card6c", 336, 221},
        {"card7h", 12, 326},
        {"card8s", 48, 326},
        {"card6d", 84, 326},
        {"card7c", 120, 326},
        {"card8h", 156, 326},
        {"card9s", 192, 326},
        {"card7d", 228, 326},
        {"card8c", 264, 326},
        {"card9h", 300, 326},
        {"card10s", 336, 326},
    };
    return layout;
}

void installerTour70(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        layCards(fenetre, suitRows70(), Face::Up, Stacking::ToFront);
        montrerLegende70(fenetre, 412);
    });
    installerCartes70(fenetre);
    addPartScreens(fenetre, kTour, {{ecranPartie1, {}, changepartie2}, {ecranPartie2, changepartie3, {}}});
}

} // namespace cards
