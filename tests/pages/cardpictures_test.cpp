// The pictures of the card pages show what their pages teach and what the tricks do: the
// aces as N°57 sets them in the deck, the cards N°71's accomplice's deck back stands for,
// the cards N°132's prediction turns into, each within the page.
#include "cards/cartes.h"
#include "cards/tours/tour71.h"
#include "platform/bitmaps.h"
#include "pagefixture.h"
#include "support/pagewindowtest.h"
#include <QHash>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CardPicturesTest : public testsupport::PageWindowTest<cards::Cartes, app::WindowId::Cartes> {};

constexpr QSize kPage(626, 430);
constexpr int aceOfClubs = 253, aceOfDiamonds = 254, aceOfHearts = 255, aceOfSpades = 256, jackOfHearts = 259,
              kingOfDiamonds = 266, nineOfHearts = 247, joker = 269, cardBack = 279;

// Every place where a card shows in a picture: the top-left corners at which the left strip
// of the card, inside its outline, is exactly the picture's pixels. In a spread only that
// strip of each card shows.
std::vector<QPoint> placesOf(const QImage& picture, int face, int strip)
{
    const QImage card = platform::bitmap(face).convertToFormat(QImage::Format_ARGB32);
    const QImage seen = picture.convertToFormat(QImage::Format_ARGB32);
    const QRect inside(3, 3, strip - 6, card.height() - 6);
    std::vector<QPoint> places;
    for (int y = 0; y + card.height() <= seen.height(); ++y)
        for (int x = 0; x + card.width() <= seen.width(); ++x) {
            bool same = true;
            for (int v = inside.top(); same && v <= inside.bottom(); ++v)
                for (int u = inside.left(); same && u <= inside.right(); ++u)
                    same = seen.pixel(x + u, y + v) == card.pixel(u, v);
            if (same)
                places.emplace_back(x, y);
        }
    return places;
}

// The deck as N°57's secret pages set it up, faces down from the top: the ace of spades on
// top, the ace of diamonds seventh, the ace of hearts turned face up in the middle, the ace
// of clubs at the bottom. The reminder picture spreads it from the top (left) to the bottom
// (right): the cards lying face down show their backs, the aces to be placed face down are
// raised out of the spread to show which they are, and the turned ace shows its face in
// the spread itself.
TEST(Trick57Picture, SpreadsTheDeckAsTheSetUpPlacesTheAces)
{
    const QImage picture = platform::bitmap(375);
    constexpr int strip = 20;
    const std::vector<QPoint> backs = placesOf(picture, cardBack, strip);
    ASSERT_GE(backs.size(), 10u);
    const int row = backs.front().y();
    for (const QPoint& back : backs)
        EXPECT_EQ(back.y(), row) << "one spread";
    auto placeOf = [&](int face) {
        const std::vector<QPoint> places = placesOf(picture, face, strip);
        EXPECT_EQ(places.size(), 1u) << face;
        return places.empty() ? QPoint(-1000, -1000) : places.front();
    };
    const QPoint spades = placeOf(aceOfSpades), diamonds = placeOf(aceOfDiamonds), hearts = placeOf(aceOfHearts),
                 clubs = placeOf(aceOfClubs);
    auto backsBetween = [&](int left, int right) {
        return std::count_if(backs.begin(), backs.end(), [&](QPoint b) { return left < b.x() && b.x() < right; });
    };
    constexpr int far = 100000;
    EXPECT_EQ(backsBetween(-far, spades.x()), 0) << "the ace of spades on top";
    EXPECT_EQ(backsBetween(spades.x(), diamonds.x()), 5) << "the ace of diamonds seventh";
    EXPECT_GT(backsBetween(diamonds.x(), hearts.x()), 0);
    EXPECT_GT(backsBetween(hearts.x(), clubs.x()), 0) << "the ace of hearts in the middle";
    EXPECT_EQ(backsBetween(clubs.x(), far), 0) << "the ace of clubs at the bottom";
    EXPECT_EQ(hearts.y(), row) << "turned face up in the spread";
    for (const QPoint& placed : {spades, diamonds, clubs})
        EXPECT_LT(placed.y(), row) << "face down, raised to be named";
}

// "dame de cœur" for cardqh, as the secret pages write the example; "D♥" as the deck back
// names it.
QString longName(const QString& card)
{
    static const QHash<QString, QString> ranks = {{u"a"_s, u"as"_s}, {u"j"_s, u"valet"_s},
                                                  {u"q"_s, u"dame"_s}, {u"k"_s, u"roi"_s}};
    static const QHash<QChar, QString> suits = {{u'c', u"trèfle"_s}, {u'd', u"carreau"_s},
                                                {u'h', u"cœur"_s}, {u's', u"pique"_s}};
    const QString rank = card.mid(4).chopped(1);
    return ranks.value(rank, rank) + u" de "_s + suits.value(card.back());
}
QString shortName(const QString& card)
{
    static const QHash<QString, QString> ranks = {{u"a"_s, u"A"_s}, {u"j"_s, u"V"_s},
                                                  {u"q"_s, u"D"_s}, {u"k"_s, u"R"_s}};
    static const QHash<QChar, QString> suits = {{u'c', u"♣"_s}, {u'd', u"♦"_s}, {u'h', u"♥"_s}, {u's', u"♠"_s}};
    const QString rank = card.mid(4).chopped(1);
    return ranks.value(rank, rank) + suits.value(card.back());
}

// The deck back of N°71's last secret page names, zone by zone, the cards of the example
// that the first secret page lists row by row, which is one of the layouts the trick lays.
TEST_F(CardPicturesTest, Trick71DeckBackNamesTheExampleLayoutZoneByZone)
{
    const cards::CardLayout& example = cards::grid71(cards::exemple71);
    ASSERT_EQ(example.size(), 9u);

    // The example on the first secret page: three rows of three, in the layout's order.
    const app::pages::Page& first = pageOf(71, app::pages::PageKind::Secret, 1);
    QStringList rows;
    for (int r = 0; r < 3; ++r) {
        QStringList names;
        for (int c = 0; c < 3; ++c)
            names << longName(QString::fromLatin1(example[std::size_t(3 * r + c)].card));
        rows << names.join(u", "_s) + (r < 2 ? u" ;"_s : u"."_s);
    }
    const QStringList lines = testsupport::textLinesOf(first);
    const qsizetype start = lines.indexOf(rows.front());
    ASSERT_GE(start, 0) << "the first secret page lists the example";
    EXPECT_EQ(lines.mid(start, 3), rows);

    ouvrirSecret(71, 3);
    const platform::Surface& back = *fenetre->imagepage;
    ASSERT_TRUE(back.isVisible());
    const std::vector<platform::Surface::PrintedText>& labels = back.printed();
    ASSERT_EQ(labels.size(), 9u);
    // The card on the back is split in thirds; each label stands inside its ninth.
    const QRect card(10, 5, back.width() - 20, back.height() - 10);
    for (std::size_t i = 0; i < 9; ++i) {
        const QString name = QString::fromLatin1(example[i].card);
        const auto label = std::find_if(labels.begin(), labels.end(), [&](const auto& l) { return l.text == shortName(name); });
        ASSERT_NE(label, labels.end()) << name.toStdString();
        const int column = int(i % 3), row = int(i / 3);
        const QRect zone(card.x() + card.width() * column / 3, card.y() + card.height() * row / 3, card.width() / 3,
                         card.height() / 3);
        EXPECT_TRUE(zone.contains(label->box.center())) << name.toStdString();
        const QFontMetrics metrics(platform::screenFont(label->fontName, label->fontSize, label->bold));
        EXPECT_TRUE(zone.contains(QRect(label->at, QSize(metrics.horizontalAdvance(label->text), metrics.height()))))
            << name.toStdString();
        const bool red = name.back() == u'd' || name.back() == u'h';
        EXPECT_EQ(label->colour.red() > 150 && label->colour.green() < 50, red) << name.toStdString();
    }
}

// N°132's last secret page shows, left to right, what the prediction card turns into in
// the worked examples A, B and C, in the forced variant, and on a value of 0, and the page
// holds it whole.
TEST_F(CardPicturesTest, Trick132PictureShowsThePredictionsWithinThePage)
{
    ouvrirSecret(132, 7);
    const platform::Surface& box = *fenetre->imagepage;
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.picture(), platform::bitmap(499).convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(QRect(QPoint(0, 0), kPage).contains(QRect(imagepageOffset(), box.size())))
        << imagepageOffset().x() << "+" << box.width();
    int previous = -1;
    for (int face : {aceOfSpades, jackOfHearts, kingOfDiamonds, nineOfHearts, joker}) {
        const std::vector<QPoint> places = placesOf(box.picture(), face, 71);
        ASSERT_EQ(places.size(), 1u) << face;
        EXPECT_GT(places.front().x(), previous) << face;
        previous = places.front().x();
    }
}

} // namespace
