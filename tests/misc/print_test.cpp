// The miscellaneous window's hidden print commands: the trick's document from its Effet
// and Secret pages only (N°134 has none), the window's bibliography from the bibliography
// page only.
#include "miscwindow.h"

namespace misctests {
namespace {

class Impression : public MiscWindowTest {
protected:
    void SetUp() override
    {
        MiscWindowTest::SetUp();
        for (int numero : {5, 134})
            services.writeProgramFile(QStringLiteral("doc/toura%1.rtf").arg(numero),
                                      QStringLiteral("{\\rtf1\\ansi Document %1.\\par}").arg(numero).toUtf8());
        services.writeProgramFile(QStringLiteral("doc/biblio01.rtf"), QByteArray("{\\rtf1\\ansi Sources.\\par}"));
    }
    QStringList imprimes()
    {
        QStringList textes;
        for (const auto& job : services.printer.jobs)
            textes << job.text.trimmed();
        services.printer.jobs.clear();
        return textes;
    }
};

TEST_F(Impression, TheTrickPrintsFromItsTextPagesAndTheBibliographyFromItsPage)
{
    demarrer(5);
    menu(QStringLiteral("OPTIONSPRINTTOUR"));
    menu(QStringLiteral("OPTIONSPRINTBIBLIO"));
    EXPECT_TRUE(imprimes().isEmpty());

    menu(QStringLiteral("SECRETPAGE1"));
    menu(QStringLiteral("OPTIONSPRINTTOUR"));
    menu(QStringLiteral("OPTIONSPRINTBIBLIO"));
    EXPECT_EQ(imprimes(), QStringList{QStringLiteral("Document 5.")});

    menu(QStringLiteral("OPTIONSBIBLIO"));
    menu(QStringLiteral("OPTIONSPRINTTOUR"));
    menu(QStringLiteral("OPTIONSPRINTBIBLIO"));
    EXPECT_EQ(imprimes(), QStringList{QStringLiteral("Sources.")});
    EXPECT_EQ(fenetre->titrepage, QStringLiteral("BIBLIOGRAPHIE :"));
    EXPECT_FALSE(fenetre->RichTextBox1->isVisible());

    // N°134 has no document, even where a file of its name lies.
    demarrer(134);
    menu(QStringLiteral("EFFETPAGE1"));
    menu(QStringLiteral("OPTIONSPRINTTOUR"));
    EXPECT_TRUE(imprimes().isEmpty());
    EXPECT_FALSE(item(QStringLiteral("OPTIONSPRINTTOUR"))->isVisible());
}

} // namespace
} // namespace misctests
