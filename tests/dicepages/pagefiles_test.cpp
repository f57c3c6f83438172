// The dice window's page files against the trick descriptions: one file a trick, page
// counts as the trick list gives them, and each page's caption, heading, style, shape,
// column and font changes, pictures, exact lines, worked example and bibliography entries.
#include "support/expectedpage.h"
#include "support/pageshape.h"
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"
#include "dicepages.h"
#include "dice/tricktable.h"
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <variant>

using namespace app::pages;
using testsupport::colourText;
using testsupport::textLinesOf;
using dicepages::ExpectedPage;

namespace {

// Compares the parsed page files with the trick table, which counts the pages, and with two
// hand-written tables, expectedPages and expectedBibliographies, which describe them. shapeOf,
// extrasOf and picturesOf each walk the same ordered item list of a page and reduce one aspect of
// it to plain strings or numbers, so that a page compares with one row of expectations. Caption,
// heading and style come from placeOf instead, which is given the trick, the kind and the page
// number. The tests also compare in the other direction, so a counted page or bibliography that
// nobody described fails as well.
const QString kWindow = QStringLiteral("dice");

// Throws on an absent trick, so callers can chain on the reference without a null check.
// GoogleTest reports the exception as a failure of the running test and skips the rest of that
// test.
const TrickPages& diceTrick(int number)
{
    const TrickPages* trick = PageLibrary::program().find(kWindow, number);
    if (!trick)
        throw std::runtime_error("no page file for dice trick " + std::to_string(number));
    return *trick;
}

// Counts neighbouring text lines in run and writes the number when a blank line, a font change or
// the end of the page closes it. Column changes and pictures do not close a run: two lines, a
// column change and two more lines give "4", not "2 2".
QString shapeOf(const Page& page)
{
    QStringList shape;
    int run = 0;
    // A run of zero writes nothing, so two blank lines in a row give "B B" with no "0" between
    // them.
    auto flush = [&] { if (run) shape << QString::number(run); run = 0; };
    for (const PageItem& item : page.items) {
        if (const auto* line = std::get_if<TextLine>(&item)) {
            if (!line->blank) {
                ++run;
                continue;
            }
            flush();
            shape << (line->text.isEmpty() ? QStringLiteral("B") : QStringLiteral("B%1").arg(line->text.size()));
        } else if (std::holds_alternative<FontChange>(item)) {
            flush();
            shape << QStringLiteral("F");
        }
    }
    // The last run has no item after it to close it; without this call a page ending in text would
    // lose its final number.
    flush();
    return shape.join(QLatin1Char(' '));
}

// Lists the parts of a font change in a fixed order (name, size, colour, underline, italic) and
// only those that are set, so the expected strings must keep that order.
QStringList extrasOf(const Page& page)
{
    QStringList extras;
    for (const PageItem& item : page.items) {
        if (const auto* column = std::get_if<ColumnChange>(&item)) {
            extras << QStringLiteral("column %1").arg(column->column);
        } else if (const auto* font = std::get_if<FontChange>(&item)) {
            QStringList parts;
            if (font->name) parts << *font->name;
            if (font->size) parts << QStringLiteral("size %1").arg(*font->size);
            if (font->colour) parts << colourText(*font->colour);
            if (font->underline) parts << QStringLiteral("underline");
            if (font->italic) parts << QStringLiteral("italic");
            extras << QStringLiteral("font ") + parts.join(QLatin1Char(' '));
        } else if (!std::holds_alternative<TextLine>(item) && !std::holds_alternative<Picture>(item)) {
            // An item of a kind not handled here leaves an entry, so it shows up in the comparison
            // instead of being passed over.
            extras << QStringLiteral("other item");
        }
    }
    return extras;
}

QList<QList<int>> picturesOf(const Page& page)
{
    QList<QList<int>> pictures;
    for (const PageItem& item : page.items)
        if (const auto* p = std::get_if<Picture>(&item)) {
            // An expectation inside a helper records the failure and goes on, so the picture is
            // still listed and compared.
            EXPECT_FALSE(p->size) << "a dice page picture takes its bitmap's size";
            pictures << QList<int>{p->bitmap, p->dx, p->dy};
        }
    return pictures;
}

// Whether the numbers appear in the text in this order.
bool showsInOrder(const QString& text, const QList<int>& numbers)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    // next is the index of the number still sought and moves only on a match. For 3, 7 in "3 5 7"
    // it goes 0, 1, 1, 2 and the result is true; for 7, 3 it stops at 1. An empty list is true at
    // once.
    qsizetype next = 0;
    for (auto it = number.globalMatch(text); it.hasNext() && next < numbers.size();)
        if (it.next().captured().toInt() == numbers[next])
            ++next;
    return next == numbers.size();
}

} // namespace

TEST(DicePageFiles, EveryDiceTrickHasItsPagesAsTheTrickListCountsThem)
{
    EXPECT_TRUE(PageLibrary::program().errors().isEmpty())
        << PageLibrary::program().errors().join('\n').toStdString();
    const app::TrickTable& table = dice::trickTable();
    // Equal sizes, together with the lookup of each row below, leave no room for a page file whose
    // trick is not in the table.
    EXPECT_EQ(PageLibrary::program().tricks(kWindow).size(), table.size());
    for (const app::TrickInfo& row : table) {
        SCOPED_TRACE(row.number);
        const TrickPages* trick = PageLibrary::program().find(kWindow, row.number);
        ASSERT_NE(trick, nullptr) << "no page file";
        EXPECT_EQ(trick->effectPages, row.effectPages);
        EXPECT_EQ(trick->secretPages, row.secretPages);
        // Compares two truth values: a row with a bibliography needs exactly one such page, and a
        // row without one must not have exactly one.
        EXPECT_EQ(trick->countOf(PageKind::Bibliography) == 1, row.bibliography);
        // N°28's pages name the game without its part.
        QString screen = row.startCaption;
        // Has no effect on captions without a part, so the same comparison serves all rows.
        screen.remove(QStringLiteral(" (1/2)"));
        EXPECT_EQ(QStringLiteral("Tour N° %1 : ").arg(row.number) + trick->title, screen);
        // Every page the trick counts is written.
        for (PageKind kind : {PageKind::Effect, PageKind::Secret, PageKind::Bibliography})
            for (int k = 1; k <= trick->countOf(kind); ++k)
                EXPECT_NE(trick->find(kind, k), nullptr) << "page " << k << " not written";
    }
}

TEST(DicePageFiles, EachPageHasTheStructureItsTrickGivesIt)
{
    for (const ExpectedPage& expected : dicepages::expectedPages()) {
        SCOPED_TRACE(expected.caption);
        const TrickPages& trick = diceTrick(expected.trick);
        const Page* page = trick.find(expected.kind, expected.k);
        ASSERT_NE(page, nullptr);
        const PagePlace place = placeOf(trick, expected.kind, expected.k);
        // A place without a caption becomes an empty string here and then differs from the
        // expected text.
        EXPECT_EQ(place.caption.value_or(QString()), QString::fromUtf8(expected.caption));
        EXPECT_EQ(place.heading, QString::fromUtf8(expected.heading));
        EXPECT_EQ(place.style, QString::fromUtf8(expected.style));
        EXPECT_EQ(shapeOf(*page), QString::fromUtf8(expected.shape));
        EXPECT_EQ(extrasOf(*page), expected.extras);
        EXPECT_EQ(picturesOf(*page), expected.pictures);

        const QStringList lines = textLinesOf(*page);
        // An empty list means that the row demands no exact wording.
        if (!expected.exactLines.isEmpty())
            testsupport::expectLinesTogether(lines, expected.exactLines);
        // The line break keeps numbers of neighbouring lines apart: joined with nothing, a line
        // ending in 12 and one starting with 5 would read as 125.
        EXPECT_TRUE(showsInOrder(lines.join(QLatin1Char('\n')), expected.example))
            << lines.join(QLatin1Char('\n')).toStdString();
    }
    // Every effect and secret page the trick list counts is described above, once.
    auto name = [](int trick, PageKind kind, int k) {
        const QLatin1String place(kind == PageKind::Effect ? "effet" : "secret");
        return QStringLiteral("N°%1 %2 %3").arg(trick).arg(place).arg(k);
    };
    QStringList counted, described;
    for (const app::TrickInfo& row : dice::trickTable()) {
        for (int k = 1; k <= row.effectPages; ++k)
            counted << name(row.number, PageKind::Effect, k);
        for (int k = 1; k <= row.secretPages; ++k)
            counted << name(row.number, PageKind::Secret, k);
    }
    for (const ExpectedPage& expected : dicepages::expectedPages())
        described << name(expected.trick, expected.kind, expected.k);
    // Sorting makes the order of the tables irrelevant but keeps duplicates, so a page described
    // twice fails like one left out.
    counted.sort();
    described.sort();
    EXPECT_EQ(described, counted);
}

TEST(DicePageFiles, Trick125ExampleIndentsItsLastSixLines)
{
    const QStringList lines = textLinesOf(*diceTrick(125).find(PageKind::Secret, 1));
    ASSERT_EQ(lines.size(), 11);
    // Dropping two of the eleven lines leaves nine: indices 0 to 2 must not be indented, indices 3
    // to 8 must be.
    const QStringList example = lines.mid(2);
    for (int i = 0; i < example.size(); ++i)
        EXPECT_EQ(example[i].startsWith(QStringLiteral("    ")), i >= 3) << example[i].toStdString();
}

TEST(DicePageFiles, BibliographiesCountTheirSourcesAndNameNone)
{
    // Every trick whose start shows the bibliography item has its entry.
    std::vector<int> withBibliography;
    for (const app::TrickInfo& row : dice::trickTable())
        if (row.bibliography)
            withBibliography.push_back(row.number);
    std::vector<int> described;
    for (const auto& expected : dicepages::expectedBibliographies())
        described.push_back(expected.trick);
    std::sort(withBibliography.begin(), withBibliography.end());
    std::sort(described.begin(), described.end());
    // Equality works both ways: it catches a trick with no expected entry and an entry for a trick
    // without a bibliography.
    EXPECT_EQ(described, withBibliography);

    for (const auto& expected : dicepages::expectedBibliographies()) {
        SCOPED_TRACE(expected.trick);
        const TrickPages& trick = diceTrick(expected.trick);
        const Page* page = trick.find(PageKind::Bibliography, 1);
        ASSERT_NE(page, nullptr);
        const PagePlace place = placeOf(trick, PageKind::Bibliography, 1);
        EXPECT_FALSE(place.caption) << "the bibliography keeps the caption it finds";
        EXPECT_EQ(place.heading, QStringLiteral("BIBLIOGRAPHIE :"));
        EXPECT_EQ(place.style, QStringLiteral("EF"));
        // A size of 0 expects no column or font change at all; 11 expects the single entry "font
        // size 11".
        EXPECT_EQ(extrasOf(*page), expected.size ? QStringList{QStringLiteral("font size %1").arg(expected.size)}
                                                 : QStringList{});
        EXPECT_EQ(testsupport::linesOf(*page), testsupport::unidentifiedSources(expected.books, 0));
    }
}
