// The page file format: what a well-formed file gives, and a clear message with the line
// for every malformed directive (a broken file must never reach the screen half-read).
#include "app/pages/pagelibrary.h"
#include "app/pages/pageparser.h"
#include "app/pages/pageplace.h"
#include "support/doubles.h"
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

using namespace app::pages;

namespace {

const char* const header = "trick 9\ntitle \"Essai\"\nsecret-pages 2\n";

// The name "essai.txt" is not opened: the text is passed directly and the name serves to begin the
// error messages.
ParseOutcome parse(const QString& body)
{
    return parsePages(QString::fromUtf8(header) + body, QStringLiteral("essai.txt"));
}

} // namespace

// Writes the directives in a known order and reads the items back by index. The page and heading
// lines make no item, which leaves 22 items, numbered 0 to 21.
TEST(PageParser, ReadsEveryKindOfItemInOrder)
{
    const ParseOutcome outcome = parse(QStringLiteral(
        "page secret 2\n"
        "heading \"SECRET :\"\n"
        "line \"Première ligne  \"\n"
        "blank\n"
        "blank \"   \"\n"
        "line \"  \"\n"
        "column 5\n"
        "font name=\"Courier New\" size=12 colour=255,0,0 underline=on italic=off\n"
        "text 10 250 \"dit \\\"oui\\\"\"\n"
        "picture 347 160 340\n"
        "picture 296 325 10 size 300 400\n"
        "card cardqh 260 200 front\n"
        "card card7s 100 300 bitmap 158 natural\n"
        "card card2h 142 300 back front\n"
        "card card7h 180 300 bitmap 159 stretch\n"
        "drawwidth 1\ndrawstyle 5\nfillstyle 0\nfillcolour 78,118,112\n"
        "drawline 70 300 192 300 0,0,0\n"
        "box 55 155 123 249 78,118,112 filled\n"
        "box 1 2 3 4\n"
        "circle 305 210 100 128,128,128\n"
        "figure cadran\n"));
    // The pages are dereferenced on the next line, so errors must stop the test here and be
    // printed.
    ASSERT_TRUE(outcome.errors.isEmpty()) << outcome.errors.join('\n').toStdString();
    const TrickPages& trick = *outcome.pages;
    EXPECT_EQ(trick.trick, 9);
    EXPECT_EQ(trick.title, QStringLiteral("Essai"));
    // The header gives no count of effect pages, so this 1 is the default, while the 2 below comes
    // from "secret-pages 2".
    EXPECT_EQ(trick.effectPages, 1);
    EXPECT_EQ(trick.secretPages, 2);
    const Page* page = trick.find(PageKind::Secret, 2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->heading, QStringLiteral("SECRET :"));
    // The indexing below is not checked by the vector, so a wrong count must end the test first.
    ASSERT_EQ(page->items.size(), 22u);

    // std::get throws if the item is of another kind, so each of these reads also checks the order
    // of the items.
    const auto& first = std::get<TextLine>(page->items[0]);
    EXPECT_EQ(first.text, QStringLiteral("Première ligne  "));   // trailing blanks kept
    EXPECT_FALSE(first.blank);
    EXPECT_TRUE(std::get<TextLine>(page->items[1]).blank);
    // The blanks given in quotes are kept as the text of the line, here all three of them.
    EXPECT_EQ(std::get<TextLine>(page->items[2]).text, QStringLiteral("   "));
    EXPECT_TRUE(std::get<TextLine>(page->items[3]).blank);      // a line of blanks is a blank line
    EXPECT_EQ(std::get<ColumnChange>(page->items[4]).column, 5);

    // The attributes are optional, and an unset one equals no value. Italic compared with false
    // therefore proves that "italic=off" was recorded, not that italic was left alone.
    const auto& font = std::get<FontChange>(page->items[5]);
    EXPECT_EQ(font.name, QStringLiteral("Courier New"));
    EXPECT_EQ(font.size, 12.0);
    EXPECT_EQ(font.colour, QColor(255, 0, 0));
    EXPECT_EQ(font.underline, true);
    EXPECT_EQ(font.italic, false);

    const auto& text = std::get<PositionedText>(page->items[6]);
    // In the file the inner quotes are written with a backslash before them. The parser drops the
    // backslash and does not take such a quote for the end of the text.
    EXPECT_EQ(text.text, QStringLiteral("dit \"oui\""));
    EXPECT_EQ(QPoint(text.x, text.y), QPoint(10, 250));

    const auto& picture = std::get<Picture>(page->items[7]);
    EXPECT_EQ(picture.bitmap, 347);
    EXPECT_EQ(QPoint(picture.dx, picture.dy), QPoint(160, 340));
    // Without the word "size" the picture holds no size at all, rather than a size of zero.
    EXPECT_FALSE(picture.size.has_value());
    EXPECT_EQ(std::get<Picture>(page->items[8]).size, QSize(300, 400));

    const auto& queen = std::get<CardPlacement>(page->items[9]);
    EXPECT_EQ(queen.card, QStringLiteral("cardqh"));
    EXPECT_TRUE(queen.front);
    // A card line that names neither "back" nor "bitmap" shows the card's own face.
    EXPECT_EQ(queen.face, CardPlacement::Face::Own);
    const auto& restart = std::get<CardPlacement>(page->items[10]);
    EXPECT_EQ(restart.face, CardPlacement::Face::Bitmap);
    // The number after "bitmap" belongs to that word, and the fit may follow it on the same line.
    EXPECT_EQ(restart.bitmap, 158);
    EXPECT_EQ(restart.fit, CardPlacement::Fit::Natural);
    EXPECT_FALSE(restart.front);
    EXPECT_EQ(std::get<CardPlacement>(page->items[11]).face, CardPlacement::Face::Back);
    // A card that names no fit gets AsReset, which is a value of its own beside Natural and
    // Stretched.
    EXPECT_EQ(std::get<CardPlacement>(page->items[11]).fit, CardPlacement::Fit::AsReset);
    EXPECT_EQ(std::get<CardPlacement>(page->items[12]).fit, CardPlacement::Fit::Stretched);

    // The fill colour is a draw setting like the width and the styles before it, but it is held in
    // the colour and not in the value.
    EXPECT_EQ(std::get<DrawSetting>(page->items[16]).colour, QColor(78, 118, 112));
    EXPECT_EQ(std::get<DrawLine>(page->items[17]).colour, QColor(0, 0, 0));
    EXPECT_TRUE(std::get<DrawBox>(page->items[18]).filled);
    EXPECT_FALSE(std::get<DrawBox>(page->items[19]).filled);
    // The second box has four coordinates and nothing more, so its colour stays unset instead of
    // becoming black.
    EXPECT_FALSE(std::get<DrawBox>(page->items[19]).colour.has_value());
    EXPECT_EQ(std::get<DrawCircle>(page->items[20]).radius, 100);
    EXPECT_EQ(std::get<Figure>(page->items[21]).name, QStringLiteral("cadran"));
}

// The aspect is named and not placed by position, so it can follow the radius directly when the
// circle has no colour.
TEST(PageParser, ReadsAnEllipseByItsAspect)
{
    const ParseOutcome outcome = parse(QStringLiteral(
        "page secret 1\n"
        "circle 283 108 35 255,255,0 aspect=0.4\n"
        "circle 288 113 40 aspect=0.5\n"
        "circle 10 10 5\n"));
    ASSERT_TRUE(outcome.errors.isEmpty()) << outcome.errors.join('\n').toStdString();
    const Page& page = *outcome.pages->find(PageKind::Secret, 1);
    const auto& medallion = std::get<DrawCircle>(page.items[0]);
    EXPECT_EQ(medallion.colour, QColor(255, 255, 0));
    EXPECT_DOUBLE_EQ(medallion.aspect, 0.4);
    EXPECT_FALSE(std::get<DrawCircle>(page.items[1]).colour.has_value());
    EXPECT_DOUBLE_EQ(std::get<DrawCircle>(page.items[1]).aspect, 0.5);
    // A circle that gives no aspect is round: its aspect is 1.
    EXPECT_DOUBLE_EQ(std::get<DrawCircle>(page.items[2]).aspect, 1.0);
}

TEST(PageParser, RefusesMalformedFilesWithTheLine)
{
    // The line counts from the top of the whole file, header included: 4 is the first line of the
    // body, 5 the second and 6 the third. The message is a part of the error, not its full text.
    struct Case { const char* body; int line; const char* message; };
    // The page limits come from the header: two secret pages are declared, so "page secret 3"
    // fails, and effect pages default to one, so "page effect 2" fails. "circle 283 108
    // aspect=0.4" fails because a named aspect does not stand in for the missing radius. A heading
    // is refused once the page has an item, which is why that case needs three lines.
    const Case cases[] = {
        {"line \"sans page\"\n", 4, "outside a page"},
        {"page secret 1\nline sans guillemets\n", 5, "one quoted text"},
        {"page secret 1\nline \"ouvert\n", 5, "unterminated quote"},
        {"page secret 1\nblank \"xx\"\n", 5, "one to three blanks"},
        {"page secret 1\nblank \"    \"\n", 5, "one to three blanks"},
        {"page secret 1\ncolumn 0\n", 5, "column from 1"},
        {"page secret 1\nfont size=grand\n", 5, "bad font attribute"},
        {"page secret 1\nfont colour=300,0,0\n", 5, "bad font attribute"},
        {"page secret 1\npicture 347 160\n", 5, "bitmap dx dy"},
        {"page secret 1\ncard cardqh 10 20 retournee\n", 5, "unknown card option"},
        {"page secret 1\ncard card7s 10 20 bitmap 158 natural stretch\n", 5, "exclude each other"},
        {"page secret 1\nbox 1 2 3\n", 5, "'box' expects"},
        {"page secret 1\ncercle 1 2 3\n", 5, "unknown directive 'cercle'"},
        {"page secret 1\ncircle 283 108 35 aspect=plat\n", 5, "not an aspect"},
        {"page secret 1\ncircle 283 108 aspect=0.4\n", 5, "'circle' expects"},
        {"page secret 1\nline \"a\"\nheading \"X\"\n", 6, "before the page's items"},
        {"page secret 3\n", 4, "page 3 of a trick that has 2"},
        {"page effect 2\n", 4, "page 2 of a trick that has 1"},
        {"page secret 1\npage secret 1\n", 5, "given twice"},
        {"page recto 1\n", 4, "'page' expects"},
    };
    for (const Case& c : cases) {
        const ParseOutcome outcome = parse(QString::fromUtf8(c.body));
        // One bad line is enough to withhold the pages of the whole file, including what was read
        // before it.
        EXPECT_FALSE(outcome.pages.has_value()) << c.body;
        // Taking the first of an empty list is not allowed, so this stops the test before the next
        // line.
        ASSERT_FALSE(outcome.errors.isEmpty()) << c.body;
        const QString error = outcome.errors.first();
        EXPECT_TRUE(error.startsWith(QStringLiteral("essai.txt:%1: ").arg(c.line)))
            << c.body << " -> " << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << c.body << " -> " << error.toStdString();
    }
}

// Parsed without the common header. Both omissions must be reported in one go, so the parser may
// not stop at the first of them.
TEST(PageParser, AFileWithoutTrickOrTitleIsRefused)
{
    const ParseOutcome outcome = parsePages(QStringLiteral("page effect 1\n"), QStringLiteral("x.txt"));
    EXPECT_FALSE(outcome.pages.has_value());
    EXPECT_TRUE(outcome.errors.join('\n').contains(QStringLiteral("no trick")));
    EXPECT_TRUE(outcome.errors.join('\n').contains(QStringLiteral("no title")));
}

// Here k is the page and n the number of pages of that kind. The first page has the plain heading,
// the last one "(fin)" and those between "(suite)". A single page is both first and last, and the
// plain heading wins: 1 of 1 gives "SECRET :". Effects start at column 5, the two other kinds at
// column 3.
TEST(PagePlace, CaptionHeadingStyleAndColumnFollowThePlace)
{
    struct Case { PageKind kind; int k; int n; const char* caption; const char* heading; const char* style; int column; };
    const Case cases[] = {
        {PageKind::Effect, 1, 1, "Tour N° 52 : Le pouvoir de la pensée (effet, page 1/1)", "EFFET :", "EF", 5},
        {PageKind::Effect, 2, 4, "Tour N° 52 : Le pouvoir de la pensée (effet, page 2/4)", "EFFET (suite) :", "EF", 5},
        {PageKind::Effect, 4, 4, "Tour N° 52 : Le pouvoir de la pensée (effet, page 4/4)", "EFFET (fin) :", "EF", 5},
        {PageKind::Secret, 1, 5, "Tour N° 52 : Le pouvoir de la pensée (secret, page 1/5)", "SECRET :", "ST", 3},
        {PageKind::Secret, 3, 5, "Tour N° 52 : Le pouvoir de la pensée (secret, page 3/5)", "SECRET (suite) :", "ST", 3},
        {PageKind::Secret, 5, 5, "Tour N° 52 : Le pouvoir de la pensée (secret, page 5/5)", "SECRET (fin) :", "ST", 3},
        {PageKind::Secret, 1, 1, "Tour N° 52 : Le pouvoir de la pensée (secret, page 1/1)", "SECRET :", "ST", 3},
        {PageKind::Bibliography, 1, 1, "", "BIBLIOGRAPHIE :", "EF", 3},
    };
    for (const Case& c : cases) {
        const QString title = QStringLiteral("Le pouvoir de la pensée");
        // A bibliography has no caption from its place, so its row expects an empty string here.
        EXPECT_EQ(pageCaption(52, title, c.kind, c.k, c.n), QString::fromUtf8(c.caption));
        EXPECT_EQ(pageHeading(c.kind, c.k, c.n), QString::fromUtf8(c.heading));
        EXPECT_EQ(pageStyle(c.kind), QString::fromUtf8(c.style));
        EXPECT_EQ(pageColumn(c.kind), c.column);
    }
}

// The file overrides one thing on each of three pages, and the checks then look at what was not
// overridden as well. Page 1 of the secret changes its style and keeps its heading, and page 4
// empties its heading and keeps its caption.
TEST(PagePlace, PageOverridesWinOverThePlace)
{
    const ParseOutcome outcome = parsePages(QStringLiteral(
        "trick 83\ntitle \"Le premier arrivé à 80\"\nsecret-pages 5\n"
        "page effect 1\ncaption \"Tour N° 83 : Le premier arrivé à 80 (effet, 1/1)\"\n"
        "page secret 1\nstyle \"EF\"\n"
        "page secret 4\nheading \"\"\n"
        "page bibliography\n"), QStringLiteral("x.txt"));
    ASSERT_TRUE(outcome.pages) << outcome.errors.join('\n').toStdString();
    const TrickPages& trick = *outcome.pages;
    EXPECT_EQ(placeOf(trick, PageKind::Effect, 1).caption,
              QStringLiteral("Tour N° 83 : Le premier arrivé à 80 (effet, 1/1)"));
    EXPECT_EQ(placeOf(trick, PageKind::Secret, 1).style, QStringLiteral("EF"));
    EXPECT_EQ(placeOf(trick, PageKind::Secret, 1).heading, QStringLiteral("SECRET :"));
    // By its place, page 4 of 5 would be headed "SECRET (suite) :". An empty heading in the file
    // replaces that, so it must not be treated as a heading left out.
    EXPECT_EQ(placeOf(trick, PageKind::Secret, 4).heading, QString());
    EXPECT_EQ(placeOf(trick, PageKind::Secret, 4).caption,
              QStringLiteral("Tour N° 83 : Le premier arrivé à 80 (secret, page 4/5)"));
    // A page the file does not write keeps what its place gives.
    EXPECT_EQ(placeOf(trick, PageKind::Secret, 3).heading, QStringLiteral("SECRET (suite) :"));
    EXPECT_FALSE(placeOf(trick, PageKind::Bibliography, 1).caption.has_value());
    EXPECT_EQ(trick.countOf(PageKind::Bibliography), 1);
}

// The digits after the letter are the trick number. A code with no number to read gives 0 and not
// an error, as "A" and "Ax" show.
TEST(PagePlace, TrickNumberOfCode)
{
    EXPECT_EQ(trickNumberOfCode(QStringLiteral("A52")), 52);
    EXPECT_EQ(trickNumberOfCode(QStringLiteral("A133")), 133);
    EXPECT_EQ(trickNumberOfCode(QStringLiteral("0")), 0);
    EXPECT_EQ(trickNumberOfCode(QStringLiteral("A")), 0);
    EXPECT_EQ(trickNumberOfCode(QStringLiteral("Ax")), 0);
}

namespace {

// A folder of page files, one subfolder a window, for a PageLibrary to read.
class PageFolders {
public:
    QString path() const { return root_.path(); }
    // Writing a name a second time replaces the file, which lets a test change a file after the
    // library has read it. The ASSERT macros leave this function only, but they still mark the
    // test as failed.
    void write(const QString& window, const QString& name, const QByteArray& text)
    {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(window));
        QFile file(QDir(root_.path()).filePath(window + QLatin1Char('/') + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed, and its text flushed to disk, when the local QFile goes out of scope
        // at the end of the call.
        file.write(text);
    }

private:
    QTemporaryDir root_;
};

// Makes the smallest file that gives a trick: a number and a title, with no page. The title is
// read as Latin-1, so plain ASCII titles are the ones to pass here.
QByteArray pageFile(int trick, const char* title)
{
    return QStringLiteral("trick %1\ntitle \"%2\"\n").arg(trick).arg(QLatin1String(title)).toUtf8();
}

} // namespace

// A window's files are read at the first ask for that window; a broken file of a window
// nobody asked for is still among the library's errors, and a duplicate trick is refused.
TEST(PageLibrary, ReadsEachWindowWhenAskedAndReportsEveryBrokenFile)
{
    PageFolders root;
    root.write(QStringLiteral("cards"), QStringLiteral("tour009.txt"), QByteArray(header) + "page secret 1\nline \"un\"\n");
    // Declares trick 9 like the file before it, since both begin with the common header. The first
    // file keeps the trick and this one becomes an error.
    root.write(QStringLiteral("cards"), QStringLiteral("tour009b.txt"), QByteArray(header));
    root.write(QStringLiteral("misc"), QStringLiteral("tour001.txt"), QByteArray(header) + "page secret 1\nline \"ouvert\n");
    const PageLibrary library(root.path());
    EXPECT_EQ(library.windows(), QStringList({QStringLiteral("cards"), QStringLiteral("misc")}));
    const TrickPages* pages = library.find(QStringLiteral("cards"), 9);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->title, QStringLiteral("Essai"));
    // There is no "dice" folder, and asking for a trick in it gives null without adding an error,
    // as the count below confirms.
    EXPECT_EQ(library.find(QStringLiteral("dice"), 9), nullptr);
    // The one file of this window is broken, so the window exists but holds no trick.
    EXPECT_TRUE(library.tricks(QStringLiteral("misc")).empty());
    const QStringList errors = library.errors();
    // The two errors are indexed below. They come window by window, cards before misc.
    ASSERT_EQ(errors.size(), 2) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral("tour009b.txt: trick 9 already has a page file")));
    EXPECT_TRUE(errors[1].contains(QStringLiteral("tour001.txt:5: unterminated quote"))) << errors[1].toStdString();
    // The pages handed out stay where they were.
    EXPECT_EQ(library.find(QStringLiteral("cards"), 9), pages);
}

// A trick's first page reads its own file only: the window's other files are read when a
// question needs them all, and the file already read is not read again.
TEST(PageLibrary, FindsATrickInItsOwnFileAndReadsTheOthersLater)
{
    PageFolders root;
    const QString cards = QStringLiteral("cards");
    root.write(cards, QStringLiteral("tour009.txt"), pageFile(9, "Neuf"));
    root.write(cards, QStringLiteral("tour010.txt"), pageFile(10, "Dix"));
    const PageLibrary library(root.path());
    // From here on tour009.txt counts as read, while tour010.txt has not been needed yet.
    const TrickPages* nine = library.find(cards, 9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->title, QStringLiteral("Neuf"));

    // The new text has an unclosed quote. Reading the file again would lose the title "Neuf" or
    // add an error, and the checks below would show either.
    root.write(cards, QStringLiteral("tour009.txt"), "trick 9\ntitle \"cassé\n");
    // Added after the first lookup, and still expected among the tricks, which shows that the rest
    // of the folder is read at the later question.
    root.write(cards, QStringLiteral("tour011.txt"), pageFile(11, "Onze"));
    const std::vector<const TrickPages*> tricks = library.tricks(cards);
    ASSERT_EQ(tricks.size(), 3u);
    // Reading the rest of the window keeps the trick that was handed out before, at the same
    // address.
    EXPECT_EQ(tricks[0], nine);
    EXPECT_EQ(tricks[0]->title, QStringLiteral("Neuf"));
    EXPECT_EQ(tricks[2]->title, QStringLiteral("Onze"));
    EXPECT_TRUE(library.errors().isEmpty()) << library.errors().join(QLatin1Char('\n')).toStdString();
}

// Whatever is asked first, a window gives the same pages and the same errors, each once:
// a file named after another trick than the one it declares still gives its trick, the file
// named after a trick keeps it against another file declaring it too, and a trick without
// a file or whose file is broken has no pages.
TEST(PageLibrary, GivesTheSamePagesAndErrorsWhateverIsAskedFirst)
{
    const QString misc = QStringLiteral("misc");
    // The functions hold misc by reference, so it has to be declared before this table and live as
    // long.
    const struct {
        const char* firstAsk;
        std::function<void(const PageLibrary&)> ask;
    } cases[] = {
        {"the trick of its own file", [&](const PageLibrary& l) { l.find(misc, 9); }},
        {"a trick declared in a file named otherwise", [&](const PageLibrary& l) { l.find(misc, 12); }},
        {"the number of a file declaring another trick", [&](const PageLibrary& l) { l.find(misc, 5); }},
        {"the trick of a broken file, twice", [&](const PageLibrary& l) { l.find(misc, 4); l.find(misc, 4); }},
        {"a trick without a file", [&](const PageLibrary& l) { l.find(misc, 7); }},
        {"every trick", [&](const PageLibrary& l) { l.tricks(misc); }},
        {"the errors", [&](const PageLibrary& l) { l.errors(); }},
    };
    PageFolders root;
    // Declares trick 9 and comes before tour009.txt by name, so taking the first file that
    // declares 9 would give the title "Trois". The file whose name matches the number has to win.
    root.write(misc, QStringLiteral("tour003.txt"), pageFile(9, "Trois"));
    root.write(misc, QStringLiteral("tour004.txt"), pageFile(4, "Quatre") + "page effect 1\nline \"ouvert\n");
    // Named after 5 and declaring 12, so a lookup of 12 cannot succeed from the file name alone
    // and has to look into the other files.
    root.write(misc, QStringLiteral("tour005.txt"), pageFile(12, "Cinq"));
    root.write(misc, QStringLiteral("tour009.txt"), pageFile(9, "Neuf"));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.firstAsk);
        // A new library for each case, because one that had already answered would no longer show
        // the effect of the first question.
        const PageLibrary library(root.path());
        test.ask(library);
        const TrickPages* nine = library.find(misc, 9);
        ASSERT_NE(nine, nullptr);
        EXPECT_EQ(nine->title, QStringLiteral("Neuf"));
        ASSERT_NE(library.find(misc, 12), nullptr);
        EXPECT_EQ(library.find(misc, 12)->title, QStringLiteral("Cinq"));
        // Three different reasons for null: the file of 4 is broken, the file named after 5
        // declares 12, and 7 has no file.
        for (int none : {4, 5, 7})
            EXPECT_EQ(library.find(misc, none), nullptr) << none;
        const std::vector<const TrickPages*> tricks = library.tricks(misc);
        ASSERT_EQ(tricks.size(), 2u);
        // Trick 9 comes before trick 12, although the file of 12 has the earlier name.
        EXPECT_EQ(tricks[0], nine);
        // The result is dropped on purpose. The second call must still give two errors, so asking
        // again may not add them once more.
        library.errors();
        const QStringList errors = library.errors();
        ASSERT_EQ(errors.size(), 2) << errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(errors[0].endsWith(QStringLiteral("misc/tour003.txt: trick 9 already has a page file"))) << errors[0].toStdString();
        EXPECT_TRUE(errors[1].contains(QStringLiteral("misc/tour004.txt:4: unterminated quote"))) << errors[1].toStdString();
        // After every kind of question the page is still at the address given at the start.
        EXPECT_EQ(library.find(misc, 9), nine);
    }
}
