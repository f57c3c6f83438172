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

namespace {

using app::WindowId;

struct WindowCase {
    WindowId id;
    const char* pages;              // folder of its page files
    std::vector<int> withoutDocument;
    const char* bibliographyTitle;
};
void PrintTo(const WindowCase& c, std::ostream* out) { *out << testsupport::windowName(c.id); }

class PrintedDocuments : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        fenetre = harness.open(GetParam().id);
        ASSERT_NE(fenetre, nullptr);
        // The folder the build made the program and its documents in.
        platform::services().programFolder = testsupport::builtProgramFolder();
        // What the starts ask is no matter here.
        harness.services.dialogs.cancelUnscripted();
    }
    // The texts printed by the command, and whether a missing file was reported.
    QStringList imprimer(const char* commande)
    {
        harness.services.printer.jobs.clear();
        harness.services.dialogs.clear();
        harness.services.dialogs.cancelUnscripted();
        fenetre->click(QString::fromLatin1(commande));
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
        if (std::find(sans.begin(), sans.end(), row.number) != sans.end()) {
            EXPECT_TRUE(textes.isEmpty());
            continue;
        }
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
        for (const app::pages::PageItem& item : effet->items)
            if (const auto* line = std::get_if<app::pages::TextLine>(&item); line && !line->text.trimmed().isEmpty()) {
                EXPECT_TRUE(texte.contains(line->text.trimmed())) << line->text.toStdString();
                break;
            }
    }
    EXPECT_EQ(printed, int(fenetre->profile().tricks->size() - sans.size()));
}

TEST_P(PrintedDocuments, TheBibliographyCommandPrintsTheWindowsBibliography)
{
    // The bibliography page of the first trick that offers one.
    const app::TrickTable& tours = *fenetre->profile().tricks;
    const auto avecBibliographie = std::find_if(tours.begin(), tours.end(), [](const app::TrickInfo& row) { return row.bibliography; });
    ASSERT_NE(avecBibliographie, tours.end());
    testsupport::startTrick(*fenetre, avecBibliographie->number);
    fenetre->click(QStringLiteral("OPTIONSBIBLIO"));
    const QStringList textes = imprimer("OPTIONSPRINTBIBLIO");
    ASSERT_EQ(textes.size(), 1);
    EXPECT_TRUE(textes.front().startsWith(QString::fromUtf8(GetParam().bibliographyTitle) + QLatin1Char('\n')))
        << textes.front().left(80).toStdString();
    // Each trick of the window whose bibliography page says something is in it.
    for (const app::pages::TrickPages* pages : app::pages::PageLibrary::program().tricks(QString::fromLatin1(GetParam().pages))) {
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
            const QString heading = QLatin1Char('\n') + app::pages::placeOf(*pages, kind, k).heading + QLatin1Char('\n');
            const qsizetype at = texte.indexOf(heading, from);
            EXPECT_GE(at, from) << heading.toStdString();
            from = std::max(from, at);
        }
    EXPECT_TRUE(texte.contains(QStringLiteral("dame de cœur"))) << "accents and ligatures survive";
}

// A document as unrtf reads it: its text, non-breaking blanks as blanks, and the pictures
// unrtf writes out, in order.
struct ReadBack {
    QString text;
    std::vector<QImage> pictures;
};

ReadBack readWithUnrtf(const QString& name)
{
    const QString path = QDir(testsupport::builtProgramFolder()).filePath(QStringLiteral("doc/") + name);
    QTemporaryDir folder;   // unrtf writes the pictures where it runs
    QProcess unrtf;
    unrtf.setWorkingDirectory(folder.path());
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
    if (!unrtf.waitForFinished(20000) || unrtf.exitCode() != 0) {
        ADD_FAILURE() << "unrtf (tools/install-deps.sh installs it) could not read " << path.toStdString() << ": "
                      << unrtf.errorString().toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    QTextDocument document;
    document.setHtml(html);
    ReadBack back{document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')), {}};
    static const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto match = image.globalMatch(html); match.hasNext();)
        back.pictures.push_back(QImage(QDir(folder.path()).filePath(match.next().captured(1))));
    return back;
}

const app::pages::TrickPages& calendarTrick()
{
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QStringLiteral("misc"), 63);
    EXPECT_NE(pages, nullptr);
    return *pages;
}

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

TEST(PrintedDocumentFiles, TheCalendarPrintsEachDateUnderItsWeekday)
{
    const QString text = readWithUnrtf(QStringLiteral("toura63.rtf")).text;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The month the page shows, named in French above the days.
    const QLocale french(QLocale::French);
    QDate month;
    static const QRegularExpression monthLine(QStringLiteral("^\\s*(\\S+) (\\d{4})\\s*$"));
    qsizetype at = 0;
    for (; at < lines.size() && !month.isValid(); ++at)
        if (const auto match = monthLine.match(lines[at]); match.hasMatch())
            for (int m = 1; m <= 12; ++m)
                if (french.standaloneMonthName(m).compare(match.captured(1), Qt::CaseInsensitive) == 0)
                    month = QDate(match.captured(2).toInt(), m, 1);
    ASSERT_TRUE(month.isValid()) << text.toStdString();
    for (; at < lines.size() && !lines[at].contains(QStringLiteral("Di  Lu  Ma  Me  Je  Ve  Sa")); ++at) {}
    ASSERT_LT(at, lines.size()) << text.toStdString();
    const QString weekdays = lines[at];
    // Monday is 1, as QDate counts.
    const QStringList days = {QStringLiteral("Lu"), QStringLiteral("Ma"), QStringLiteral("Me"), QStringLiteral("Je"),
                              QStringLiteral("Ve"), QStringLiteral("Sa"), QStringLiteral("Di")};
    int dates = 0;
    static const QRegularExpression date(QStringLiteral("\\d+"));
    for (++at; at < lines.size() && dates < month.daysInMonth(); ++at) {
        for (auto match = date.globalMatch(lines[at]); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const int day = found.captured().toInt();
            const QString under = weekdays.mid(found.capturedEnd() - 2, 2);
            EXPECT_EQ(under, days[month.addDays(day - 1).dayOfWeek() - 1])
                << day << " stands under \"" << under.toStdString() << "\" in\n" << text.toStdString();
            ++dates;
        }
    }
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
    ASSERT_TRUE(lines[1].front().isLower()) << "the page's second line no longer carries on its first";
    const QString text = readWithUnrtf(QStringLiteral("toura63.rtf")).text;
    EXPECT_TRUE(text.contains(lines[0] + QLatin1Char(' ') + lines[1])) << text.toStdString();
}

TEST(PrintedDocumentFiles, EveryPictureOfTheTricksPagesPrintsAsTheProgramDrawsIt)
{
    std::vector<int> bitmaps;
    const app::pages::TrickPages& trick = calendarTrick();
    for (const auto kind : {app::pages::PageKind::Effect, app::pages::PageKind::Secret})
        for (int k = 1; k <= trick.countOf(kind); ++k)
            if (const app::pages::Page* page = trick.find(kind, k))
                for (const app::pages::PageItem& item : page->items)
                    if (const auto* picture = std::get_if<app::pages::Picture>(&item))
                        bitmaps.push_back(picture->bitmap);
    ASSERT_FALSE(bitmaps.empty());
    const ReadBack back = readWithUnrtf(QStringLiteral("toura63.rtf"));
    ASSERT_EQ(back.pictures.size(), bitmaps.size());
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        const QImage drawn = platform::bitmap(bitmaps[i]).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(back.pictures[i].convertToFormat(QImage::Format_ARGB32), drawn) << "bitmap " << bitmaps[i];
    }

    // Our own reader shows the text around a picture and nothing of the picture.
    testsupport::TestServices services;
    platform::services().programFolder = testsupport::builtProgramFolder();
    QTextDocument document;
    ASSERT_TRUE(platform::loadProgramDocument(QStringLiteral("doc\\toura63.rtf"), document));
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("\nSECRET :\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("89504e47"))) << "picture data shown as text";
}

} // namespace
