#include "cards/cardentry.h"
#include "cards/cartes.h"
#include "platform/controls.h"
#include <array>

namespace cards {

namespace {

struct KeyValue {
    int code;       // the original key code of the capital letter or of the digit
    const char* value;
};

constexpr std::array<KeyValue, 13> rankKeys = {{
    {'A', "a"}, {'R', "k"}, {'D', "q"}, {'V', "j"},
    {'2', "2"}, {'3', "3"}, {'4', "4"}, {'5', "5"}, {'6', "6"}, {'7', "7"}, {'8', "8"}, {'9', "9"},
    {'0', "10"},
}};

// Suit keys, kept in compteur1 as their letter: Coeur, Pique, Karreau, Trèfle; the value
// is the suit as the card images write it.
constexpr std::array<KeyValue, 4> suitKeys = {{
    {'C', "h"}, {'P', "s"}, {'K', "d"}, {'T', "c"},
}};

constexpr int typedCardsTop = 134;

} // namespace

std::optional<QString> rankOfKey(int code)
{
    for (const KeyValue& t : rankKeys)
        if (t.code == code)
            return QString::fromLatin1(t.value);
    return std::nullopt;
}

QString keyLetter(int code) { return QString(QChar(code)); }

QString chosenSuit(const Cartes& fenetre)
{
    for (const KeyValue& t : suitKeys)
        if (fenetre.compteur1 == keyLetter(t.code))
            return QString::fromLatin1(t.value);
    return {};
}

bool chooseSuit(Cartes& fenetre, int code)
{
    for (const KeyValue& t : suitKeys) {
        if (t.code == code) {
            fenetre.compteur1 = keyLetter(code);
            return true;
        }
    }
    return false;
}

void showTypedCard(Cartes& fenetre, const QString& rank, const QString& suit, int left)
{
    platform::ImageControl* card = fenetre.card(QStringLiteral("card") + rank + suit);
    if (!card)
        return;
    card->move(left, typedCardsTop);
    card->bringToFront();
    card->show();
}

} // namespace cards
