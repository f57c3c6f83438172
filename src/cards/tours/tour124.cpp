// N°124 "Apothéose magique": the whole deck face down; each click reveals the next card of
// a fixed sequence (the card images carry the trick on). The cards: whichever face-down
// card is pressed shows the next face of ordreapparition and takes no further press, so the
// faces always come up in the order the magician has predicted.
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/deck.h"
#include "cards/figures.h"
#include "cards/tours/tour124.h"
#include "platform/controls.h"

namespace cards {

namespace {

constexpr int kTour = 124;

// ordreapparition: the face (imagecarte) shown by the press made at each step 0..51,
// whichever card image is pressed. Every card of the deck stands in it once.
const std::array<int, 52>& ordreapparition()
{
    // The rank cycle 2, K, 7, 8, Q, 3, 10, A, 5, 9, J, 6, 4 runs through the suits up to
    // the queen of hearts; the four and six of hearts follow, then the cycle resumes at
    // the three and ends on the jack of diamonds, the card the magician predicts.
    static const std::array<int, 52> table = {
        217, 268, 240, 243, 261, 222, 252, 255, 229, 246, 260, 236, 225,
        218, 266, 239, 244, 262, 224, 251, 254, 231, 248, 259, 233, 226,
        220, 267, 237, 242, 264, 223, 249, 253, 232, 247, 257, 234, 228,
        219, 265, 238, 241, 263, 227, 235, 221, 250, 256, 230, 245, 258,
    };
    return table;
}

void reveler(Cartes& fenetre, const QString& carte)
{
    if (!fenetre.onTrickScreen(kTour))
        return;
    platform::ImageControl* image = fenetre.card(carte);
    bool nombre = false;
    const int etape = fenetre.compteurdejeu.toInt(&nombre);
    if (nombre && etape >= 0 && etape < int(ordreapparition().size())) {
        image->setBitmap(ordreapparition()[etape]);
        image->setVisible(true);
        fenetre.compteurdejeu = QString::number(etape + 1);
    }
    image->setEnabled(false);
}

void installerCartes124(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.leftDown = [&fenetre](const QString& carte) { reveler(fenetre, carte); };
    setCardReactions(fenetre, kTour, std::move(reactions));
}

} // namespace

const CardLayout& deckRows124()
{
    static const CardLayout layout = [] {
        CardLayout all;
        const struct { int suit; int top; } rows[4] = {{clubs, 10}, {diamonds, 80}, {spades, 160}, {hearts, 240}};
        for (const auto& row : rows)
            for (int i = 0; i < 11; ++i)
                all.push_back({cardNameLatin1(aceToKing[i], row.suit), 20 + 45 * i, row.top});
        const struct { int rank; int suit; } courts[8] = {{11, clubs}, {12, clubs}, {11, diamonds}, {12, diamonds},
                                                          {11, spades}, {12, spades}, {11, hearts}, {12, hearts}};
        for (int i = 0; i < 8; ++i)
            all.push_back({cardNameLatin1(courts[i].rank, courts[i].suit), 20 + 45 * i, 320});
        return all;
    }();
    return layout;
}

void installerTour124(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        for (const CardPlace& place : deckRows124()) {
            platform::ImageControl* carte = fenetre.card(QString::fromLatin1(place.card));
            carte->setStretch(true);
            carte->resize(71, 96);
            layCard(fenetre, place, Face::Down, Stacking::ToFront);
        }
    });
    installerCartes124(fenetre);
}

} // namespace cards
