#include "cards/deck.h"
#include "platform/bitmaps.h"
#include <QByteArray>
#include <vector>

namespace cards {

namespace {

const char* const rankLetters[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "a", "j", "q", "k"};
const char suitLetters[4] = {'c', 'd', 'h', 's'};

} // namespace

QString cardName(int rankIndex, int suitIndex)
{
    return QStringLiteral("card") + QLatin1String(rankLetters[rankIndex]) + QLatin1Char(suitLetters[suitIndex]);
}

const char* cardNameLatin1(int rankIndex, int suitIndex)
{
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> all;
        for (int rank = 0; rank < 13; ++rank)
            for (int suit = 0; suit < 4; ++suit)
                all.push_back(cardName(rank, suit).toLatin1());
        return all;
    }();
    return names[std::size_t(rankIndex * 4 + suitIndex)].constData();
}

int cardFace(const QString& card)
{
    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            if (card == cardName(rank, suit))
                return platform::imagecarte(rank, suit);
    return 0;
}

} // namespace cards
