// The dice window's print commands: hidden from the magician, present all the same. The
// trick's document prints from its Effet and Secret pages only; the bibliography of the
// dice tricks prints from any screen.
#include "dicepages.h"
#include "support/mouse.h"
#include <QAction>
#include <QFile>

using dicepages::DiceWindowTest;

namespace {

// Triggers the two print commands through the window's menu and reads what reached the harness's
// printer. The set-up writes one document per trick, each naming its own number, and one
// bibliography, so the printed text proves which file was used. imprimes empties the job list as
// it reads it, so each check covers only the jobs sent since the previous one.
const QString kBibliographie = QStringLiteral("Bibliographie des tours de dés.");

class DicePrintTest : public DiceWindowTest {
protected:
    void SetUp() override
    {
        // Overriding replaces the base set-up, so it has to be called here.
        DiceWindowTest::SetUp();
        for (const app::TrickInfo& row : *dice::deajouerProfile().tricks)
            harness.services.writeProgramFile(QStringLiteral("doc/toura%1.rtf").arg(row.number),
                                              documentOf(row.number).toUtf8());
        // In RTF, \'e9 is the letter é, so a match with kBibliographie also shows that the markup
        // was turned into text.
        harness.services.writeProgramFile(QStringLiteral("doc/biblio04.rtf"),
                                          QByteArray("{\\rtf1\\ansi Bibliographie des tours de d\\'e9s.\\par}"));
    }
    static QString documentOf(int trick) { return QStringLiteral("Document du tour %1.").arg(trick); }
    void imprimerLeTour() { menu(QStringLiteral("OPTIONSPRINTTOUR")); }
    void imprimerLaBibliographie() { menu(QStringLiteral("OPTIONSPRINTBIBLIO")); }
    // Reading consumes the jobs: a second call with no printing in between gives an empty list.
    // The texts are trimmed because a closing paragraph mark can leave a line end.
    QStringList imprimes()
    {
        QStringList textes;
        for (const auto& job : harness.services.printer.jobs)
            textes << job.text.trimmed();
        harness.services.printer.jobs.clear();
        return textes;
    }
};

} // namespace

TEST_F(DicePrintTest, EachTrickPrintsItsOwnDocumentFromItsEffectAndSecretPages)
{
    for (const app::TrickInfo& row : *dice::deajouerProfile().tricks) {
        SCOPED_TRACE(row.number);
        ouvrirTour(row.number);
        imprimerLeTour();   // trick screen: nothing
        EXPECT_TRUE(imprimes().isEmpty());
        // Takes the first effect page and the last secret page, for example SECRETPAGE3 for a
        // trick with three.
        for (const QString& page : {QStringLiteral("EFFETPAGE1"), QStringLiteral("SECRETPAGE%1").arg(row.secretPages)}) {
            menu(page);
            const QString caption = legende();
            imprimerLeTour();
            EXPECT_EQ(imprimes(), QStringList{documentOf(row.number)}) << page.toStdString();
            EXPECT_EQ(legende(), caption);
            EXPECT_FALSE(fenetre->RichTextBox1->isVisible());
        }
        // Without this condition the bibliography item would leave the secret page on screen, and
        // the document would rightly print from there.
        if (row.bibliography) {
            menu(QStringLiteral("OPTIONSBIBLIO"));
            imprimerLeTour();
            EXPECT_TRUE(imprimes().isEmpty()) << "printed from the bibliography page";
        }
    }
    EXPECT_TRUE(takeInformation().isEmpty());
}

TEST_F(DicePrintTest, BibliographyPrintsWhateverScreenIsShown)
{
    imprimerLaBibliographie();            // no trick running
    ouvrirTour(26);
    imprimerLaBibliographie();            // trick screen
    menu(QStringLiteral("SECRETPAGE1"));
    imprimerLaBibliographie();            // secret page
    // The three jobs are left to pile up, one from each screen, and are read together.
    EXPECT_EQ(imprimes(), QStringList({kBibliographie, kBibliographie, kBibliographie}));
    imprimerLeTour();
    EXPECT_EQ(imprimes(), QStringList{documentOf(26)});
    EXPECT_TRUE(takeInformation().isEmpty());
}

TEST_F(DicePrintTest, MissingDocumentIsReportedAndNothingPrints)
{
    // Asserted because the test means nothing if the document is still there.
    ASSERT_TRUE(QFile::remove(harness.services.programFolder() + QStringLiteral("/doc/toura106.rtf")));
    ouvrirTour(106);
    menu(QStringLiteral("EFFETPAGE1"));
    imprimerLeTour();
    // The message shows the path with a backslash, although the file was written with a slash.
    EXPECT_EQ(dialogs.prompts(), QStringList{QStringLiteral("Le fichier \"doc\\toura106.rtf\" est absent ou illisible.")});
    EXPECT_TRUE(imprimes().isEmpty());
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("EFFET :"));
}

TEST_F(DicePrintTest, FailingPrinterLeavesThePageAsItWas)
{
    harness.services.printer.succeed = false;
    ouvrirTour(83);
    menu(QStringLiteral("SECRETPAGE3"));
    // Taken once the page is open and before any printing, so it is the picture both failed
    // commands must leave behind.
    const QImage vue = fenetre->page->snapshot();
    imprimerLeTour();
    imprimerLaBibliographie();
    EXPECT_EQ(fenetre->page->snapshot(), vue);
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    // A printer that fails is passed over without a dialog, unlike a document that cannot be read.
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(DicePrintTest, NothingInTheWindowOffersTheCommands)
{
    ouvrirTour(28);
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_FALSE(fenetre->item(QStringLiteral("OPTIONSPRINTTOUR"))->isVisible());
    EXPECT_FALSE(fenetre->item(QStringLiteral("OPTIONSPRINTBIBLIO"))->isVisible());
    EXPECT_FALSE(fenetre->Imagebottom[7]->isVisible());
    // Clicks the hidden button all the same, to show that its place in the window prints nothing.
    testsupport::clickCentre(fenetre->Imagebottom[7]);
    EXPECT_TRUE(imprimes().isEmpty());
}
