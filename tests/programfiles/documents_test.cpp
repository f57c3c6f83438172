// The documents the build writes beside the program for the hidden print commands: on
// each window, every trick's print command from its Effet page finds its document, which
// our RTF reader reads back with the trick's title and its pages' text; each window's
// bibliography command finds the window's bibliography.
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"
#include "platform/rtf.h"
#include "support/windowharness.h"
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

} // namespace
