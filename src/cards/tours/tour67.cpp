// N°67 "La carte manquante": four cards from the digits of N minus its digit sum, a
// multiple of 9; the magician finds the card the spectator hides from the other three. The
// digit cards: a press turns the card face down (the card back takes its place), a double
// click on the card back shows the four faces again. At most one card is face down at a
// time.
#include "cards/cartes.h"
#include "cards/deck.h"
#include "cards/figures.h"
#include "cards/reactionhelpers.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"

namespace cards {

namespace {

constexpr int kTour = 67;

// The four king images that show the digits of the difference, in digit order, and the
// suit each place shows.
struct DigitPlace {
    const char* card;
    int left;
    int top;
    int suitIndex;
};

const std::array<DigitPlace, 4>& digitPlaces67()
{
    static const std::array<DigitPlace, 4> places = {{
        {"cardks", 100, 150, spades},
        {"cardkh", 200, 150, hearts},
        {"cardkc", 300, 150, clubs},
        {"cardkd", 400, 150, diamonds},
    }};
    return places;
}

// Face shown for a digit in a place of that suit: 0 the joker, 1 the ace, 2..9 the card.
int digitFace67(int digit, int suitIndex)
{
    constexpr int joker = 269;
    if (digit <= 0 || digit > 9)
        return joker;
    return platform::imagecarte(digit == 1 ? 9 : digit - 2, suitIndex);
}

constexpr int dosDeCarte = 279;

const DigitPlace* placeChiffre(const QString& carte)
{
    for (const DigitPlace& place : digitPlaces67())
        if (carte == QLatin1String(place.card))
            return &place;
    return nullptr;
}

void montrerLesQuatre(Cartes& fenetre)
{
    for (const DigitPlace& place : digitPlaces67())
        fenetre.card(QString::fromLatin1(place.card))->setVisible(true);
}

void cacher(Cartes& fenetre, const QString& carte)
{
    const DigitPlace* place = placeChiffre(carte);
    if (!place || !fenetre.onTrickScreen(kTour))
        return;
    platform::ImageControl* image = fenetre.card(carte);
    montrerLesQuatre(fenetre);
    image->setVisible(false);
    fenetre.cardback->setBitmap(dosDeCarte);
    fenetre.cardback->move(image->x(), place->top);
    fenetre.cardback->setVisible(true);
}

void decouvrir(Cartes& fenetre, const QString& carte)
{
    if (carte != QLatin1String("cardback") || !fenetre.onTrickScreen(kTour))
        return;
    fenetre.cardback->setVisible(false);
    montrerLesQuatre(fenetre);
}

void installerCartes67(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.carries = [](const QString& carte) {
        return placeChiffre(carte) != nullptr || carte == QLatin1String("cardback");
    };
    reactions.leftDown = [&fenetre](const QString& carte) { cacher(fenetre, carte); };
    reactions.dblClick = [&fenetre](const QString& carte) { decouvrir(fenetre, carte); };
    addCardReactions(fenetre, kTour, std::move(reactions));
}

} // namespace

void installerTour67(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        const int n = randomDraw(8970, 1030);
        int sommeChiffres = 0;
        for (QChar chiffre : QString::number(n))
            sommeChiffres += chiffre.digitValue();
        const QString difference = QString::number(n - sommeChiffres);
        for (int i = 0; i < 4; ++i) {
            const DigitPlace& place = digitPlaces67()[i];
            platform::ImageControl* roi = fenetre.card(QString::fromLatin1(place.card));
            roi->setBitmap(digitFace67(difference.at(i).digitValue(), place.suitIndex));
            roi->move(place.left, place.top);
            roi->setVisible(true);
        }
    });
    installerCartes67(fenetre);
}

} // namespace cards
