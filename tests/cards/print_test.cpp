// The card window's print commands: hidden from the magician, present all the same; what
// they print depends on the page shown.
#include "cardwindow.h"
#include "support/mouse.h"
#include <QAction>

namespace {

using cardtests::CardWindowTest;

const QByteArray kDocument72 = "{\\rtf1\\ansi {\\b Le myst\\'e9rieux carr\\'e9}\\par Le tour 72 \\'e0 imprimer.\\par}";
const QString kTexte72 = QStringLiteral("Le mystérieux carré\nLe tour 72 à imprimer.");
const QByteArray kBibliographie = "{\\rtf1\\ansi Bibliographie des tours de cartes.\\par}";
const QString kTexteBibliographie = QStringLiteral("Bibliographie des tours de cartes.");

class PrintTest : public CardWindowTest {
protected:
    void SetUp() override
    {
        CardWindowTest::SetUp();
        services.writeProgramFile("doc/toura72.rtf", kDocument72);
        services.writeProgramFile("doc/biblio02.rtf", kBibliographie);
    }
    void menu(const char* item) { testsupport::triggerItem(*fenetre, QString::fromLatin1(item)); }
    void imprimerLeTour() { menu("OPTIONSPRINTTOUR"); }
    void imprimerLaBibliographie() { menu("OPTIONSPRINTBIBLIO"); }
    QStringList imprimes() const
    {
        QStringList textes;
        for (const auto& job : services.printer.jobs)
            textes << job.text.trimmed();
        return textes;
    }
};

TEST_F(PrintTest, TrickDocumentPrintsFromTheEffectAndEverySecretPage)
{
    demarrer(72);
    const char* pages[] = {"EFFETPAGE1", "SECRETPAGE1", "SECRETPAGE3", "SECRETPAGE5", "SECRETPAGE8"};
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        menu(page);
        const QString caption = fenetre->titrefenetre();
        imprimerLeTour();
        EXPECT_EQ(imprimes().size(), 1);
        if (!imprimes().isEmpty()) {
            EXPECT_EQ(imprimes().back(), kTexte72);
        }
        // Nothing else moves: caption, heading, the viewer hidden.
        EXPECT_EQ(fenetre->titrefenetre(), caption);
        EXPECT_FALSE(fenetre->RichTextBox1->isVisible());
        services.printer.jobs.clear();
    }
    EXPECT_TRUE(services.dialogs.calls().empty());
}

TEST_F(PrintTest, EachCommandPrintsOnlyOnItsOwnPages)
{
    demarrer(72);
    imprimerLeTour();                 // trick screen
    imprimerLaBibliographie();
    EXPECT_TRUE(imprimes().isEmpty());

    menu("EFFETPAGE1");
    imprimerLaBibliographie();
    EXPECT_TRUE(imprimes().isEmpty());

    menu("OPTIONSBIBLIO");
    imprimerLeTour();
    EXPECT_TRUE(imprimes().isEmpty());
    imprimerLaBibliographie();
    EXPECT_EQ(imprimes(), QStringList{kTexteBibliographie});
    EXPECT_TRUE(services.dialogs.calls().empty());
}

TEST_F(PrintTest, BibliographyPrintsWhateverTrickRuns)
{
    for (int number : {43, 122}) {
        demarrer(number);
        menu("OPTIONSBIBLIO");
        imprimerLaBibliographie();
    }
    EXPECT_EQ(imprimes(), QStringList({kTexteBibliographie, kTexteBibliographie}));
}

TEST_F(PrintTest, TricksWithoutDocumentPrintNothingAndSayNothing)
{
    for (int number : {132, 133}) {
        SCOPED_TRACE(number);
        demarrer(number);
        menu("EFFETPAGE1");
        imprimerLeTour();
    }
    EXPECT_TRUE(imprimes().isEmpty());
    EXPECT_TRUE(services.dialogs.calls().empty());
}

TEST_F(PrintTest, MissingDocumentIsReportedAndNothingPrints)
{
    demarrer(43);
    menu("SECRETPAGE2");
    const QString caption = fenetre->titrefenetre();
    services.dialogs.answerMsgBox(platform::AnswerOk);
    imprimerLeTour();
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt, QStringLiteral("Le fichier \"doc\\toura43.rtf\" est absent ou illisible."));
    EXPECT_TRUE(imprimes().isEmpty());
    EXPECT_EQ(fenetre->titrefenetre(), caption);
}

TEST_F(PrintTest, FailingPrinterLeavesTheWindowAsItWas)
{
    services.printer.succeed = false;
    demarrer(72);
    menu("EFFETPAGE1");
    const QImage page = pageVue();
    imprimerLeTour();
    EXPECT_EQ(pageVue(), page);
    EXPECT_TRUE(services.dialogs.calls().empty());
}

TEST_F(PrintTest, NothingInTheWindowOffersTheCommands)
{
    demarrer(72);
    menu("EFFETPAGE1");
    EXPECT_FALSE(fenetre->item(QStringLiteral("OPTIONSPRINTTOUR"))->isVisible());
    EXPECT_FALSE(fenetre->item(QStringLiteral("OPTIONSPRINTBIBLIO"))->isVisible());
    EXPECT_FALSE(fenetre->Imagebottom[7]->isVisible());
    // Its release does nothing on this window, even if it were reached.
    testsupport::clickCentre(fenetre->Imagebottom[7]);
    EXPECT_TRUE(imprimes().isEmpty());
}

} // namespace
