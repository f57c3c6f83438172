// The documents the build writes beside the program for the hidden print commands: on
// each window, every trick's print command from its Effet page finds its document, which
// our RTF reader reads back with the trick's title and its pages' text; each window's
// bibliography command finds the window's bibliography. Another reader, Debian's unrtf,
// reads them as any word processor would: accents, tables in their columns, prose across
// the sheet, the pages' pictures.
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"
#include "platform/bitmaps.h"
#include "platform/rtf.h"
#include "support/windowharness.h"
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>
#include <optional>

namespace {

using app::WindowId;

// One window and what its documents must hold. The strings are UTF-8, which matters for the titles
// with accents.
struct WindowCase {
    WindowId id;
    const char* pages;              // folder of its page files
    // Numbers of tricks in the window's table whose print command must give no print job. They are
    // also subtracted from the number of documents expected.
    std::vector<int> withoutDocument;
    const char* bibliographyTitle;
};
void PrintTo(const WindowCase& c, std::ostream* out) { *out << testsupport::windowName(c.id); }

// Each test runs once per window. SetUp() opens it and points the program at the built documents;
// the tests then click commands as a person would, and imprimer() collects what reaches the
// printer.
class PrintedDocuments : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        fenetre = harness.open(GetParam().id);
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests can use fenetre
        // without checking it again.
        ASSERT_NE(fenetre, nullptr);
        // The folder the build made the program and its documents in.
        platform::services().programFolder = testsupport::builtProgramFolder();
        // What the starts ask is no matter here.
        harness.services.dialogs.cancelUnscripted();
    }
    // The texts printed by the command, and whether a missing file was reported.
    QStringList imprimer(const char* commande)
    {
        // Jobs and dialog calls left from starting the trick or from an earlier command are
        // dropped first, so whatever is found afterwards comes from this click alone.
        harness.services.printer.jobs.clear();
        harness.services.dialogs.clear();
        harness.services.dialogs.cancelUnscripted();
        fenetre->click(QString::fromLatin1(commande));
        // A dialog during printing is a failure and its prompt becomes the message. An empty
        // result therefore means that nothing was printed and nothing was reported either.
        for (const testsupport::DialogCall& call : harness.services.dialogs.calls())
            ADD_FAILURE() << call.prompt.toStdString();
        QStringList textes;
        for (const auto& job : harness.services.printer.jobs)
            textes << job.text;
        return textes;
    }

    testsupport::WindowHarness harness;
    app::FenetreTour* fenetre = nullptr;
};

// For each row of the window's table this starts the trick, goes to its first effect page and
// prints. The result is compared with the page library, so the document and the screen are held to
// the same text.
TEST_P(PrintedDocuments, EveryTrickPrintsItsOwnDocumentFromItsEffetPage)
{
    const app::pages::PageLibrary& library = app::pages::PageLibrary::program();
    const std::vector<int>& sans = GetParam().withoutDocument;
    int printed = 0;
    for (const app::TrickInfo& row : *fenetre->profile().tricks) {
        SCOPED_TRACE(row.number);
        testsupport::startTrick(*fenetre, row.number);
        fenetre->click(QStringLiteral("EFFETPAGE1"));
        const QStringList textes = imprimer("OPTIONSPRINTTOUR");
        // A trick listed as having no document must print nothing, and imprimer() has already
        // failed the test if a message came up.
        if (std::find(sans.begin(), sans.end(), row.number) != sans.end()) {
            EXPECT_TRUE(textes.isEmpty());
            continue;
        }
        // Stops the whole loop, not just this trick, because the lines below read the first job.
        ASSERT_EQ(textes.size(), 1);
        ++printed;
        const app::pages::TrickPages* pages = library.find(QString::fromLatin1(GetParam().pages), row.number);
        ASSERT_NE(pages, nullptr);
        const QString texte = textes.front();
        EXPECT_TRUE(texte.startsWith(QStringLiteral("Tour N° %1 : %2\n").arg(row.number).arg(pages->title)))
            << texte.left(80).toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("\nEFFET :\n"))) << texte.left(200).toStdString();
        // The first line of the effect page, as the window prints it.
        const app::pages::Page* effet = pages->find(app::pages::PageKind::Effect, 1);
        ASSERT_NE(effet, nullptr);
        // Only the first line that has text is looked for, hence the break. Later lines may be
        // joined into paragraphs on paper, but the first one stands in the document in one piece.
        for (const app::pages::PageItem& item : effet->items)
            if (const auto* line = std::get_if<app::pages::TextLine>(&item); line && !line->text.trimmed().isEmpty()) {
                EXPECT_TRUE(texte.contains(line->text.trimmed())) << line->text.toStdString();
                break;
            }
    }
    // Catches a number in withoutDocument that is not in the table: with 132 and 133 listed,
    // exactly two rows must have been passed over.
    EXPECT_EQ(printed, int(fenetre->profile().tricks->size() - sans.size()));
}

TEST_P(PrintedDocuments, TheBibliographyCommandPrintsTheWindowsBibliography)
{
    // The bibliography page of the first trick that offers one.
    const app::TrickTable& tours = *fenetre->profile().tricks;
    const auto avecBibliographie = std::find_if(tours.begin(), tours.end(), [](const app::TrickInfo& row) { return row.bibliography; });
    // The iterator is read just below, so a window where no trick offers a bibliography has to
    // stop the test here.
    ASSERT_NE(avecBibliographie, tours.end());
    testsupport::startTrick(*fenetre, avecBibliographie->number);
    fenetre->click(QStringLiteral("OPTIONSBIBLIO"));
    const QStringList textes = imprimer("OPTIONSPRINTBIBLIO");
    ASSERT_EQ(textes.size(), 1);
    EXPECT_TRUE(textes.front().startsWith(QString::fromUtf8(GetParam().bibliographyTitle) + QLatin1Char('\n')))
        << textes.front().left(80).toStdString();
    // Each trick of the window whose bibliography page says something is in it.
    for (const app::pages::TrickPages* pages : app::pages::PageLibrary::program().tricks(QString::fromLatin1(GetParam().pages))) {
        // Tricks without a bibliography page are passed over and nothing is required of them. The
        // others must have their full title in the document, and the line break at the end keeps a
        // longer title from matching.
        if (pages->find(app::pages::PageKind::Bibliography, 1)) {
            EXPECT_TRUE(textes.front().contains(QStringLiteral("Tour N° %1 : %2\n").arg(pages->trick).arg(pages->title)))
                << pages->trick;
        }
    }
}

const WindowCase windows[] = {
    {WindowId::Form2, "misc", {134}, "Tours divers : bibliographie"},
    {WindowId::Cartes, "cards", {132, 133}, "Tours de cartes : bibliographie"},
    {WindowId::Chiffres, "numbers", {}, "La brivane des chiffres : bibliographie"},
    {WindowId::Deajouer, "dice", {}, "Brivane avec dés : bibliographie"},
};

INSTANTIATE_TEST_SUITE_P(EachWindow, PrintedDocuments, ::testing::ValuesIn(windows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(testsupport::windowName(info.param.id));
                         });

// Checks the reader the program itself uses. The file is named with a backslash, as a program
// document, and the loader has to find it under the program folder on this system too.
TEST(PrintedDocumentFiles, ReadBackInOurReaderWithAccentsAndEveryHeading)
{
    testsupport::TestServices services;
    platform::services().programFolder = testsupport::builtProgramFolder();
    QTextDocument document;
    ASSERT_TRUE(platform::loadProgramDocument(QStringLiteral("doc\\toura12.rtf"), document));
    const QString texte = document.toPlainText();
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QStringLiteral("cards"), 12);
    ASSERT_NE(pages, nullptr);
    // Every heading of its pages, in the order the page buttons turn them.
    qsizetype from = 0;
    for (const auto kind : {app::pages::PageKind::Effect, app::pages::PageKind::Secret})
        for (int k = 1; k <= pages->countOf(kind); ++k) {
            // The line breaks on both sides make this match a heading on its own line and not the
            // same words inside a sentence.
            const QString heading = QLatin1Char('\n') + app::pages::placeOf(*pages, kind, k).heading + QLatin1Char('\n');
            const qsizetype at = texte.indexOf(heading, from);
            EXPECT_GE(at, from) << heading.toStdString();
            // indexOf() gives -1 for a missing heading; max() then keeps the last place found, so
            // one missing heading does not upset the search for those after it.
            from = std::max(from, at);
        }
    EXPECT_TRUE(texte.contains(QStringLiteral("dame de cœur"))) << "accents and ligatures survive";
}

// A document as unrtf reads it, as HTML (its text as a browser shows it, non-breaking
// blanks as blanks) or as text (its lines as unrtf writes them, each picture as the line
// that names its file), and the pictures unrtf writes out, in order.
struct ReadBack {
    // An image file that cannot be read leaves a null image in the list. The pictures thus keep
    // the same numbering as the places where the text shows them.
    QString text;
    std::vector<QImage> pictures;
};

// Html gives whole paragraphs and is right for prose; Text keeps the blanks inside a row and is
// right for checking columns.
enum class Reading { Html, Text };

// Runs the tool on one built document and collects its output. A failure is recorded here and an
// empty result returned, so callers need no check of their own and their expectations simply fail
// as well.
ReadBack readWithUnrtf(const QString& name, Reading reading = Reading::Html)
{
    const QString path = QDir(testsupport::builtProgramFolder()).filePath(QStringLiteral("doc/") + name);
    QTemporaryDir folder;   // unrtf writes the pictures where it runs
    QProcess unrtf;
    unrtf.setWorkingDirectory(folder.path());
    unrtf.start(QStringLiteral("unrtf"), {reading == Reading::Html ? QStringLiteral("--html") : QStringLiteral("--text"), path});
    // waitForFinished() also returns false when the program could not be started, so a missing
    // tool ends here and not in an endless wait. The limit is 20 seconds.
    if (!unrtf.waitForFinished(20000) || unrtf.exitCode() != 0) {
        ADD_FAILURE() << "unrtf (tools/install-deps.sh installs it) could not read " << path.toStdString() << ": "
                      << unrtf.errorString().toStdString();
        return {};
    }
    const QByteArray output = unrtf.readAllStandardOutput();
    ReadBack back;
    QStringList files;
    if (reading == Reading::Html) {
        const QString html = QString::fromUtf8(output);
        QTextDocument document;
        document.setHtml(html);
        back.text = document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
        // The names come from the raw HTML, because the plain text keeps only one object character
        // for each picture and not its file name.
        static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
        for (auto match = image.globalMatch(html); match.hasNext();)
            files << match.next().captured(1);
    } else {
        // Its own remarks start with "###"; it writes the text in Latin-1 (a letter beyond
        // it as something else: test with letters it has).
        QStringList lines;
        for (const QString& line : QString::fromLatin1(output).split(QLatin1Char('\n')))
            if (!line.startsWith(QLatin1String("###")))
                lines << line;
        back.text = lines.join(QLatin1Char('\n'));
        // Matches a line that is a picture's file name and nothing else, such as "pict12.png"; a
        // sentence that mentions such a name does not match.
        static const QRegularExpression image(QStringLiteral("^pict\\d+\\.\\w+$"));
        for (const QString& line : lines)
            if (image.match(line).hasMatch())
                files << line;
    }
    // The images are loaded now because the temporary folder and its files are deleted when this
    // function returns.
    for (const QString& file : files)
        back.pictures.push_back(QImage(QDir(folder.path()).filePath(file)));
    return back;
}

// Trick 63 of the misc pages. The tests that use it read toura63.rtf for the paper side, so the
// number here and that file name have to change together.
const app::pages::TrickPages& calendarTrick()
{
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QStringLiteral("misc"), 63);
    EXPECT_NE(pages, nullptr);
    return *pages;
}

// Reads the documents one by one, with one run of unrtf for each trick of the four windows, so its
// running time grows with the number of tricks.
TEST(PrintedDocumentFiles, AnotherReaderShowsEveryTitleWithItsAccents)
{
    for (const char* window : {"misc", "cards", "numbers", "dice"})
        for (const app::pages::TrickPages* trick : app::pages::PageLibrary::program().tricks(QString::fromLatin1(window))) {
            const QString title = QStringLiteral("Tour N° %1 : %2").arg(trick->trick).arg(trick->title);
            EXPECT_TRUE(readWithUnrtf(QStringLiteral("toura%1.rtf").arg(trick->trick)).text.contains(title))
                << title.toStdString();
        }
    EXPECT_TRUE(readWithUnrtf(QStringLiteral("biblio04.rtf")).text.contains(QStringLiteral("Brivane avec dés : bibliographie")));
    EXPECT_TRUE(readWithUnrtf(QStringLiteral("toura12.rtf")).text.contains(QStringLiteral("dame de cœur")));
}

// Finds the month line, then the row of weekday names, then checks each number under that row by
// its column. The month is read from the document, so the test holds whichever month the page
// shows.
TEST(PrintedDocumentFiles, TheCalendarPrintsEachDateUnderItsWeekday)
{
    // Read as text: a reader that keeps every blank of a row.
    const QString text = readWithUnrtf(QStringLiteral("toura63.rtf"), Reading::Text).text;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The month the page shows, named in French above the days.
    const QLocale french(QLocale::French);
    QDate month;
    // Takes a line that is just one word and four digits, like "mars 2024". The word still has to
    // be a French month name, so another line of that shape leaves the month invalid and the
    // search goes on.
    static const QRegularExpression monthLine(QStringLiteral("^\\s*(\\S+) (\\d{4})\\s*$"));
    qsizetype at = 0;
    for (; at < lines.size() && !month.isValid(); ++at)
        if (const auto match = monthLine.match(lines[at]); match.hasMatch())
            for (int m = 1; m <= 12; ++m)
                if (french.standaloneMonthName(m).compare(match.captured(1), Qt::CaseInsensitive) == 0)
                    month = QDate(match.captured(2).toInt(), m, 1);
    ASSERT_TRUE(month.isValid()) << text.toStdString();
    // The search goes on from the line after the month. The names must stand exactly two blanks
    // apart, which makes each column four characters wide.
    for (; at < lines.size() && !lines[at].contains(QStringLiteral("Di  Lu  Ma  Me  Je  Ve  Sa")); ++at) {}
    ASSERT_LT(at, lines.size()) << text.toStdString();
    const QString weekdays = lines[at];
    // Monday is 1, as QDate counts.
    const QStringList days = {QStringLiteral("Lu"), QStringLiteral("Ma"), QStringLiteral("Me"), QStringLiteral("Je"),
                              QStringLiteral("Ve"), QStringLiteral("Sa"), QStringLiteral("Di")};
    int dates = 0;
    static const QRegularExpression date(QStringLiteral("\\d+"));
    // Ends as soon as the month's number of dates has been seen, so numbers in the text after the
    // calendar are not taken for days.
    for (++at; at < lines.size() && dates < month.daysInMonth(); ++at) {
        for (auto match = date.globalMatch(lines[at]); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const int day = found.captured().toInt();
            // Dates are matched by their last digit, since one-digit dates are aligned to the
            // right. "Lu" stands at columns 4 and 5; a 3 at column 5 and a 10 at columns 4 and 5
            // both end at 6, and both give mid(4, 2), which is "Lu".
            const QString under = weekdays.mid(found.capturedEnd() - 2, 2);
            // The month variable holds its first day, so day 1 adds nothing; dayOfWeek() runs from
            // 1 to 7 and is lowered by one to index the list.
            EXPECT_EQ(under, days[month.addDays(day - 1).dayOfWeek() - 1])
                << day << " stands under \"" << under.toStdString() << "\" in\n" << text.toStdString();
            ++dates;
        }
    }
    // Fails on a missing date, and on a number too many in the last row that was read.
    EXPECT_EQ(dates, month.daysInMonth());
}

TEST(PrintedDocumentFiles, ProseLinesJoinIntoOneParagraph)
{
    // The effect page's first line goes on into the next: on paper they make one line.
    const app::pages::Page* effect = calendarTrick().find(app::pages::PageKind::Effect, 1);
    ASSERT_NE(effect, nullptr);
    QStringList lines;
    for (const app::pages::PageItem& item : effect->items)
        if (const auto* line = std::get_if<app::pages::TextLine>(&item); line && !line->blank)
            lines << line->text.trimmed();
    ASSERT_GE(lines.size(), 2);
    // Checks the page and not the document: if the text is rewritten and the second line starts a
    // new sentence, this says that the example no longer fits and must be replaced.
    ASSERT_TRUE(lines[1].front().isLower()) << "the page's second line no longer carries on its first";
    const QString text = readWithUnrtf(QStringLiteral("toura63.rtf")).text;
    // The two lines must be joined by exactly one blank; a line break left between them would
    // fail.
    EXPECT_TRUE(text.contains(lines[0] + QLatin1Char(' ') + lines[1])) << text.toStdString();
}

TEST(PrintedDocumentFiles, EveryPictureOfTheTricksPagesPrintsAsTheProgramDrawsIt)
{
    // The numbers of the bitmaps on the effect and secret pages, in page order. Anything else the
    // pages draw is left out, which is why the document may hold more pictures than this list.
    std::vector<int> bitmaps;
    const app::pages::TrickPages& trick = calendarTrick();
    for (const auto kind : {app::pages::PageKind::Effect, app::pages::PageKind::Secret})
        for (int k = 1; k <= trick.countOf(kind); ++k)
            if (const app::pages::Page* page = trick.find(kind, k))
                for (const app::pages::PageItem& item : page->items)
                    if (const auto* picture = std::get_if<app::pages::Picture>(&item))
                        bitmaps.push_back(picture->bitmap);
    ASSERT_FALSE(bitmaps.empty());
    // In their order, among the pictures of what the pages draw.
    const ReadBack back = readWithUnrtf(QStringLiteral("toura63.rtf"));
    // Walks through the printed pictures and moves on only when one equals the next bitmap wanted.
    // Wanted a, b and printed a, x, b gives 2; printed b, a gives 1, because the order counts.
    std::size_t found = 0;
    for (const QImage& picture : back.pictures)
        if (found < bitmaps.size()
            && picture.convertToFormat(QImage::Format_ARGB32) == platform::bitmap(bitmaps[found]).convertToFormat(QImage::Format_ARGB32))
            ++found;
    // When some are missing, found is the index of the first bitmap that had no match, and the
    // message names it.
    EXPECT_EQ(found, bitmaps.size()) << "bitmap " << (found < bitmaps.size() ? bitmaps[found] : 0) << " is missing";

    // Our own reader shows the text around a picture and nothing of the picture.
    testsupport::TestServices services;
    platform::services().programFolder = testsupport::builtProgramFolder();
    QTextDocument document;
    ASSERT_TRUE(platform::loadProgramDocument(QStringLiteral("doc\\toura63.rtf"), document));
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("\nSECRET :\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("89504e47"))) << "picture data shown as text";
}

// The page's lines, blank lines aside, from one that starts with the words given.
QStringList pageLines(const char* window, int trick, const QString& from, int count)
{
    QStringList all;
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QString::fromLatin1(window), trick);
    if (!pages) {
        ADD_FAILURE() << "no pages for " << trick;
        return all;
    }
    // The lines of all the trick's pages are put in one list, so a run of lines may go on from one
    // page to the next.
    for (const app::pages::Page& page : pages->pages)
        for (const app::pages::PageItem& item : page.items)
            if (const auto* line = std::get_if<app::pages::TextLine>(&item); line && !line->text.trimmed().isEmpty())
                all << line->text.trimmed();
    // The last that does: a list the page gives again.
    qsizetype first = all.size();
    // Walks backwards and ends with first one past the matching line: a match at index 7 leaves 8,
    // and the result starts at 7. If no line matches, first reaches 0 and the result is empty.
    while (first > 0 && !all[first - 1].startsWith(from))
        --first;
    const QStringList lines = all.mid(first - 1, first > 0 ? count : 0);
    // Also fails when the list ends before count lines, so a change in the pages shows here and
    // not as a puzzling mismatch in the document.
    EXPECT_EQ(lines.size(), count) << trick << ": " << from.toStdString();
    return lines;
}

// The lines of a trick's document as unrtf reads it, blanks folded.
QStringList printedLines(int trick)
{
    QStringList lines;
    // Folding the blanks lets a page line and a printed line be compared whatever the spacing;
    // callers must pass their own side through simplified() as well.
    for (const QString& line : readWithUnrtf(QStringLiteral("toura%1.rtf").arg(trick)).text.split(QLatin1Char('\n')))
        lines << line.simplified();
    return lines;
}

// A run of consecutive page lines, found by the start of its first line. Two tests use it with
// opposite demands: in one each line must stay a line on paper, in the other they must all run
// together.
struct PageLinesCase {
    const char* window;
    int trick;
    const char* from;   // the first line's first words
    int count;
    const char* what;
};

// Each case is a reason why lines must not be joined although prose lines are. A rule for joining
// that is changed has to keep all of these apart.
TEST(PrintedDocumentFiles, LinesThePageSetsOneUnderAnotherStayLines)
{
    const PageLinesCase cases[] = {
        {"numbers", 123, "Année de naissance", 5, "a calculation with dotted leaders"},
        {"numbers", 103, "Nombre choisi 12", 6, "a calculation step by step"},
        {"numbers", 35, "Adversaire 5, magicien 3", 4, "a game's moves, each with its totals"},
        {"misc", 94, "Depuis combien de temps connaissez-vous", 8, "questions, each with its answer"},
        {"cards", 133, "8 - 2 - 7 - 10", 6, "the rows of a triangle of sums, down to one figure"},
        {"misc", 107, "Que j'aime", 4, "a quatrain"},
        {"cards", 52, "trouver = ", 4, "a code, one word to a line"},
        {"numbers", 27, "Guidez le spectateur pas à pas :", 10, "worked steps, each ending on a semicolon"},
        {"numbers", 27, "ajoutez 5 : 717 + 5", 7, "worked steps down to the line that closes them"},
        {"numbers", 65, "Exemple :", 4, "the lines of an example, each ending on a semicolon"},
        {"cards", 71, "dame de cœur, 8 de carreau", 3, "the rows of a layout"},
        {"cards", 86, "disposition 1 :", 4, "the answer for each layout"},
        {"cards", 93, "3 cartes dont le total", 2, "items that start alike but for a number"},
    };
    for (const PageLinesCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList printed = printedLines(c.trick);
        // contains() on the list compares whole lines, so a page line that was joined to its
        // neighbour is not found even though its words are there.
        for (const QString& line : pageLines(c.window, c.trick, QString::fromUtf8(c.from), c.count))
            EXPECT_TRUE(printed.contains(line.simplified())) << line.toStdString() << " is not a line of\n"
                                                             << printed.join(QLatin1Char('\n')).toStdString();
    }
}

// Only the start of the line is compared, because the item itself may run on and take in the
// screen lines that follow it.
TEST(PrintedDocumentFiles, AnItemThatStartsLikeTheOthersStartsALine)
{
    const struct {
        int trick;
        const char* start;
        const char* what;
    } cases[] = {
        {80, "Nombre 2, méthode B :", "the second method after the first one's count"},
        {93, "2 cartes dont le total", "the first item after the words that bring the list in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList printed = printedLines(c.trick);
        EXPECT_TRUE(std::any_of(printed.begin(), printed.end(),
                                [&](const QString& line) { return line.startsWith(QString::fromUtf8(c.start)); }))
            << c.start << " starts no line of\n" << printed.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(PrintedDocumentFiles, ASentenceTheScreenBreaksByHandIsOneParagraph)
{
    const PageLinesCase cases[] = {
        {"cards", 2, "Pour la valeur :", 4, "a list that runs on with a comma"},
        {"cards", 93, "7 cartes dont le total", 2, "a list of cards that runs on with a comma"},
        {"cards", 78, "4C, 5C, 7C", 2, "a list of cards that runs on with a comma"},
        {"misc", 94, "de noms figure sous chaque accusation", 2, "a line of capitals inside a sentence"},
        {"misc", 14, "Le point blanc suit toujours ce chemin.", 2, "a word cut at a hyphen"},
        {"misc", 18, "Exemple : la personne choisit en secret", 2, "a word cut at a hyphen"},
        {"misc", 48, "Liste 1 :", 2, "a list of words cut at a hyphen"},
    };
    // A letter directly before a hyphen at the end marks a cut word. "7 -" has a blank before the
    // hyphen and does not match, so a list of numbers keeps its blanks.
    static const QRegularExpression cutWord(QStringLiteral("\\p{L}-$"));
    for (const PageLinesCase& c : cases) {
        SCOPED_TRACE(c.what);
        QString sentence;
        // Joins the page lines as paper should show them: one blank between lines, and none after
        // a cut word, whose hyphen stays. "porte-" and "clef" give "porte-clef", while "as," and
        // "roi" give "as, roi".
        for (const QString& line : pageLines(c.window, c.trick, QString::fromUtf8(c.from), c.count))
            sentence += (sentence.isEmpty() || cutWord.match(sentence).hasMatch() ? QString() : QStringLiteral(" ")) + line;
        const QStringList printed = printedLines(c.trick);
        // The sentence may have other text before or after it in its paragraph, so it need only
        // lie within one printed line.
        EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const QString& line) { return line.contains(sentence.simplified()); }))
            << sentence.toStdString() << " is not within one line of\n" << printed.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(PrintedDocumentFiles, TheAdjectiveCodePrintsAsOneTableItsSignsInOneColumn)
{
    const QStringList code = pageLines("cards", 52, QStringLiteral("AS "), 13);
    // pageLines() only records a failure and goes on, so the number of rows is made certain here
    // before they are indexed.
    ASSERT_EQ(code.size(), 13);
    // Read as text: the rows as they stand, blanks and all.
    const QStringList printed = readWithUnrtf(QStringLiteral("toura52.rtf"), Reading::Text).text.split(QLatin1Char('\n'));
    // Looks for the first row exactly as it stands, without blanks in front, so the table has to
    // start at the left edge.
    const qsizetype first = printed.indexOf(code.front());
    ASSERT_GE(first, 0) << printed.join(QLatin1Char('\n')).toStdString();
    ASSERT_LE(first + code.size(), printed.size());
    for (qsizetype row = 0; row < code.size(); ++row) {
        // Row n must stand n lines below the first, so a blank line or other text between the rows
        // fails.
        EXPECT_EQ(printed[first + row].trimmed(), code[row]);
        // Each sign is compared with the first row's sign, so the test asks for one straight
        // column without fixing which one.
        EXPECT_EQ(printed[first + row].indexOf(QLatin1Char('=')), printed[first].indexOf(QLatin1Char('='))) << printed[first + row].toStdString();
    }
}

// The words on each side must be ones that stay together in a printed line, since they are
// searched for as they are.
struct PictureCase {
    const char* window;
    int trick;
    int bitmap;
    const char* after;    // words of the text above it
    const char* before;   // words of the text under it
};

TEST(PrintedDocumentFiles, APictureBetweenTwoParagraphsPrintsBetweenThem)
{
    const PictureCase cases[] = {
        {"cards", 52, 348, "Par exemple :", "trouver = "},
        {"misc", 120, 487, "Le pointeur :", "Succès garanti"},
        {"cards", 91, 446, "comme ci-dessous", "Après un faux mélange"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.trick);
        const ReadBack back = readWithUnrtf(QStringLiteral("toura%1.rtf").arg(c.trick));
        const QImage drawn = platform::bitmap(c.bitmap).convertToFormat(QImage::Format_ARGB32);
        // The picture is recognised by its pixels, as the file names unrtf gives say nothing of
        // the bitmap's number.
        const auto picture = std::find_if(back.pictures.begin(), back.pictures.end(),
                                          [&](const QImage& p) { return p.convertToFormat(QImage::Format_ARGB32) == drawn; });
        ASSERT_NE(picture, back.pictures.end()) << "bitmap " << c.bitmap;
        // The text shows each picture as one object character.
        qsizetype at = -1;
        // The picture's place in the list decides which object character is its own: for the third
        // picture the search runs three times, each from just after the last character found.
        for (auto i = back.pictures.begin(); i <= picture; ++i)
            at = back.text.indexOf(QChar::ObjectReplacementCharacter, at + 1);
        ASSERT_GE(at, 0);
        EXPECT_LT(back.text.indexOf(QString::fromUtf8(c.after)), at) << back.text.toStdString();
        // The search starts at the picture, so the same words further up do not count; if they do
        // not follow at all, the result is -1 and this fails.
        EXPECT_GT(back.text.indexOf(QString::fromUtf8(c.before), at), at) << back.text.toStdString();
    }
}

// On screen these drawings begin beside or slightly above the end of a text. On paper the text
// must be finished first, and the drawing must come before whatever follows.
TEST(PrintedDocumentFiles, ADrawingPrintsAfterTheTextItStandsUnder)
{
    const struct {
        int trick;
        const char* paragraph;   // the first words of the text the drawing ends beside
        const char* end;         // its last words
        const char* next;        // the text after the drawing; none: the document's end
        const char* what;
    } cases[] = {
        {40, "Pour faire votre prédiction", "les villes y défilent ainsi :", "Puis faites travailler",
         "the medallion beside the line that announces it"},
        {40, "La spectatrice doit toujours", "que le tour dessine.", "Le nombre de la réincarnation",
         "the medallion whose top grazes the sentence that points at it"},
        {84, "Le secret est dans le jeu", "Soignez-la !", nullptr, "the spread whose raised card grazes the last line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = readWithUnrtf(QStringLiteral("toura%1.rtf").arg(c.trick)).text;
        const qsizetype paragraph = text.indexOf(QString::fromUtf8(c.paragraph));
        // Each search starts from the last place found, so words that also occur earlier in the
        // document cannot be taken for the ones meant.
        const qsizetype end = text.indexOf(QString::fromUtf8(c.end), paragraph);
        ASSERT_GE(paragraph, 0) << text.toStdString();
        ASSERT_GT(end, paragraph) << text.toStdString();
        const qsizetype next = c.next ? text.indexOf(QString::fromUtf8(c.next), end) : text.size();
        ASSERT_GT(next, end) << text.toStdString();
        // The text shows each picture as one object character.
        const qsizetype picture = text.indexOf(QChar::ObjectReplacementCharacter, paragraph);
        // This is the first picture after the paragraph's start, so if it lies beyond the closing
        // words, none stands inside the paragraph. If there is no picture at all, the -1 fails
        // here as well.
        EXPECT_GT(picture, end) << "a picture cuts the text off before its end:\n" << text.toStdString();
        EXPECT_TRUE(picture >= 0 && picture < next) << "no picture after the text:\n" << text.toStdString();
    }
}

// Where the picture stands in the image, if it is part of it.
std::optional<QPoint> partOf(const QImage& picture, const QImage& image)
{
    // Both images are brought to 32 bits without alpha, so each row can be read as an array of
    // QRgb and a difference in transparency alone does not count.
    const QImage part = picture.convertToFormat(QImage::Format_RGB32);
    const QImage whole = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + part.height() <= whole.height(); ++y)
        for (int x = 0; x + part.width() <= whole.width(); ++x) {
            int row = 0;
            // Compares row by row and gives up a place at its first differing row. The loops let
            // the picture touch the right and lower edges: a width of 100 in 300 is tried at x 0
            // to 200. A picture larger than the image is tried nowhere and gives no result.
            while (row < part.height()
                   && std::equal(reinterpret_cast<const QRgb*>(part.constScanLine(row)),
                                 reinterpret_cast<const QRgb*>(part.constScanLine(row)) + part.width(),
                                 reinterpret_cast<const QRgb*>(whole.constScanLine(y + row)) + x))
                ++row;
            if (row == part.height())
                return QPoint(x, y);
        }
    return std::nullopt;
}

TEST(PrintedDocumentFiles, TheCardOrderPagePrintsTheCardsItsScreenShows)
{
    // The page of N°124 that lays the cards out in their order: the whole secret.
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QStringLiteral("cards"), 124);
    ASSERT_NE(pages, nullptr);
    // Zero means no page found yet, as pages count from 1. The outer loop ends at the first secret
    // page that places cards.
    int k = 0;
    for (int page = 1; page <= pages->countOf(app::pages::PageKind::Secret) && !k; ++page)
        for (const app::pages::PageItem& item : pages->find(app::pages::PageKind::Secret, page)->items)
            if (std::holds_alternative<app::pages::CardPlacement>(item))
                k = page;
    ASSERT_GT(k, 0);

    // On paper, a picture under that page's heading.
    const ReadBack back = readWithUnrtf(QStringLiteral("toura124.rtf"));
    const QString heading = app::pages::placeOf(*pages, app::pages::PageKind::Secret, k).heading;
    // The last such heading is taken, so an earlier one with the same words does not lead to the
    // wrong picture.
    const qsizetype under = back.text.lastIndexOf(QLatin1Char('\n') + heading + QLatin1Char('\n'));
    ASSERT_GE(under, 0) << back.text.toStdString();
    const qsizetype at = back.text.indexOf(QChar::ObjectReplacementCharacter, under);
    ASSERT_GE(at, 0) << "no picture on the page";
    // The number of object characters before this one is the picture's index in the list: with two
    // pictures earlier in the text, it is pictures[2].
    const auto index = std::size_t(back.text.left(at).count(QChar::ObjectReplacementCharacter));
    ASSERT_LT(index, back.pictures.size());

    // On the screen, the same cards in the same places.
    testsupport::WindowHarness harness;
    app::FenetreTour* fenetre = harness.open(WindowId::Cartes);
    ASSERT_NE(fenetre, nullptr);
    harness.services.dialogs.cancelUnscripted();
    testsupport::startTrick(*fenetre, 124);
    fenetre->click(QStringLiteral("SECRETPAGE%1").arg(k));
    const QImage screen = fenetre->page->grab().toImage();
    const QImage& printed = back.pictures[index];
    // Most of the page's width: the cards, not one of them.
    EXPECT_GT(printed.width(), screen.width() / 2);
    // The printed picture may be cut to the part that holds the cards, so it is looked for within
    // the screen and need not equal it.
    EXPECT_TRUE(partOf(printed, screen)) << "the printed picture is not what the page shows";
}

// The rows of a picture's region that hold a pixel the test accepts, top first.
std::vector<int> rowsWhere(const QImage& image, const QRect& region, const std::function<bool(QRgb)>& accepts)
{
    std::vector<int> rows;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The region is clipped to the image, so a caller may pass one that reaches past the edge. If
    // nothing is left, the loop does not run and the list is empty.
    const QRect within = region.intersected(rgb.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // QRect::right() is the last column itself, while the range ends one past it, hence the +
        // 1.
        if (std::any_of(row + within.left(), row + within.right() + 1, accepts))
            rows.push_back(y);
    }
    return rows;
}

// True when the two lists have at least one row in common, which is what the label test means by
// level. Empty lists share nothing.
bool share(const std::vector<int>& a, const std::vector<int>& b)
{
    return std::any_of(a.begin(), a.end(), [&b](int row) { return std::find(b.begin(), b.end(), row) != b.end(); });
}

// The label is drawn inside the same printed picture as the bitmap, so a case gives the bitmap,
// the side to look on and which label to take, counted from 0.
struct LabelCase {
    int trick;
    int bitmap;           // the picture the labels stand beside
    bool right;           // on its right, or on its left
    std::size_t label;    // which, from the top
    std::optional<QRgb> levelWith;   // a colour of the part it names; none: the picture
    std::vector<QRgb> clearOf;       // colours of the parts it does not name
    const char* what;
};

// Finds the bitmap inside a printed picture, groups the ink beside it into labels, and compares a
// label's rows with the rows of the coloured part it names.
TEST(PrintedDocumentFiles, LabelsBesideAPicturePrintLevelWithWhatTheyName)
{
    const QRgb gold = qRgb(220, 170, 40), brown = qRgb(120, 70, 30), black = qRgb(0, 0, 0);
    const LabelCase cases[] = {
        {8, 103, true, 0, gold, {}, "the forced number's zone: the restart icon's gold band"},
        {8, 103, true, 1, std::nullopt, {gold, brown}, "the random number's zone: the icon's middle"},
        {40, 327, false, 0, black, {}, "the medallion of the prediction: the black-rimmed one"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadBack back = readWithUnrtf(QStringLiteral("toura%1.rtf").arg(c.trick));
        const QImage drawn = platform::bitmap(c.bitmap);
        const QImage* printed = nullptr;
        std::optional<QPoint> at;
        // Stops trying once a place is found, so at and printed belong to the same picture, the
        // first that contains the bitmap.
        for (const QImage& picture : back.pictures)
            if (!at && (at = partOf(drawn, picture)))
                printed = &picture;
        ASSERT_TRUE(at) << "bitmap " << c.bitmap << " is in no printed picture";
        const QRect box(*at, drawn.size());
        // The labels' ink: whatever is not the page's colour beside the picture, in runs of
        // rows a few rows apart.
        const QRgb page = printed->pixel(c.right ? printed->width() - 1 : 0, 0);
        // One column next to the bitmap is left out on either side. On the right the width given
        // is more than remains, and rowsWhere() cuts it off at the edge.
        const QRect beside = c.right ? QRect(box.right() + 2, 0, printed->width(), printed->height())
                                     : QRect(0, 0, box.left() - 1, printed->height());
        std::vector<std::vector<int>> labels;
        for (const int row : rowsWhere(*printed, beside, [page](QRgb pixel) { return (pixel & 0xffffff) != (page & 0xffffff); })) {
            // A gap of more than five rows starts a new label. After ink on row 18, row 23 still
            // belongs to the same label and row 24 opens the next, so an accent or a dot stays
            // with its letter.
            if (labels.empty() || row > labels.back().back() + 5)
                labels.emplace_back();
            labels.back().push_back(row);
        }
        ASSERT_GT(labels.size(), c.label) << "no label beside the picture";
        const std::vector<int>& label = labels[c.label];
        // Rows are counted in the bitmap and then moved down by its top, so they can be compared
        // with the label's rows in the printed picture. Without a colour each pixel is accepted,
        // which gives the bitmap's full height.
        const auto rowsOf = [&](std::optional<QRgb> colour) {
            std::vector<int> rows = rowsWhere(drawn, drawn.rect(), [colour](QRgb pixel) {
                return !colour || (pixel & 0xffffff) == (*colour & 0xffffff);
            });
            for (int& row : rows)
                row += box.top();
            return rows;
        };
        const std::vector<int> named = rowsOf(c.levelWith);
        ASSERT_FALSE(named.empty());
        // One common row is enough, as a label may be taller or shorter than what it names.
        EXPECT_TRUE(share(label, named)) << "label on rows " << label.front() << "-" << label.back()
                                         << ", what it names on rows " << named.front() << "-" << named.back();
        for (const QRgb other : c.clearOf)
            EXPECT_FALSE(share(label, rowsOf(other))) << "label on rows " << label.front() << "-" << label.back()
                                                      << " level with colour " << std::hex << other;
    }
}

TEST(PrintedDocumentFiles, APictureATrickDrawsOnPrintsAsItsBoxShowsIt)
{
    // N°71 names the zones of its deck's back (bitmap 414) after the example's cards: on
    // paper, the names are there too.
    testsupport::WindowHarness harness;
    app::FenetreTour* fenetre = harness.open(WindowId::Cartes);
    ASSERT_NE(fenetre, nullptr);
    harness.services.dialogs.cancelUnscripted();
    testsupport::startTrick(*fenetre, 71);
    fenetre->click(QStringLiteral("SECRETPAGE3"));
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    const QImage shown = fenetre->imagepage->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // If the box showed the bare bitmap, the comparison below could succeed without any names
    // printed, so the test first makes sure that something was drawn over it.
    ASSERT_NE(shown, platform::bitmap(414).convertToFormat(QImage::Format_RGB32)) << "the zones are not named on screen";

    const ReadBack back = readWithUnrtf(QStringLiteral("toura71.rtf"));
    // Here the whole picture must be equal, size included, unlike the card page, where the printed
    // picture may be a part of the screen.
    EXPECT_TRUE(std::any_of(back.pictures.begin(), back.pictures.end(), [&](const QImage& picture) {
        return picture.convertToFormat(QImage::Format_RGB32) == shown;
    })) << "no printed picture shows the named zones";
}

} // namespace
