// The numbered bitmaps: sizes, card faces by rank and suit, and the pixel-exact variants.
#include "art/bitmapart.h"
#include "platform/bitmaps.h"
#include "support/pixels.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <vector>

using platform::bitmap;
using platform::bitmapSize;
using platform::hasBitmap;
using platform::imagecarte;

namespace {

using testsupport::countPixels;

struct Listed {
    int number;
    int width;
    int height;
};

// Every number whose size the bitmap list gives. The two of spades and the king of clubs
// are one pixel narrower and one pixel shorter than the other faces.
constexpr Listed listedSizes[] = {
    {101, 220, 280}, {103, 90, 90}, {104, 220, 280}, {105, 90, 90}, {106, 220, 280}, {107, 220, 280},
    {108, 220, 280}, {109, 220, 280}, {110, 141, 219}, {111, 141, 219}, {112, 141, 219},
    {113, 141, 219}, {114, 141, 219}, {115, 339, 168}, {117, 417, 410}, {118, 17, 17}, {119, 17, 17},
    {120, 17, 17}, {121, 17, 17}, {123, 27, 27}, {124, 27, 27}, {125, 27, 27}, {126, 27, 27},
    {128, 27, 27}, {129, 27, 27}, {130, 27, 27}, {131, 27, 27}, {132, 27, 27}, {133, 27, 27},
    {134, 27, 27}, {135, 76, 32}, {136, 76, 32}, {140, 33, 28}, {141, 33, 28}, {142, 33, 28},
    {143, 33, 28}, {144, 27, 27}, {146, 76, 32}, {147, 76, 32}, {150, 27, 27}, {151, 27, 27},
    {152, 27, 27}, {153, 27, 27}, {154, 27, 27}, {155, 27, 27}, {156, 27, 27}, {157, 27, 27},
    {158, 93, 93}, {159, 93, 93}, {161, 27, 27}, {162, 27, 27}, {169, 220, 280}, {170, 83, 105},
    {200, 76, 32}, {201, 76, 32}, {202, 76, 32}, {203, 76, 32}, {204, 76, 32}, {206, 76, 32},
    {207, 76, 32}, {208, 76, 32}, {209, 76, 32}, {210, 76, 32}, {211, 76, 32}, {212, 53, 55},
    {213, 55, 53}, {214, 53, 55}, {215, 55, 53}, {216, 625, 176}, {217, 71, 96}, {218, 71, 96},
    {219, 71, 96}, {220, 70, 96}, {221, 71, 96}, {222, 71, 96}, {223, 71, 96}, {224, 71, 96},
    {225, 71, 96}, {226, 71, 96}, {227, 71, 96}, {228, 71, 96}, {229, 71, 96}, {230, 71, 96},
    {231, 71, 96}, {232, 71, 96}, {233, 71, 96}, {234, 71, 96}, {235, 71, 96}, {236, 71, 96},
    {237, 71, 96}, {238, 71, 96}, {239, 71, 96}, {240, 71, 96}, {241, 71, 96}, {242, 71, 96},
    {243, 71, 96}, {244, 71, 96}, {245, 71, 96}, {246, 71, 96}, {247, 71, 96}, {248, 71, 96},
    {249, 71, 96}, {250, 71, 96}, {251, 71, 96}, {252, 71, 96}, {253, 71, 96}, {254, 71, 96},
    {255, 71, 96}, {256, 71, 96}, {257, 71, 96}, {258, 71, 96}, {259, 71, 96}, {260, 71, 96},
    {261, 71, 96}, {262, 71, 96}, {263, 71, 96}, {264, 71, 96}, {265, 71, 95}, {266, 71, 96},
    {267, 71, 96}, {268, 71, 96}, {269, 71, 96}, {270, 71, 96}, {271, 71, 96}, {272, 71, 96},
    {273, 71, 96}, {274, 71, 96}, {275, 71, 96}, {276, 71, 96}, {277, 71, 96}, {278, 71, 96},
    {279, 71, 96}, {281, 244, 120}, {282, 109, 193}, {283, 255, 134}, {284, 181, 183}, {285, 180, 181},
    {286, 443, 96}, {287, 443, 96}, {288, 524, 150}, {290, 245, 243}, {294, 214, 122}, {295, 298, 158},
    {296, 300, 400}, {297, 187, 187}, {298, 247, 183}, {299, 247, 243}, {300, 236, 235},
    {301, 248, 242}, {303, 234, 236}, {304, 320, 162}, {305, 414, 287}, {306, 410, 232},
    {307, 150, 203}, {308, 300, 50}, {309, 319, 95}, {310, 264, 181}, {311, 264, 181}, {312, 264, 181},
    {313, 463, 205}, {314, 146, 124}, {315, 54, 27}, {316, 329, 201}, {318, 271, 220}, {319, 361, 230},
    {320, 174, 131}, {321, 237, 54}, {322, 277, 49}, {323, 306, 137}, {325, 296, 165}, {326, 296, 247},
    {327, 387, 317}, {329, 384, 107}, {330, 384, 173}, {339, 330, 327}, {340, 355, 180},
    {341, 139, 121}, {342, 104, 46}, {343, 78, 42}, {344, 450, 60}, {345, 208, 202}, {347, 417, 83},
    {348, 449, 99}, {349, 427, 77}, {350, 434, 138}, {351, 60, 450}, {352, 160, 160}, {353, 172, 130},
    {354, 71, 96}, {355, 71, 96}, {356, 71, 96}, {357, 71, 96}, {358, 71, 96}, {359, 71, 96},
    {360, 71, 96}, {361, 71, 96}, {362, 71, 96}, {363, 71, 96}, {364, 71, 96}, {365, 71, 96},
    {366, 71, 96}, {367, 71, 96}, {368, 71, 96}, {369, 71, 96}, {370, 71, 96}, {371, 71, 96},
    {372, 300, 400}, {373, 211, 215}, {374, 450, 60}, {375, 596, 140}, {376, 165, 235},
    {377, 165, 235}, {378, 165, 235}, {379, 165, 235}, {380, 165, 235}, {381, 511, 170},
    {383, 139, 64}, {384, 157, 65}, {385, 331, 331}, {386, 331, 331}, {387, 331, 331}, {388, 331, 331},
    {389, 331, 331}, {390, 331, 331}, {391, 331, 331}, {392, 331, 331}, {393, 331, 331},
    {394, 331, 331}, {395, 331, 331}, {396, 331, 331}, {397, 150, 158}, {398, 200, 412},
    {399, 277, 240}, {400, 275, 247}, {401, 80, 202}, {402, 370, 50}, {403, 394, 56}, {404, 600, 70},
    {405, 313, 105}, {406, 156, 102}, {407, 450, 60}, {408, 60, 450}, {411, 184, 176}, {412, 195, 142},
    {414, 149, 166}, {415, 250, 400}, {416, 250, 400}, {417, 194, 143}, {418, 450, 100},
    {419, 261, 148}, {420, 218, 218}, {421, 62, 48}, {422, 550, 35}, {423, 102, 102}, {424, 156, 272},
    {425, 71, 96}, {426, 71, 96}, {427, 71, 96}, {428, 71, 96}, {429, 71, 96}, {430, 71, 96},
    {431, 71, 96}, {432, 335, 66}, {433, 80, 229}, {434, 60, 60}, {435, 60, 60}, {436, 397, 88},
    {437, 411, 99}, {438, 127, 56}, {439, 433, 284}, {440, 271, 72}, {441, 109, 126}, {446, 306, 74},
    {447, 474, 100}, {448, 188, 74}, {449, 193, 137}, {451, 170, 108}, {452, 150, 79}, {453, 150, 80},
    {454, 583, 52}, {455, 225, 47}, {456, 142, 78}, {457, 197, 85}, {458, 256, 69}, {459, 257, 68},
    {460, 174, 239}, {461, 83, 153}, {462, 259, 122}, {464, 126, 53}, {465, 215, 196}, {467, 214, 196},
    {468, 214, 196}, {471, 209, 160}, {472, 247, 107}, {473, 313, 37}, {474, 140, 35}, {475, 50, 153},
    {477, 319, 95}, {478, 266, 152}, {479, 90, 89}, {480, 93, 47}, {481, 185, 106}, {482, 324, 174},
    {483, 536, 132}, {484, 198, 64}, {485, 63, 328}, {486, 277, 94}, {487, 26, 23}, {488, 144, 192},
    {489, 144, 192}, {490, 28, 30}, {491, 28, 30}, {492, 184, 99}, {494, 319, 95}, {495, 477, 104},
    {496, 551, 43}, {497, 133, 131}, {498, 145, 149}, {499, 401, 104}, {500, 27, 27}, {501, 27, 27},
    {502, 27, 27}, {503, 27, 27}, {504, 27, 27}, {505, 27, 27}, {506, 27, 27}, {507, 27, 27},
    {508, 27, 27}, {509, 215, 101}, {510, 91, 21}, {511, 91, 21}, {512, 135, 90}, {513, 135, 90},
    {514, 135, 90}, {515, 135, 90}, {516, 135, 90}, {517, 135, 90}, {518, 135, 90}, {519, 135, 90},
    {520, 135, 90}, {521, 135, 90}, {522, 135, 90}, {523, 135, 90}, {524, 135, 90}, {525, 135, 90},
    {526, 135, 90}, {527, 135, 90}, {528, 135, 90}, {529, 135, 90}, {530, 215, 142},
};

// Numbers the list names without a size: they carry their own picture all the same.
constexpr int listedWithoutSize[] = {102, 331, 332, 333, 334, 335, 336, 337, 338, 413,
                                     442, 443, 444, 445, 463, 466, 469, 470};

bool isRed(QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }
bool isBlack(QColor c) { return c.alpha() > 200 && c.red() < 70 && c.green() < 70 && c.blue() < 70; }
bool isFigureColour(QColor c)
{
    // Blue or yellow: colours only the court cards' figures carry.
    const bool blue = c.blue() > 120 && c.red() < 100;
    const bool yellow = c.red() > 180 && c.green() > 150 && c.blue() < 90;
    return c.alpha() > 200 && (blue || yellow);
}

// The pixels where two pictures of one size differ.
std::set<std::pair<int, int>> differences(const QImage& a, const QImage& b)
{
    std::set<std::pair<int, int>> found;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            if (left.pixel(x, y) != right.pixel(x, y))
                found.insert({x, y});
    return found;
}

const char* const suitNames[] = {"clubs", "diamonds", "hearts", "spades"};

} // namespace

TEST(BitmapStore, EveryListedNumberLoadsAtItsListedSize)
{
    for (const Listed& listed : listedSizes) {
        SCOPED_TRACE(listed.number);
        const QImage image = bitmap(listed.number);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(listed.width, listed.height));
        EXPECT_EQ(bitmapSize(listed.number), QSize(listed.width, listed.height));
    }
}

TEST(BitmapStore, EveryNumberOfTheRangeLoadsAndOnlyUnlistedOnesArePlaceholders)
{
    std::set<int> listed(std::begin(listedWithoutSize), std::end(listedWithoutSize));
    for (const Listed& l : listedSizes)
        listed.insert(l.number);
    const QImage placeholder = bitmap(116); // not in the list
    int placeholders = 0;
    for (int n = 101; n <= 530; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(hasBitmap(n));
        const QImage image = bitmap(n);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), bitmapSize(n));
        const bool isPlaceholder = image == placeholder;
        EXPECT_EQ(isPlaceholder, !listed.contains(n));
        placeholders += isPlaceholder ? 1 : 0;
    }
    EXPECT_EQ(placeholders, 430 - int(listed.size()));
    EXPECT_EQ(platform::placeholderBitmapCount(), placeholders);
}

// The share of pixels of two pictures of one size whose colour differs by more than a few
// levels in any channel; 1 when the sizes differ.
double shareDiffering(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int largest = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            differing += largest > 8 ? 1 : 0;
        }
    return double(differing) / (a.width() * a.height());
}

// The store keeps a picture something shows, shares it rather than drawing it twice, and
// drops pictures nothing shows beyond its budget; a dropped one comes back identical.
TEST(BitmapStore, KeepsWhatIsShownAndDrawsADroppedPictureAgainIdentically)
{
    const QImage shown = bitmap(216);   // held, as a window's control holds what it shows
    // Every picture of the range, each let go at once (a deep copy does not hold the
    // store's): far more than the budget.
    std::map<int, std::pair<QImage, qint64>> first;
    qsizetype drawn = 0;
    for (int n = 101; n <= 530; ++n) {
        const QImage image = bitmap(n);
        drawn += image.sizeInBytes();
        first[n] = {image.copy(), image.cacheKey()};
    }
    ASSERT_GT(drawn, 2 * platform::unshownPictureBudget);

    int drawnAgain = 0;
    for (const auto& [n, kept] : first) {
        SCOPED_TRACE(n);
        const QImage again = bitmap(n);
        // Text drawn again may take its glyphs from Qt's glyph cache rather than from their
        // outlines, which moves a few antialiased edge pixels by some levels: no more.
        EXPECT_LE(shareDiffering(again, kept.first), 0.01);
        EXPECT_EQ(again.format(), kept.first.format());
        drawnAgain += again.cacheKey() != kept.second ? 1 : 0;
        // Asked twice in a row, one picture.
        EXPECT_EQ(bitmap(n).cacheKey(), again.cacheKey());
    }
    EXPECT_GT(drawnAgain, 0);
    EXPECT_EQ(bitmap(216).cacheKey(), shown.cacheKey());
    // The frame's pictures lie in place in the program: dropping them would free nothing.
    for (int n : {101, 103, 110, 115, 117, 135})
        EXPECT_EQ(bitmap(n).cacheKey(), first[n].second) << n;
}

TEST(BitmapStore, NumbersOutsideTheRangeGiveNothing)
{
    for (int n : {0, -5, 100, 531, 9999}) {
        EXPECT_FALSE(hasBitmap(n)) << n;
        EXPECT_TRUE(bitmap(n).isNull()) << n;
        EXPECT_FALSE(bitmapSize(n).isValid()) << n;
    }
}

TEST(CardFaces, ImagecarteGivesTheFaceOfThatSuitInItsIndexColour)
{
    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 4; ++suit) {
            SCOPED_TRACE(testing::Message() << "rank index " << rank << " of " << suitNames[suit]);
            const QImage face = bitmap(imagecarte(rank, suit));
            const QRect indexCorner(2, 2, 8, 22);
            const int red = countPixels(face, indexCorner, isRed);
            const int black = countPixels(face, indexCorner, isBlack);
            if (suit == 1 || suit == 2) {
                EXPECT_GT(red, 12);
                EXPECT_LT(black, red / 4);
            } else {
                EXPECT_GT(black, 12);
                EXPECT_LT(red, black / 4);
            }
        }
}

TEST(CardFaces, RankIndexRunsTwoToTenThenAceJackQueenKing)
{
    for (int suit = 0; suit < 4; ++suit) {
        SCOPED_TRACE(suitNames[suit]);
        bool (*ink)(QColor) = suit == 1 || suit == 2 ? isRed : isBlack;
        const QRect middle(11, 4, 49, 88); // between the corner indices
        // Number cards: each rank shows more pips, so more ink in the middle, than the one before.
        int previous = 0;
        for (int rank = 0; rank <= 8; ++rank) {
            const int area = countPixels(bitmap(imagecarte(rank, suit)), middle, ink);
            EXPECT_GT(area, previous) << "rank index " << rank;
            previous = area;
        }
        // The ace has one pip, less ink than the two's pair of pips plus the three's.
        EXPECT_LT(countPixels(bitmap(imagecarte(9, suit)), middle, ink), previous);
        // Only the jack, queen and king carry a figure in blue and yellow.
        for (int rank = 0; rank <= 9; ++rank)
            EXPECT_LT(countPixels(bitmap(imagecarte(rank, suit)), middle, isFigureColour), 10) << "rank index " << rank;
        for (int rank = 10; rank <= 12; ++rank)
            EXPECT_GT(countPixels(bitmap(imagecarte(rank, suit)), middle, isFigureColour), 100) << "rank index " << rank;
    }
}

TEST(CardFaces, AllFacesJokerAndBackAreDistinctPictures)
{
    std::vector<QImage> seen;
    for (int n = 217; n <= 269; ++n)
        seen.push_back(bitmap(n));
    seen.push_back(bitmap(279));
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_NE(seen[i], seen[j]) << i << " " << j;
    // The back is a pattern, not a white face.
    const QImage back = bitmap(279);
    EXPECT_LT(countPixels(back, QRect(10, 10, 51, 76), [](QColor c) { return c.lightness() > 235; }), 51 * 76 / 2);
}

TEST(CardFaces, BlurredCourtCardsKeepTheColoursButNotTheIndex)
{
    const std::pair<int, int> blurred[] = {{270, 258}, {271, 259}, {272, 260}, {273, 265}, {274, 267},
                                           {275, 268}, {276, 262}, {277, 263}, {278, 264}};
    for (auto [number, faceNumber] : blurred) {
        SCOPED_TRACE(number);
        const QImage image = bitmap(number);
        const QImage face = bitmap(faceNumber);
        // Mostly moved pixels, yet the same mix of colours: figure colours remain.
        EXPECT_GT(differences(image, face.scaled(image.size())).size(), size_t(image.width() * image.height() / 3));
        EXPECT_GT(countPixels(image, image.rect(), isFigureColour), countPixels(face, face.rect(), isFigureColour) / 2);
        // Drawn the same way every time.
        EXPECT_EQ(bitmap(number), image);
    }
}

// The program shows the pictures the build drew from the deck and the frame's, and the
// windows' icon; they must be what the recipes draw now, to the pixel, and cover every
// picture that shows a card. The frame's and the icon are used where the program carries
// them, neither decoded nor copied; a picture painted into leaves the carried one as it was.
TEST(CardFaces, PicturesStoredAtBuildTimeAreTheRecipesOwnDrawing)
{
    const QByteArrayView file = art::storedPictureFile();
    ASSERT_GT(file.size(), 0);
    // The file's own offsets are multiples of 16 from its start; so must its start be.
    EXPECT_EQ(reinterpret_cast<quintptr>(file.data()) % 16, 0u);
    const std::map<int, QImage> drawn = art::builtPictures();
    const std::set<int> frame = {101, 102, 103, 110, 115, 117, 135, 216, 500};
    for (int n : frame)
        EXPECT_TRUE(drawn.count(n)) << n;
    for (int n = 217; n <= 279; ++n)
        EXPECT_TRUE(drawn.count(n)) << n;
    auto inFile = [&file](const QImage& image) {
        const auto bits = reinterpret_cast<quintptr>(image.constBits());
        const auto start = reinterpret_cast<quintptr>(file.data());
        return bits >= start && bits - start < quintptr(file.size());
    };
    for (const auto& [number, image] : drawn) {
        SCOPED_TRACE(number);
        const QImage stored = art::pictureIn(file, number);
        ASSERT_FALSE(stored.isNull());
        EXPECT_EQ(stored.format(), image.format());
        EXPECT_EQ(stored, image);
        EXPECT_EQ(bitmap(number), image);
        if (frame.contains(number)) {
            EXPECT_TRUE(inFile(stored));
        }
        if (number >= 217 && number <= 279) {
            EXPECT_FALSE(inFile(stored));
        }
    }
    for (int side : art::windowIconSides) {
        SCOPED_TRACE(side);
        const QImage stored = art::iconIn(file, side);
        EXPECT_TRUE(inFile(stored));
        EXPECT_EQ(stored, art::programIcon(side));
    }
    QImage painted = bitmap(101);
    QPainter(&painted).fillRect(painted.rect(), Qt::red);
    EXPECT_EQ(art::pictureIn(file, 101), drawn.at(101));
    EXPECT_EQ(bitmap(101), drawn.at(101));
}

// The file's layout, which the cases below damage: the count of entries, then entries of six
// 32-bit fields (content, key, width, height, offset, length), then the data.
struct FileEntry {
    quint32 content;
    qint32 key;
    quint32 width;
    quint32 height;
    quint32 offset;
    quint32 length;
};

FileEntry* entryOf(std::vector<char>& file, int key)
{
    quint32 count;
    std::memcpy(&count, file.data(), sizeof count);
    for (quint32 i = 0; i < count; ++i) {
        auto* entry = reinterpret_cast<FileEntry*>(file.data() + sizeof count + i * sizeof(FileEntry));
        if (entry->key == key)
            return entry;
    }
    return nullptr;
}

// A short or damaged file gives null pictures, never a read past its end (the sanitizer
// watches the reads: each case is a buffer of exactly the file's size); what it holds intact
// it still gives. A file that does not lie 4-byte aligned gives its pixels through a copy.
TEST(CardFaces, ShortOrDamagedPictureFileGivesNullPictures)
{
    const QByteArrayView intact = art::storedPictureFile();
    ASSERT_GT(intact.size(), 0);
    std::vector<char> whole(intact.begin(), intact.end());
    const FileEntry frame = *entryOf(whole, 101);
    const FileEntry card = *entryOf(whole, 217);
    const qsizetype endOfIndex = frame.offset < card.offset ? frame.offset : card.offset;

    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> damage;
        std::vector<int> nullPictures;      // besides: every picture null or intact
    };
    auto cut = [](qsizetype size) { return [size](std::vector<char>& f) { f.resize(size); }; };
    auto set = [](int key, quint32 FileEntry::*field, quint32 value) {
        return [=](std::vector<char>& f) { entryOf(f, key)->*field = value; };
    };
    const Case cases[] = {
        {"empty", cut(0), {101, 217}},
        {"shorter than its count", cut(3), {101, 217}},
        {"cut inside the index", cut(endOfIndex / 2), {101, 217}},
        {"cut inside a frame picture", cut(frame.offset + frame.length - 1), {101}},
        {"cut inside a card picture", cut(card.offset + card.length / 2), {217}},
        {"count beyond the file", [](std::vector<char>& f) { std::memset(f.data(), 0xff, 4); }, {101, 217}},
        {"offset beyond the end", set(101, &FileEntry::offset, 0xfffffff0u), {101}},
        {"length beyond the end", set(101, &FileEntry::length, 0xffffffffu), {101}},
        {"width not the length's", set(101, &FileEntry::width, frame.width + 1), {101}},
        {"no width", set(101, &FileEntry::width, 0), {101}},
        {"huge sides", [&](std::vector<char>& f) { entryOf(f, 101)->width = 0x80000000u;
                                                  entryOf(f, 101)->height = 0x80000000u; }, {101}},
        {"unknown content", set(101, &FileEntry::content, 99), {101}},
        {"card picture not a PNG file",
         [&](std::vector<char>& f) { std::memset(f.data() + card.offset, 0x5a, card.length); }, {217}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> damaged = whole;
        c.damage(damaged);
        damaged.shrink_to_fit();
        const QByteArrayView file(damaged.data(), qsizetype(damaged.size()));
        for (int n : c.nullPictures)
            EXPECT_TRUE(art::pictureIn(file, n).isNull()) << n;
        for (int n : {101, 102, 110, 117, 216, 217, 279, 300}) {
            if (const QImage picture = art::pictureIn(file, n); !picture.isNull()) {
                EXPECT_EQ(picture, art::pictureIn(intact, n)) << n;
            }
        }
        for (int side : art::windowIconSides) {
            if (const QImage icon = art::iconIn(file, side); !icon.isNull()) {
                EXPECT_EQ(icon, art::iconIn(intact, side)) << side;
            }
        }
    }

    std::vector<char> shifted(whole.size() + 1);
    std::copy(whole.begin(), whole.end(), shifted.begin() + 1);
    const QByteArrayView unaligned(shifted.data() + 1, qsizetype(whole.size()));
    const QImage copied = art::pictureIn(unaligned, 101);
    EXPECT_EQ(copied, art::pictureIn(intact, 101));
    EXPECT_EQ(reinterpret_cast<quintptr>(copied.constBits()) % 4, 0u);
    EXPECT_EQ(art::iconIn(unaligned, 32), art::iconIn(intact, 32));
}

TEST(DerivedBitmaps, CueResultIconsAreTheCueIconWithOneBlackPixel)
{
    struct Mark {
        int number;
        int x;
        int y;
        bool (*bar)(QColor);
    };
    auto green = [](QColor c) { return c.green() > 150 && c.red() < 80; };
    auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 180 && c.blue() < 80; };
    auto red = [](QColor c) { return c.red() > 200 && c.green() < 60; };
    const Mark marks[] = {{500, 7, 5, green},   {501, 14, 3, yellow},  {502, 23, 4, red},
                          {503, 6, 13, green},  {504, 14, 13, yellow}, {505, 23, 13, red},
                          {506, 6, 22, green},  {507, 14, 24, yellow}, {508, 23, 23, red}};
    const QImage cue = bitmap(130);
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.number);
        EXPECT_TRUE(mark.bar(cue.pixelColor(mark.x, mark.y))) << "the mark must sit on its bar";
        const QImage marked = bitmap(mark.number);
        EXPECT_EQ(differences(cue, marked), (std::set<std::pair<int, int>>{{mark.x, mark.y}}));
        EXPECT_EQ(marked.pixelColor(mark.x, mark.y), QColor(Qt::black));
    }
    // Every cue picture can be told apart from every other.
    for (int a = 499 + 1; a <= 508; ++a)
        for (int b = a + 1; b <= 508; ++b)
            EXPECT_NE(bitmap(a), bitmap(b));
}

TEST(DerivedBitmaps, MarkedHatIsThePlainHatWithTwoDarkPixelsInItsLining)
{
    const QImage plain = bitmap(112);
    const QImage marked = bitmap(114);
    EXPECT_EQ(differences(plain, marked), (std::set<std::pair<int, int>>{{71, 111}, {72, 111}}));
    for (int x : {71, 72}) {
        EXPECT_TRUE(isRed(plain.pixelColor(x, 111))) << "lining at " << x;
        EXPECT_LT(marked.pixelColor(x, 111).lightness(), 40) << x;
    }
}

TEST(DerivedBitmaps, PhotographNegativesAreTheGreyPiecesInverted)
{
    for (int piece = 0; piece < 9; ++piece) {
        SCOPED_TRACE(512 + piece);
        const QImage positive = bitmap(512 + piece).convertToFormat(QImage::Format_ARGB32);
        const QImage negative = bitmap(521 + piece).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < positive.height(); y += 3)
            for (int x = 0; x < positive.width(); x += 3) {
                const QColor p = positive.pixelColor(x, y), n = negative.pixelColor(x, y);
                ASSERT_EQ(p.red(), p.green());
                ASSERT_EQ(p.red(), p.blue());
                ASSERT_EQ(n.red(), 255 - p.red());
            }
    }
    // The nine pieces are nine different parts of the photograph.
    for (int a = 512; a <= 520; ++a)
        for (int b = a + 1; b <= 520; ++b)
            EXPECT_NE(bitmap(a), bitmap(b));
}

TEST(DerivedBitmaps, EightOfHeartsIsTheSevenWithItsLowerMiddlePip)
{
    const QImage seven = bitmap(488);
    const QImage eight = bitmap(489);
    const auto changed = differences(seven, eight);
    ASSERT_FALSE(changed.empty());
    // Only the lower middle of the card changes, where the sliding pip (28 x 30) lands.
    for (auto [x, y] : changed) {
        EXPECT_NEAR(x, 72, 15);
        EXPECT_NEAR(y, 128, 16);
    }
    EXPECT_GT(countPixels(eight, QRect(58, 113, 28, 30), isRed), 200);
    EXPECT_EQ(countPixels(seven, QRect(58, 113, 28, 30), isRed), 0);
}

TEST(DerivedBitmaps, LaunchersTurnTheDieAndTheLetterTilesBlur)
{
    EXPECT_EQ(bitmap(213), bitmap(212).transformed(QTransform().rotate(90)));
    EXPECT_EQ(bitmap(214), bitmap(212));
    EXPECT_EQ(bitmap(215), bitmap(213));
    for (int tile = 354; tile <= 370; tile += 2) {
        SCOPED_TRACE(tile);
        EXPECT_GT(differences(bitmap(tile), bitmap(tile + 1)).size(), size_t(71 * 96 / 4));
    }
}

// Where a column of the picture enters a run of the colour, top to bottom.
std::vector<int> runsDown(const QImage& image, int x, const std::function<bool(QColor)>& inRun)
{
    std::vector<int> starts;
    bool in = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool now = inRun(image.pixelColor(x, y));
        if (now && !in)
            starts.push_back(y);
        in = now;
    }
    return starts;
}

TEST(DrawnBitmaps, TheDiceStackOfTrick106ShowsThreeWholeDice)
{
    const QImage stack = platform::bitmap(461);
    ASSERT_EQ(stack.size(), QSize(83, 153));
    const auto green = [](QColor c) { return c.green() > 120 && c.red() < 100 && c.blue() < 120; };
    // Down the left edge of the dice (clear of their points): three dice, the top one whole.
    const std::vector<int> dice = runsDown(stack, stack.width() / 2 - 20, green);
    ASSERT_EQ(dice.size(), 3u);
    EXPECT_GT(dice.front(), 0) << "the top die starts inside the picture";
}

TEST(DrawnBitmaps, ThePyramidOfTrick133IsWideEnoughForTheSixCardsOfItsExample)
{
    const QImage pyramid = platform::bitmap(509);
    // The bottom row of six boxes spans the picture from edge to edge.
    int edge = 0;
    for (int y = 0; y < pyramid.height(); ++y)
        for (int x = 0; x < 8; ++x)
            edge += pyramid.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_GT(edge, 10);
    const auto box = [](QColor c) { return c == QColor(220, 235, 255) || c == QColor(255, 220, 120); };
    EXPECT_EQ(runsDown(pyramid, 3 + 6, box).size(), 1u) << "only the bottom row reaches the left edge";
}

TEST(DrawnBitmaps, TheDiceOfTheDiceWindowArePicturedBlackWithColouredPoints)
{
    const auto count = [](const QImage& image, const QRect& area, const std::function<bool(QColor)>& is) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += is(image.pixelColor(x, y));
        return n;
    };
    const auto black = [](QColor c) { return c == QColor(Qt::black); };
    const auto white = [](QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; };
    const auto blue = [](QColor c) { return c == QColor(0, 0, 255); };
    const auto yellow = [](QColor c) { return c == QColor(255, 255, 0); };

    // N°28's screen: the three dice above their launchers.
    const QImage screen = platform::bitmap(313);
    for (int i = 0; i < 3; ++i) {
        const QRect die(40 + 145 * i, 20, 104, 104);
        EXPECT_GT(count(screen, die, black), die.width() * die.height() / 2) << "die " << i + 1;
        EXPECT_EQ(count(screen, die, white), 0) << "die " << i + 1;
    }
    EXPECT_GT(count(screen, screen.rect(), blue), 20);
    EXPECT_GT(count(screen, screen.rect(), yellow), 20);

    // N°79's six rounds, one die of each colour in each.
    const QImage rounds = platform::bitmap(424);
    EXPECT_GT(count(rounds, rounds.rect(), black), rounds.width() * rounds.height() / 5);
    EXPECT_GT(count(rounds, rounds.rect(), blue), 20);
    EXPECT_GT(count(rounds, rounds.rect(), yellow), 20);
}

TEST(DrawnBitmaps, TheTrickKeyOfTrick31IsPaleGreenAsOnThePage)
{
    const QImage key = platform::bitmap(315);
    EXPECT_EQ(key.pixelColor(4, key.height() / 2), QColor(192, 254, 203));
}

TEST(FrameBitmaps, LitButtonsDifferFromTheirNormalFaces)
{
    const std::pair<int, int> pairs[] = {{135, 136}, {146, 147}, {140, 141}, {142, 143}, {154, 155}, {156, 157},
                                         {123, 124}, {125, 126}, {128, 129}, {131, 132}, {133, 134}, {150, 151},
                                         {152, 153}, {200, 201}, {202, 203}, {206, 207}, {208, 209}, {210, 211},
                                         {159, 158}, {118, 119}, {120, 121}, {510, 511}, {161, 162}};
    for (auto [normal, lit] : pairs) {
        EXPECT_EQ(bitmap(normal).size(), bitmap(lit).size()) << normal;
        EXPECT_GT(differences(bitmap(normal), bitmap(lit)).size(), size_t(20)) << normal;
    }
    // Top-panel buttons each name their own target.
    std::set<QByteArray> distinct;
    for (int n : {200, 202, 204, 206, 208, 210})
        distinct.insert(QByteArray(reinterpret_cast<const char*>(bitmap(n).constBits()), bitmap(n).sizeInBytes()));
    EXPECT_EQ(distinct.size(), 6u);
}

// The program's icon is one picture: the windows show it and the desktop's menu shows it,
// round on a clear ground at every size the icon theme asks for.
TEST(ProgramIcon, IsTheWindowIconRoundOnAClearGround)
{
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = art::programIcon(side).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(side, side));
        for (QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << side;
        EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255) << side;
    }
    for (int side : {16, 32, 48, 64})
        EXPECT_EQ(platform::icon(102).pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32),
                  art::programIcon(side).convertToFormat(QImage::Format_ARGB32)) << side;
}

TEST(IconsAndPointers, AreKeptApartFromTheBitmapsOfTheSameNumbers)
{
    EXPECT_FALSE(platform::icon(102).isNull());
    const QPixmap hat = platform::pointer(101).pixmap();
    const QPixmap question = platform::pointer(114).pixmap();
    const QPixmap invisible = platform::pointer(115).pixmap();
    ASSERT_FALSE(hat.isNull());
    ASSERT_FALSE(question.isNull());
    ASSERT_FALSE(invisible.isNull());
    EXPECT_NE(hat.size(), bitmapSize(101));
    EXPECT_NE(question.size(), bitmapSize(114));
    const QImage clear = invisible.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(countPixels(clear, clear.rect(), [](QColor c) { return c.alpha() != 0; }), 0);
    const QImage visible = question.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_GT(countPixels(visible, visible.rect(), [](QColor c) { return c.alpha() == 255; }), 100);
}
