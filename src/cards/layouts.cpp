#include "cards/layouts.h"
#include "app/magneto.h"
#include "platform/bitmaps.h"

namespace cards {

namespace {

const char* const rankLetters[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "a", "j", "q", "k"};
const char suitLetters[4] = {'c', 'd', 'h', 's'};

// Ace to ten as rank indexes, in the order the suit rows lay them.
constexpr int aceToTen[10] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
// Ace to king.
constexpr int aceToKing[13] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
constexpr int clubs = 0, diamonds = 1, hearts = 2, spades = 3;

// The names outlive every layout: one interned copy per card.
const char* name(int rankIndex, int suitIndex)
{
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> all;
        for (int rank = 0; rank < 13; ++rank)
            for (int suit = 0; suit < 4; ++suit)
                all.push_back(cardName(rank, suit).toLatin1());
        return all;
    }();
    return names[rankIndex * 4 + suitIndex].constData();
}

const CardLayout empty;

const CardLayout& pick(const std::vector<CardLayout>& layouts, int layout)
{
    return layout >= 1 && layout <= int(layouts.size()) ? layouts[layout - 1] : empty;
}

} // namespace

QString cardName(int rankIndex, int suitIndex)
{
    return QStringLiteral("card") + QLatin1String(rankLetters[rankIndex]) + QLatin1Char(suitLetters[suitIndex]);
}

int cardFace(const QString& card)
{
    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            if (card == cardName(rank, suit))
                return platform::imagecarte(rank, suit);
    return 0;
}

const CardLayout& deckRows52()
{
    // Steps of 11 to 18 pixels: each card leaves a strip of the one before it showing.
    static const CardLayout layout = {
        {"card3c", 37, 30},
        {"card10d", 54, 30},
        {"card2s", 69, 30},
        {"cardqh", 86, 30},
        {"card5c", 99, 30},
        {"card7h", 114, 30},
        {"cardas", 128, 30},
        {"card9c", 145, 30},
        {"card8d", 160, 30},
        {"cardjs", 173, 30},
        {"card4h", 184, 30},
        {"cardkc", 200, 30},
        {"cardad", 212, 30},
        {"cardqd", 226, 30},
        {"card7c", 238, 30},
        {"card10h", 253, 30},
        {"card4s", 266, 30},
        {"card5d", 281, 30},
        {"cardkh", 295, 30},
        {"card3s", 306, 30},
        {"cardjd", 322, 30},
        {"card9s", 334, 30},
        {"card2h", 348, 30},
        {"card8c", 366, 30},
        {"cardah", 381, 30},
        {"card7s", 394, 30},
        {"card6c", 36, 320},
        {"card8h", 52, 320},
        {"cardks", 65, 320},
        {"card5s", 77, 320},
        {"card6h", 91, 320},
        {"cardqc", 105, 320},
        {"card8s", 117, 320},
        {"card3d", 131, 320},
        {"card7d", 145, 320},
        {"card10s", 159, 320},
        {"cardjh", 173, 320},
        {"card2c", 185, 320},
        {"card9d", 201, 320},
        {"card4c", 214, 320},
        {"card3h", 229, 320},
        {"card10c", 244, 320},
        {"card4d", 259, 320},
        {"card5h", 272, 320},
        {"cardjc", 287, 320},
        {"card9h", 299, 320},
        {"card2d", 314, 320},
        {"cardac", 327, 320},
        {"cardkd", 342, 320},
        {"card6s", 354, 320},
        {"card6d", 367, 320},
        {"cardqs", 380, 320},
    };
    return layout;
}

const CardLayout& deckRows75()
{
    // The deck of N°52 in the same order, lower on the page.
    static const CardLayout layout = {
        {"card3c", 102, 118},
        {"card10d", 119, 118},
        {"card2s", 134, 118},
        {"cardqh", 151, 118},
        {"card5c", 164, 118},
        {"card7h", 179, 118},
        {"cardas", 193, 118},
        {"card9c", 210, 118},
        {"card8d", 225, 118},
        {"cardjs", 238, 118},
        {"card4h", 249, 118},
        {"cardkc", 265, 118},
        {"cardad", 277, 118},
        {"cardqd", 291, 118},
        {"card7c", 303, 118},
        {"card10h", 318, 118},
        {"card4s", 331, 118},
        {"card5d", 346, 118},
        {"cardkh", 360, 118},
        {"card3s", 371, 118},
        {"cardjd", 387, 118},
        {"card9s", 399, 118},
        {"card2h", 413, 118},
        {"card8c", 431, 118},
        {"cardah", 446, 118},
        {"card7s", 459, 118},
        {"card6c", 101, 223},
        {"card8h", 117, 223},
        {"cardks", 130, 223},
        {"card5s", 142, 223},
        {"card6h", 156, 223},
        {"cardqc", 170, 223},
        {"card8s", 182, 223},
        {"card3d", 196, 223},
        {"card7d", 210, 223},
        {"card10s", 224, 223},
        {"cardjh", 238, 223},
        {"card2c", 250, 223},
        {"card9d", 266, 223},
        {"card4c", 279, 223},
        {"card3h", 294, 223},
        {"card10c", 309, 223},
        {"card4d", 324, 223},
        {"card5h", 337, 223},
        {"cardjc", 352, 223},
        {"card9h", 364, 223},
        {"card2d", 379, 223},
        {"cardac", 392, 223},
        {"cardkd", 407, 223},
        {"card6s", 419, 223},
        {"card6d", 432, 223},
        {"cardqs", 445, 223},
    };
    return layout;
}

const CardLayout& deckRows124()
{
    static const CardLayout layout = [] {
        CardLayout all;
        const struct { int suit; int top; } rows[4] = {{clubs, 10}, {diamonds, 80}, {spades, 160}, {hearts, 240}};
        for (const auto& row : rows)
            for (int i = 0; i < 11; ++i)
                all.push_back({name(aceToKing[i], row.suit), 20 + 45 * i, row.top});
        const struct { int rank; int suit; } courts[8] = {{11, clubs}, {12, clubs}, {11, diamonds}, {12, diamonds},
                                                          {11, spades}, {12, spades}, {11, hearts}, {12, hearts}};
        for (int i = 0; i < 8; ++i)
            all.push_back({name(courts[i].rank, courts[i].suit), 20 + 45 * i, 320});
        return all;
    }();
    return layout;
}

const CardLayout& pairs68(int layout)
{
    // Each pair: the back card, then the front card 20 pixels right and 36 lower.
    static const std::vector<CardLayout> layouts = {
        {
            {"cardqs", 10, 20},
            {"card7d", 30, 56},
            {"card10h", 115, 20},
            {"cardas", 135, 56},
            {"cardkd", 220, 20},
            {"card8h", 240, 56},
            {"cardac", 325, 20},
            {"cardjs", 345, 56},
            {"card9h", 430, 20},
            {"card10s", 450, 56},
            {"cardah", 30, 190},
            {"card8c", 50, 226},
            {"cardqc", 135, 190},
            {"cardad", 155, 226},
            {"cardjh", 240, 190},
            {"card10c", 260, 226},
            {"card9d", 345, 190},
            {"cardjc", 365, 226},
            {"card8d", 450, 190},
            {"cardks", 470, 226},
        },
        {
            {"cardkh", 10, 20},
            {"card8c", 30, 56},
            {"card10c", 115, 20},
            {"card10h", 135, 56},
            {"cardkc", 220, 20},
            {"cardad", 240, 56},
            {"card7h", 325, 20},
            {"card7c", 345, 56},
            {"card9h", 430, 20},
            {"cardqh", 450, 56},
            {"cardjs", 30, 190},
            {"cardkd", 50, 226},
            {"card7s", 135, 190},
            {"card10d", 155, 226},
            {"cardas", 240, 190},
            {"cardjd", 260, 226},
            {"cardah", 345, 190},
            {"card7d", 365, 226},
            {"cardqc", 450, 190},
            {"cardjh", 470, 226},
        },
        {
            {"cardjd", 10, 20},
            {"card10d", 30, 56},
            {"cardqd", 115, 20},
            {"cardjs", 135, 56},
            {"card7d", 220, 20},
            {"card8h", 240, 56},
            {"card10s", 325, 20},
            {"cardqh", 345, 56},
            {"cardah", 430, 20},
            {"card7s", 450, 56},
            {"card9c", 30, 190},
            {"cardkh", 50, 226},
            {"card7h", 135, 190},
            {"card8c", 155, 226},
            {"card10h", 240, 190},
            {"card8d", 260, 226},
            {"cardkd", 345, 190},
            {"card9s", 365, 226},
            {"card7c", 450, 190},
            {"cardks", 470, 226},
        },
    };
    return pick(layouts, layout);
}

const CardLayout& grid71(int layout)
{
    static const std::vector<CardLayout> layouts = {
        {
            {"cardqs", 140, 20},
            {"card7d", 240, 20},
            {"card10h", 340, 20},
            {"cardah", 140, 130},
            {"card8c", 240, 130},
            {"cardqc", 340, 130},
            {"cardas", 140, 240},
            {"cardjs", 240, 240},
            {"cardkd", 340, 240},
        },
        {
            {"card7d", 140, 20},
            {"card8s", 240, 20},
            {"card10h", 340, 20},
            {"cardah", 140, 130},
            {"card8c", 240, 130},
            {"cardqh", 340, 130},
            {"cardad", 140, 240},
            {"card10s", 240, 240},
            {"card9c", 340, 240},
        },
        {
            {"card9s", 140, 20},
            {"cardqc", 240, 20},
            {"cardjh", 340, 20},
            {"cardac", 140, 130},
            {"card10d", 240, 130},
            {"cardqs", 340, 130},
            {"cardas", 140, 240},
            {"card7h", 240, 240},
            {"cardjc", 340, 240},
        },
        {
            {"cardkd", 140, 20},
            {"cardah", 240, 20},
            {"card7c", 340, 20},
            {"card8s", 140, 130},
            {"cardjc", 240, 130},
            {"cardas", 340, 130},
            {"cardqd", 140, 240},
            {"card7s", 240, 240},
            {"cardkc", 340, 240},
        },
        {
            {"cardqh", 140, 20},
            {"card8d", 240, 20},
            {"card7s", 340, 20},
            {"cardac", 140, 130},
            {"card10c", 240, 130},
            {"cardjc", 340, 130},
            {"cardks", 140, 240},
            {"card9d", 240, 240},
            {"cardkd", 340, 240},
        },
    };
    return pick(layouts, layout);
}

const std::array<QPoint, 10>& clockPositions86()
{
    static const std::array<QPoint, 10> positions = {
        QPoint(165, 22),
        QPoint(268, 62),
        QPoint(315, 172),
        QPoint(268, 276),
        QPoint(165, 322),
        QPoint(65, 276),
        QPoint(15, 172),
        QPoint(65, 62),
        QPoint(402, 172),
        QPoint(490, 172),
    };
    return positions;
}

const CardLayout& clock86(int layout)
{
    static const std::vector<CardLayout> layouts = {
        {
            {"card10s", 165, 22},
            {"cardkd", 268, 62},
            {"card5h", 315, 172},
            {"card8c", 268, 276},
            {"card4d", 165, 322},
            {"cardas", 65, 276},
            {"cardqc", 15, 172},
            {"cardjh", 65, 62},
            {"card9c", 402, 172},
            {"card3h", 490, 172},
        },
        {
            {"card4h", 165, 22},
            {"cardqs", 268, 62},
            {"card7d", 315, 172},
            {"cardjc", 268, 276},
            {"card2h", 165, 322},
            {"cardad", 65, 276},
            {"cardks", 15, 172},
            {"cardqc", 65, 62},
            {"card8h", 402, 172},
            {"card6s", 490, 172},
        },
        {
            {"cardjd", 165, 22},
            {"card2h", 268, 62},
            {"card9c", 315, 172},
            {"cardqh", 268, 276},
            {"card10d", 165, 322},
            {"card3s", 65, 276},
            {"cardjc", 15, 172},
            {"card7h", 65, 62},
            {"card5d", 402, 172},
            {"card8s", 490, 172},
        },
        {
            {"cardad", 165, 22},
            {"card8c", 268, 62},
            {"cardkh", 315, 172},
            {"card7d", 268, 276},
            {"card10s", 165, 322},
            {"card4c", 65, 276},
            {"card6d", 15, 172},
            {"cardah", 65, 62},
            {"card9s", 402, 172},
            {"card3d", 490, 172},
        },
    };
    return pick(layouts, layout);
}

const CardLayout& suitRows70()
{
    static const CardLayout layout = [] {
        CardLayout all;
        const struct { int suit; int top; } rows[4] = {{spades, 11}, {hearts, 116}, {clubs, 221}, {diamonds, 326}};
        for (const auto& row : rows)
            for (int i = 0; i < 10; ++i)
                all.push_back({name(aceToTen[i], row.suit), 12 + 36 * i, row.top});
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

const CardLayout& square72()
{
    static const CardLayout layout = [] {
        // Ace to eight of spades on the top two rows, of hearts on the bottom two.
        const char* cells[16] = {name(9, spades), name(0, spades), name(1, spades), name(2, spades),
                                 name(3, spades), name(4, spades), name(5, spades), name(6, spades),
                                 name(9, hearts), name(0, hearts), name(1, hearts), name(2, hearts),
                                 name(3, hearts), name(4, hearts), name(5, hearts), name(6, hearts)};
        const bool shownAtStart[16] = {true, false, false, false, false, false, true, false,
                                       false, false, false, true, false, true, false, false};
        CardLayout all;
        for (int i = 0; i < 16; ++i)
            all.push_back({cells[i], 5 + 100 * (i % 4), 4 + 100 * (i / 4), shownAtStart[i]});
        return all;
    }();
    return layout;
}

const CardLayout& rows74()
{
    static const CardLayout layout = [] {
        CardLayout all;
        for (int suit : {spades, clubs})
            for (int i = 0; i < 13; ++i)
                all.push_back({name(aceToKing[i], suit), 150 + 20 * i, suit == spades ? 20 : 180});
        return all;
    }();
    return layout;
}

const CardLayout& grid122()
{
    static const CardLayout layout = {
        {"cardqc", 30, 10},
        {"card7h", 135, 10},
        {"card5s", 240, 10},
        {"cardjd", 345, 10},
        {"card9h", 450, 10},
        {"card3c", 30, 72},
        {"card8s", 135, 72},
        {"cardjh", 240, 72},
        {"card4s", 345, 72},
        {"card2d", 450, 72},
        {"card10d", 30, 134},
        {"card8h", 135, 134},
        {"card2c", 240, 134},
        {"cardkh", 345, 134},
        {"cardas", 450, 134},
        {"card5c", 30, 196},
        {"cardks", 135, 196},
        {"cardqh", 240, 196},
        {"card7c", 345, 196},
        {"card3h", 450, 196},
        {"cardkd", 30, 258},
        {"cardah", 135, 258},
        {"card9s", 240, 258},
        {"card3d", 345, 258},
        {"card6s", 450, 258},
    };
    return layout;
}

const CardLayout& grid122Transposed()
{
    static const CardLayout layout = {
        {"cardqc", 30, 10},
        {"card3c", 135, 10},
        {"card10d", 240, 10},
        {"card5c", 345, 10},
        {"cardkd", 450, 10},
        {"card7h", 30, 72},
        {"card8s", 135, 72},
        {"card8h", 240, 72},
        {"cardks", 345, 72},
        {"cardah", 450, 72},
        {"card5s", 30, 134},
        {"cardjh", 135, 134},
        {"card2c", 240, 134},
        {"cardqh", 345, 134},
        {"card9s", 450, 134},
        {"cardjd", 30, 196},
        {"card4s", 135, 196},
        {"cardkh", 240, 196},
        {"card7c", 345, 196},
        {"card3d", 450, 196},
        {"card9h", 30, 258},
        {"card2d", 135, 258},
        {"cardas", 240, 258},
        {"card3h", 345, 258},
        {"card6s", 450, 258},
    };
    return layout;
}

const CardLayout& courtGrid12()
{
    // The grid the recorded instructions lead the spectator over.
    static const CardLayout layout = [] {
        CardLayout places;
        for (const app::PlaceMagneto& place : app::grilleMagneto())
            places.push_back({place.image, place.coin.x(), place.coin.y()});
        return places;
    }();
    return layout;
}

const CardLayout& fans47()
{
    static const CardLayout layout = {
        {"card10s", 10, 40},
        {"card9d", 15, 76},
        {"card4c", 20, 112},
        {"cardqd", 25, 148},
        {"card7h", 30, 184},
        {"cardkc", 120, 40},
        {"cardah", 125, 76},
        {"cardjs", 130, 112},
        {"card5d", 135, 148},
        {"card7c", 140, 184},
        {"cardkh", 230, 40},
        {"card7s", 235, 76},
        {"card10c", 240, 112},
        {"card2d", 245, 148},
        {"cardas", 250, 184},
        {"card5h", 340, 40},
        {"cardjd", 345, 76},
        {"cardks", 350, 112},
        {"card9h", 355, 148},
        {"card8s", 360, 184},
        {"card3c", 450, 40},
        {"card8d", 455, 76},
        {"cardqh", 460, 112},
        {"card5c", 465, 148},
        {"card6d", 470, 184},
    };
    return layout;
}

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

int digitFace67(int digit, int suitIndex)
{
    constexpr int joker = 269;
    if (digit <= 0 || digit > 9)
        return joker;
    return platform::imagecarte(digit == 1 ? 9 : digit - 2, suitIndex);
}

const CardLayout& dealPlaces133()
{
    static const CardLayout layout = {
        {"cardah", 0, 140},
        {"card2h", 100, 140},
        {"card3h", 200, 140},
        {"card4h", 300, 140},
        {"card5h", 400, 140},
        {"card6h", 500, 140},
    };
    return layout;
}

} // namespace cards
