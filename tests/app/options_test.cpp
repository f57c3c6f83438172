// The commands of the left and bottom panels and of the Options menu: sound off and on,
// full screen and back, the two documents, contact and web site, the calculator.
#include "app/commands.h"
#include "app/lock.h"
#include "cadre_helpers.h"
#include <QApplication>
#include <QTest>
#include "support/windowharness.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using app::FenetreTour;
using app::WindowId;

namespace {

const WindowId kWindows[] = {WindowId::Cartes, WindowId::Form2, WindowId::Chiffres, WindowId::Deajouer};

// What a person can tell of the sound setting.
struct SoundState {
    QString flag;
    bool onButton, offButton, itemSoundOn, itemSoundOff;
    int offPicture;
    bool operator==(const SoundState&) const = default;
};

void PrintTo(const SoundState& s, std::ostream* out)
{
    *out << "flag " << s.flag.toStdString() << " buttons " << s.onButton << s.offButton << " items "
         << s.itemSoundOn << s.itemSoundOff << " picture " << s.offPicture;
}

SoundState soundOf(FenetreTour* w)
{
    return {w->compteurson, w->Imagebottom[1]->isVisible(), w->Imagebottom[5]->isVisible(),
            w->item("OPTIONSSONON")->isVisible(), w->item("OPTIONSSONOFF")->isVisible(),
            cadre::image(w->Imagebottom[5])};
}

class Options : public ::testing::TestWithParam<WindowId> {
protected:
    void SetUp() override { app::resetLock(); }
    void TearDown() override { app::resetLock(); }
    testsupport::WindowHarness harness;
};

TEST_P(Options, SoundFromTheMenuAndFromTheButtonsReachesTheSameState)
{
    FenetreTour* byMenu = harness.open(GetParam());
    byMenu->item("OPTIONSSONOFF")->trigger();
    const SoundState offByMenu = soundOf(byMenu);
    EXPECT_EQ(offByMenu, (SoundState{"1", false, true, true, false, 152}));
    byMenu->item("OPTIONSSONON")->trigger();
    const SoundState onByMenu = soundOf(byMenu);
    EXPECT_EQ(onByMenu, (SoundState{"0", true, false, false, true, 152}));

    harness.services.dialogs.clear();
    FenetreTour* byButton = harness.open(GetParam() == WindowId::Cartes ? WindowId::Form2 : WindowId::Cartes);
    // The press switches the sound; the release adds nothing.
    // The press switches the sound; the release, over the other button now, adds nothing.
    const QPoint at = testsupport::pointOver(byButton, byButton->Imagebottom[1]);
    QTest::mousePress(byButton->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(soundOf(byButton), offByMenu);
    EXPECT_EQ(byButton->LABELPANEL3DBOTTOM->text(), "Son OFF");
    QTest::mouseRelease(byButton->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(soundOf(byButton), offByMenu);
    QTest::mousePress(byButton->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(soundOf(byButton), onByMenu);
    EXPECT_EQ(byButton->LABELPANEL3DBOTTOM->text(), "Son ON");
    QTest::mouseRelease(byButton->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(soundOf(byButton), onByMenu);
}

TEST_P(Options, SoundOffSilencesThePageResetUntilItIsBack)
{
    FenetreTour* w = harness.open(GetParam());
    harness.takeSounds("sound\\click.wav");
    const QString click = w->profile().clickSound;
    w->click("OPTIONSSONOFF");
    w->preparerpage();
    EXPECT_EQ(harness.takeSounds(click), 0);
    w->click("OPTIONSSONON");
    w->preparerpage();
    EXPECT_EQ(harness.takeSounds(click), 1);
}

TEST_P(Options, FullScreenHidesTheMenusAndPanelsAndNormalScreenBringsThemBack)
{
    FenetreTour* w = harness.open(GetParam());
    const QList<QMenu*> menus = {w->TOURS, w->EFFET, w->SECRET, w->OPTIONS};
    const QRect pageBefore = w->page->geometry();
    testsupport::clickOver(w, w->Imagebottom[0]);
    for (QMenu* menu : menus)
        EXPECT_FALSE(menu->menuAction()->isVisible()) << menu->objectName().toStdString();
    EXPECT_FALSE(w->Panel3DTOP->isVisible());
    EXPECT_FALSE(w->Panel3DLEFT->isVisible());
    EXPECT_FALSE(w->Imagebottom[0]->isVisible());
    EXPECT_TRUE(w->Imagebottom[4]->isVisible());
    EXPECT_TRUE(w->Panel3DBOTTOM->isVisible());
    EXPECT_EQ(w->page->geometry(), pageBefore);

    testsupport::clickOver(w, w->Imagebottom[4]);
    for (QMenu* menu : menus)
        EXPECT_TRUE(menu->menuAction()->isVisible()) << menu->objectName().toStdString();
    EXPECT_TRUE(w->Panel3DTOP->isVisible());
    EXPECT_TRUE(w->Panel3DLEFT->isVisible());
    EXPECT_TRUE(w->Imagebottom[0]->isVisible());
    EXPECT_EQ(cadre::image(w->Imagebottom[0]), 131);
    EXPECT_EQ(cadre::image(w->Imagebottom[4]), 133);
    EXPECT_EQ(w->item("TOURTOURDAVANT")->shortcut(), QKeySequence(Qt::Key_F8));
}

TEST_P(Options, TheTrickShortcutsSleepInFullScreen)
{
    FenetreTour* w = harness.open(GetParam());
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QStringList ran;
    w->setCommand("TOURTOURDAVANT", [&] { ran << "F8"; });
    w->setCommand("TOURPROCHAINTOUR", [&] { ran << "F9"; });

    w->item("OPTIONSPLEINECRAN")->trigger();
    QTest::keyClick(w, Qt::Key_F8);
    QTest::keyClick(w, Qt::Key_F9);
    EXPECT_TRUE(ran.isEmpty());

    testsupport::clickOver(w, w->Imagebottom[4]);
    QTest::keyClick(w, Qt::Key_F8);
    QTest::keyClick(w, Qt::Key_F9);
    EXPECT_EQ(ran, (QStringList{"F8", "F9"}));
}

TEST_P(Options, ContactAndWebSiteOpenTheAddressesOfTheSettings)
{
    FenetreTour* w = harness.open(GetParam());
    w->item("OPTIONSCONTACTQUORVEL")->trigger();
    w->item("OPTIONSSITINTERNET")->trigger();
    ASSERT_EQ(harness.services.urls.opened.size(), 2u);
    EXPECT_EQ(harness.services.urls.opened[0].toString(), "mailto:auteur@example.org");
    EXPECT_EQ(harness.services.urls.opened[1].toString(), "https://www.example.org");
}

TEST_P(Options, WithNothingToOpenThemContactAndWebSiteShowTheirAddressesInABox)
{
    FenetreTour* w = harness.open(GetParam());
    auto& dialogs = harness.services.dialogs;
    auto& urls = harness.services.urls;
    // An opener that works: no box.
    w->item("OPTIONSCONTACTQUORVEL")->trigger();
    w->item("OPTIONSSITINTERNET")->trigger();
    EXPECT_TRUE(dialogs.calls().empty());

    urls.succeed = false;
    const std::pair<const char*, QString> cases[] = {
        {"OPTIONSCONTACTQUORVEL", "Aucun programme de courrier n'a pu s'ouvrir. Écrivez à l'auteur à cette adresse :\n"
                                  "auteur@example.org"},
        {"OPTIONSSITINTERNET", "Aucun navigateur n'a pu s'ouvrir. Le site du magicien est à cette adresse :\n"
                               "https://www.example.org"},
    };
    for (const auto& [item, texte] : cases) {
        SCOPED_TRACE(item);
        dialogs.clear();
        dialogs.answerMsgBox(platform::AnswerOk);
        w->item(item)->trigger();
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.lastCall().prompt, texte);
        EXPECT_EQ(dialogs.lastCall().style, 64);
        EXPECT_EQ(dialogs.lastCall().title, "Information!");
    }
    // The address was offered to the desktop each time.
    EXPECT_EQ(urls.opened.size(), 4u);
}

TEST_P(Options, TheEffetButtonWithNoTrickSaysSoAndGoesBackToItsPicture)
{
    FenetreTour* w = harness.open(GetParam());
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    // Any mouse button will do.
    testsupport::clickOver(w, w->Command3DLEFT[0], Qt::RightButton);
    const testsupport::DialogCall& box = harness.services.dialogs.lastCall();
    EXPECT_EQ(box.prompt, "Vous devez démarrer un tour de brivane pour afficher les pages EFFET.");
    EXPECT_EQ(box.style, 64);
    EXPECT_EQ(box.title, "Information!");
    EXPECT_EQ(cadre::image(w->Command3DLEFT[0]), 135);

    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::clickOver(w, w->Command3DLEFT[1]);
    EXPECT_EQ(harness.services.dialogs.lastCall().prompt,
              "Vous devez démarrer un tour de brivane pour afficher les pages SECRET.");
    EXPECT_EQ(cadre::image(w->Command3DLEFT[1]), 146);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, Options, ::testing::ValuesIn(kWindows), testsupport::windowTestName);

// --- Documents --------------------------------------------------------------------------

QByteArray resourceFile(const QString& relative)
{
    // The documents the program is shipped with, from the source tree.
    QFile file(QStringLiteral(TOURS_RESOURCES_DIR "/") + relative);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing " << file.fileName().toStdString();
    return file.readAll();
}

struct DocumentCase {
    const char* name;
    WindowId window;
    QString item;
    QString file;
    QString heading;   // the document's first line
};
void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }

const DocumentCase kDocuments[] = {
    {"IntroductionOnCards", WindowId::Cartes, "OPTIONINTRODUCTION", "doc/intro01.rtf", "Choses à savoir sur ce logiciel"},
    {"AdviceOnDice", WindowId::Deajouer, "OPTIONSCONSEILS", "doc/citation.rtf", "Les conseils du Magicien"},
    {"AdviceOnNumbers", WindowId::Chiffres, "OPTIONSCONSEIL", "doc/citation.rtf", "Les conseils du Magicien"},
};

class Documents : public ::testing::TestWithParam<DocumentCase> {
protected:
    testsupport::WindowHarness harness;
};

TEST_P(Documents, CoverTheWholePage)
{
    const DocumentCase& c = GetParam();
    harness.services.writeProgramFile(c.file, resourceFile(c.file));
    FenetreTour* w = harness.open(c.window);
    // The viewer is made by its first use, this one.
    EXPECT_EQ(w->RichTextBox1.ifMade(), nullptr);
    w->item(c.item)->trigger();
    EXPECT_TRUE(w->RichTextBox1->isVisible());
    EXPECT_EQ(w->RichTextBox1->geometry(), QRect(0, 0, 626, 430));
    EXPECT_FALSE(w->imagepage->isVisible());
    const QString text = w->RichTextBox1->toPlainText();
    EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0), c.heading);
    EXPECT_GT(text.size(), 1500);
    EXPECT_FALSE(text.contains(QLatin1Char('\\'))) << "RTF left in the text";

    // The next screen takes it away.
    w->preparerpage();
    EXPECT_FALSE(w->RichTextBox1->isVisible());
}

// The introduction tells what the program does when a file is missing: a document names
// itself in a box, a sound is silence and shows nothing (as the sound player's tests show).
TEST(Introduction, SaysAMissingSoundIsSilence)
{
    testsupport::WindowHarness harness;
    harness.services.writeProgramFile("doc/intro01.rtf", resourceFile("doc/intro01.rtf"));
    FenetreTour* w = harness.open(WindowId::Cartes);
    w->item("OPTIONINTRODUCTION")->trigger();
    const QString text = w->RichTextBox1->toPlainText().simplified();
    EXPECT_TRUE(text.contains("Si un document manque dans le dossier du programme, un message le signale"));
    EXPECT_TRUE(text.contains("Si un son manque, le tour continue en silence, sans message."));
    EXPECT_FALSE(text.contains("un document ou un son manque"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, Documents, ::testing::ValuesIn(kDocuments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentsMissing, NameTheFileAndKeepTheScreen)
{
    testsupport::WindowHarness harness;
    FenetreTour* w = harness.open(WindowId::Cartes);
    ASSERT_TRUE(w->imagepage->isVisible());
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    w->item("OPTIONINTRODUCTION")->trigger();
    const testsupport::DialogCall& box = harness.services.dialogs.lastCall();
    EXPECT_TRUE(box.prompt.contains("doc\\intro01.rtf")) << box.prompt.toStdString();
    EXPECT_EQ(box.style, 64);
    EXPECT_FALSE(w->RichTextBox1->isVisible());
    EXPECT_TRUE(w->imagepage->isVisible());
}

TEST(DocumentsMissing, APipeInPlaceOfTheIntroductionIsNamedAndTheWindowGoesOn)
{
    testsupport::WindowHarness harness;
    harness.services.makeSpecialProgramFile("doc/intro01.rtf", testsupport::TestServices::SpecialFile::NamedPipe);
    FenetreTour* w = harness.open(WindowId::Deajouer);
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);
    w->item("OPTIONINTRODUCTION")->trigger();
    EXPECT_EQ(harness.services.dialogs.prompts(),
              QStringList{"Le fichier \"doc\\intro01.rtf\" est absent ou illisible."});
    EXPECT_FALSE(w->RichTextBox1->isVisible());
    EXPECT_TRUE(w->imagepage->isVisible());
}

// --- Calculator command -----------------------------------------------------------------

struct CalculatorCase {
    const char* name;
    WindowId window;
    QString code;
    QString caption;
    bool opens;
};
void PrintTo(const CalculatorCase& c, std::ostream* out) { *out << c.name; }

const CalculatorCase kCalculators[] = {
    {"MiscTrick62Screen", WindowId::Form2, "A62", "Tour N° 62 : Astro-coïncidence", true},
    {"MiscTrick128Screen", WindowId::Form2, "A128", "Tour N° 128 : Le fin gastronome", true},
    {"MiscTrick62EffectPage", WindowId::Form2, "A62", "Tour N° 62 : Astro-coïncidence (effet, page 1/1)", false},
    {"MiscNoTrick", WindowId::Form2, "0", "Tours divers", false},
    {"DiceTrick26Screen", WindowId::Deajouer, "A26", "Tour N° 26 : Les dés sont jetés", true},
    {"DiceCaptionWithoutItsCode", WindowId::Deajouer, "A79", "Tour N° 26 : Les dés sont jetés", false},
    {"DiceTrick28ComputingScreen", WindowId::Deajouer, "A28", "Tour N° 28 : La partie de dés (2/2)", true},
    {"DiceTrick28FirstScreen", WindowId::Deajouer, "A28", "Tour N° 28 : La partie de dés (1/2)", false},
    {"CardsNever", WindowId::Cartes, "A52", "Tour N° 62 : Astro-coïncidence", false},
};

class Calculator : public ::testing::TestWithParam<CalculatorCase> {
protected:
    testsupport::WindowHarness harness;
};

TEST_P(Calculator, OpensOnTheListedTrickScreensOnly)
{
    const CalculatorCase& c = GetParam();
    FenetreTour* w = harness.open(c.window);
    w->codetour = c.code;
    w->setTitrefenetre(c.caption);
    testsupport::pressOver(w, w->Imagebottom[3]);
    EXPECT_EQ(cadre::image(w->Imagebottom[3]), 126);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "Afficher la calculatrice");
    testsupport::releaseOver(w, w->Imagebottom[3]);
    harness.settle();
    EXPECT_EQ(cadre::image(w->Imagebottom[3]), 125);
    const auto chain = harness.chain();
    EXPECT_EQ(chain.back() == WindowId::Calculet, c.opens);
    EXPECT_EQ(chain.front(), c.window);
}

INSTANTIATE_TEST_SUITE_P(Screens, Calculator, ::testing::ValuesIn(kCalculators),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
