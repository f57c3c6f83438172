// Every page file compiled into the program: it parses, its counts agree with the trick
// list, its captions are unique, its text stays on the page and clear of its pictures,
// and the pages written so far have the structure, pictures and exact lines they must have.
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"
#include "pagefixture.h"
#include "support/pagelayout.h"
#include "support/pageshape.h"
#include "cards/tricktable.h"
#include "dice/tricktable.h"
#include "misc/tricktable.h"
#include "numbers/tricktable.h"
#include "misc/tours/tour1.h"
#include "support/doubles.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using namespace app::pages;
using testsupport::layoutFaults;
using testsupport::layoutOf;

namespace {

const PageLibrary& library() { return PageLibrary::program(); }

QString kindName(PageKind kind)
{
    return kind == PageKind::Effect ? QStringLiteral("effect")
         : kind == PageKind::Secret ? QStringLiteral("secret") : QStringLiteral("bibliography");
}

std::vector<ExpectedPage> expectedCardPages()
{
    std::vector<ExpectedPage> all;
    for (const auto* part : {&expectedPagesFirstTricks(), &expectedPagesMiddleTricks(), &expectedPagesLastTricks()})
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

} // namespace

TEST(PageFiles, EveryFileParses)
{
    EXPECT_TRUE(library().errors().isEmpty()) << library().errors().join('\n').toStdString();
    EXPECT_TRUE(library().windows().contains(QStringLiteral("cards")));
}

// A page file without its row is never shown, and a row without its page file shows no page.
TEST(PageFiles, EveryWindowHasOnePageFilePerRow)
{
    const std::pair<const char*, const app::TrickTable*> windows[] = {
        {"cards", &cards::trickTable()}, {"misc", &misc::trickTable()},
        {"numbers", &numbers::trickTable()}, {"dice", &dice::trickTable()}};
    EXPECT_EQ(library().windows().size(), std::size(windows));
    for (const auto& [window, table] : windows) {
        std::set<int> files;
        for (const TrickPages* trick : library().tricks(QLatin1String(window)))
            files.insert(trick->trick);
        std::set<int> rows;
        for (const app::TrickInfo& row : *table)
            rows.insert(row.number);
        EXPECT_EQ(files, rows) << window;
    }
}

TEST(PageFiles, CardTricksAgreeWithTheTrickList)
{
    const app::TrickTable& table = cards::trickTable();
    EXPECT_EQ(library().tricks(QStringLiteral("cards")).size(), table.size());
    static const QRegularExpression partSuffix(QStringLiteral(" \\(\\d+/\\d+\\)$"));
    for (const app::TrickInfo& row : table) {
        SCOPED_TRACE(row.number);
        const TrickPages* trick = library().find(QStringLiteral("cards"), row.number);
        ASSERT_NE(trick, nullptr) << "no page file";
        EXPECT_EQ(trick->effectPages, row.effectPages);
        EXPECT_EQ(trick->secretPages, row.secretPages);
        EXPECT_EQ(trick->countOf(PageKind::Bibliography) == 1, row.bibliography);
        QString screen = row.startCaption;
        screen.remove(partSuffix);
        EXPECT_EQ(QStringLiteral("Tour N° %1 : ").arg(row.number) + trick->title, screen);
    }
}

TEST(PageFiles, CaptionsAreUniqueInEveryWindow)
{
    for (const QString& window : library().windows()) {
        std::set<QString> seen;
        for (const TrickPages* trick : library().tricks(window))
            for (PageKind kind : {PageKind::Effect, PageKind::Secret})
                for (int k = 1; k <= trick->countOf(kind); ++k) {
                    const QString caption = *placeOf(*trick, kind, k).caption;
                    EXPECT_TRUE(seen.insert(caption).second) << window.toStdString() << ": " << caption.toStdString();
                }
    }
}

// Where a trick comes from is not known: no bibliography names a title, author,
// publisher, magazine issue, year or page; each says how many books and magazines the
// trick comes from.
TEST(PageFiles, NoBibliographyInventsASource)
{
    static const QRegularExpression kinds(QStringLiteral(
        "^Ce tour vient (d'une revue|de (deux|trois|quatre|cinq) revues)?( et )?(d'un ouvrage|de (deux|trois|quatre|cinq) ouvrages)?\\.$"));
    static const QRegularExpression anyDigit(QStringLiteral("\\d"));
    int pages = 0;
    for (const QString& window : library().windows())
        for (const TrickPages* trick : library().tricks(window)) {
            const Page* page = trick->find(PageKind::Bibliography, 1);
            const QStringList lines = page ? testsupport::linesOf(*page) : QStringList();
            if (lines.isEmpty())
                continue;
            ++pages;
            SCOPED_TRACE(testing::Message() << window.toStdString() << " N°" << trick->trick);
            ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
            EXPECT_EQ(lines[0], QStringLiteral("Source non identifiée."));
            EXPECT_TRUE(lines[1].isEmpty());
            EXPECT_TRUE(kinds.match(lines[2]).hasMatch() && lines[2] != QStringLiteral("Ce tour vient .")) << lines[2].toStdString();
            EXPECT_EQ(lines[3], lines[2].contains(QStringLiteral(" et ")) || lines[2].contains(QStringLiteral(" de "))
                                    ? QStringLiteral("Leurs références exactes n'ont pas été retrouvées.")
                                    : QStringLiteral("Sa référence exacte n'a pas été retrouvée."));
            for (const QString& line : lines)
                EXPECT_FALSE(anyDigit.match(line).hasMatch()) << line.toStdString();
        }
    EXPECT_GT(pages, 50);
}

namespace {

// The pictures a click on a page's picture puts beside that page in its place (the
// curtains of N°8, 49 and 108 keep their size, and N°120's pointer stays).
struct PictureAfterClick {
    const char* window;   // folder of the page files
    int trick;
    PageKind kind;
    int number;
    Picture picture;
};
const std::vector<PictureAfterClick>& picturesAfterClick()
{
    static const std::vector<PictureAfterClick> pictures{
        {"/misc/", 1, PageKind::Secret, 1, misc::magicienDuSecret1()},
    };
    return pictures;
}

} // namespace

// French typography on every page: the ellipsis is one character (three dots stand only in
// the dotted leaders of a worked table), the pages multiply with the sign ×, never with the
// letter x, the euphonic t takes two hyphens and words keep their accents.
TEST(PageFiles, EllipsisIsOneCharacterAndThePagesMultiplyWithTheCross)
{
    static const QRegularExpression threeDots(QStringLiteral("(?<!\\.)\\.\\.\\.(?!\\.)"));
    static const QRegularExpression letterX(QStringLiteral("\\d\\)? x \\(?\\d"));
    int tricks = 0;
    for (const QString& window : library().windows())
        for (const TrickPages* trick : library().tricks(window)) {
            ++tricks;
            SCOPED_TRACE(trick->source.toStdString());
            for (const Page& page : trick->pages)
                for (const QString& line : testsupport::linesOf(page)) {
                    EXPECT_FALSE(threeDots.match(line).hasMatch()) << line.toStdString();
                    EXPECT_FALSE(line.contains(QStringLiteral("-t'il")) || line.contains(QStringLiteral("camescope")))
                        << line.toStdString();
                    EXPECT_FALSE(letterX.match(line).hasMatch()) << "x multiplies: " << line.toStdString();
                }
        }
    EXPECT_GE(tricks, 134);
}

TEST(PageFiles, EveryPageStaysInsideThePageAndClearOfItsPictures)
{
    // Laid out as the page reset and the page engine print it: the heading, then each line
    // at its column in the font in force; every printed glyph cell must lie on the page and
    // touch no picture, image or drawing of the same page, nor the picture a click on the
    // page's picture puts beside it.
    for (const QString& window : library().windows())
        for (const TrickPages* trick : library().tricks(window))
            for (const Page& page : trick->pages) {
                const PagePlace place = placeOf(*trick, page.kind, page.number);
                testsupport::PageLayout layout = layoutOf(page, place.heading, place.column);
                for (const PictureAfterClick& after : picturesAfterClick())
                    if (trick->source.contains(after.window) && trick->trick == after.trick && page.kind == after.kind
                        && page.number == after.number)
                        layout.obstacles.push_back(testsupport::pictureBox(after.picture));
                const QStringList faults = layoutFaults(layout);
                EXPECT_TRUE(faults.isEmpty())
                    << trick->source.toStdString() << ", " << kindName(page.kind).toStdString()
                    << " page " << page.number << ":\n" << faults.join('\n').toStdString();
            }
}

TEST(PageFiles, WrittenCardPagesHaveTheirStructure)
{
    for (const ExpectedPage& expected : expectedCardPages()) {
        const TrickPages* trick = library().find(QStringLiteral("cards"), expected.trick);
        ASSERT_NE(trick, nullptr) << expected.caption;
        expectPageAsDescribed(*trick, expected);
    }
}

// A card trick's Effet or Secret page that no row describes would be checked by nothing
// here (the bibliography pages have a test of their own).
TEST(PageFiles, EveryCardPageHasItsExpectedRow)
{
    std::set<std::tuple<int, PageKind, int>> described;
    for (const ExpectedPage& expected : expectedCardPages())
        described.insert({expected.trick, expected.kind, expected.k});
    for (const TrickPages* trick : library().tricks(QStringLiteral("cards")))
        for (PageKind kind : {PageKind::Effect, PageKind::Secret})
            for (int k = 1; k <= trick->countOf(kind); ++k)
                EXPECT_TRUE(described.contains({trick->trick, kind, k}))
                    << "N°" << trick->trick << " " << kindName(kind).toStdString() << " page " << k << " has no expected row";
}

TEST(PageFiles, PlaceExceptionsOfTheCardTricks)
{
    const TrickPages* n74 = library().find(QStringLiteral("cards"), 74);
    const TrickPages* n80 = library().find(QStringLiteral("cards"), 80);
    const TrickPages* n68 = library().find(QStringLiteral("cards"), 68);
    const TrickPages* n133 = library().find(QStringLiteral("cards"), 133);
    ASSERT_TRUE(n74 && n80 && n68 && n133);
    EXPECT_EQ(placeOf(*n74, PageKind::Secret, 1).style, QStringLiteral("EF"));
    EXPECT_EQ(placeOf(*n74, PageKind::Secret, 1).caption, QStringLiteral("Tour N° 74 : Elimination parfaite (secret, page 1/1)"));
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(placeOf(*n80, PageKind::Secret, k).heading, QStringLiteral("SECRET :")) << k;
    EXPECT_EQ(placeOf(*n68, PageKind::Secret, 3).heading, QStringLiteral("SECRET (suite) :"));
    EXPECT_EQ(placeOf(*n68, PageKind::Secret, 4).heading, QString());
    EXPECT_EQ(placeOf(*n68, PageKind::Secret, 5).heading, QString());
    const Page* effect133 = n133->find(PageKind::Effect, 1);
    ASSERT_NE(effect133, nullptr);
    ASSERT_FALSE(effect133->items.empty());
    EXPECT_EQ(std::get<ColumnChange>(effect133->items.front()).column, 3);
}
