// Hover feedback of the three button panels: lit pictures and status texts under the
// pointer, and the surfaces around the buttons that put the normal pictures back.
#include "app/lock.h"
#include "cadre_helpers.h"
#include <QApplication>
#include <QTest>
#include "support/windowharness.h"
#include <QAction>
#include <QMenu>
#include <functional>
#include <gtest/gtest.h>

using app::FenetreTour;
using app::WindowId;

namespace {

using Pick = std::function<QWidget*(FenetreTour*)>;

// The three pickers return a function, not a widget, because the tables below are built before any
// window is open. The index is captured by value, so it outlives the call.
Pick left(int i) { return [i](FenetreTour* w) -> QWidget* { return w->Command3DLEFT[i]; }; }
Pick top(int i) { return [i](FenetreTour* w) -> QWidget* { return w->Command3DTOP[i]; }; }
Pick bottom(int i) { return [i](FenetreTour* w) -> QWidget* { return w->Imagebottom[i]; }; }
QWidget* restart(FenetreTour* w) { return w->AFFICHERTOUR; }

// One button with what it shows under the pointer and after the pointer has left it.
struct HoverCase {
    const char* name;
    WindowId window;
    Pick button;
    int lit;             // the picture under the pointer
    QString status;
    QString flag;        // Labelallboutons afterwards
    int afterLeaving;    // the picture once the pointer has gone over the window's surface
};
// GoogleTest finds this overload through the struct's namespace and prints the row's name in its
// messages; otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.name; }

// In most rows the lit picture is one number above the normal one, as 136 over 135. The curtain
// goes the other way, 158 lit and 159 at rest, and the unlocked padlock keeps 161 throughout, so
// only its status text and the flag tell that the pointer is there.
const HoverCase kHovers[] = {
    {"CardsEffet", WindowId::Cartes, left(0), 136, "Description du tour (effet)", "on", 135},
    {"MiscSecret", WindowId::Form2, left(1), 147, "Le secret du tour (secret)", "on", 146},
    {"NumbersPreviousTrick", WindowId::Chiffres, left(2), 157, "Le tour précédent", "on", 156},
    {"DiceNextPage", WindowId::Deajouer, left(6), 141, "Page suivante", "on", 140},
    {"CardsToMisc", WindowId::Cartes, top(0), 201, "Tours divers", "on", 200},
    {"MiscToCards", WindowId::Form2, top(0), 203, "Tours de cartes", "on", 202},
    {"NumbersToDice", WindowId::Chiffres, top(3), 207, "Les dés à jouer", "on", 206},
    {"DiceToNumbers", WindowId::Deajouer, top(1), 211, "La brivane des chiffres", "on", 210},
    {"DiceQuit", WindowId::Deajouer, top(5), 209, "Quitter", "on", 208},
    {"CardsFullScreen", WindowId::Cartes, bottom(0), 132, "Plein écran", "on", 131},
    {"MiscSoundOn", WindowId::Form2, bottom(1), 151, "Son ON", "on", 150},
    {"NumbersAbout", WindowId::Chiffres, bottom(2), 129, "A propos de l'auteur...", "on", 128},
    {"DiceCalculator", WindowId::Deajouer, bottom(3), 126, "Afficher la calculatrice", "on", 125},
    {"CardsApplause", WindowId::Cartes, bottom(6), 124, "Applaudissez", "on", 123},
    {"NumbersPadlock", WindowId::Chiffres, bottom(8), 161, "Rubrique secret visible", "on", 161},
    // The curtain counts as a lit button on the miscellaneous window only; elsewhere the
    // window's surface finds nothing to put back and the curtain stays open.
    {"MiscCurtain", WindowId::Form2, restart, 158, "Refaire le tour", "on", 159},
    {"CardsCurtain", WindowId::Cartes, restart, 158, "Refaire le tour", "out", 158},
    {"DiceCurtain", WindowId::Deajouer, restart, 158, "Refaire le tour", "out", 158},
};

class Hover : public ::testing::TestWithParam<HoverCase> {
protected:
    // The lock outlasts the window that set it. One left on by another test would disable the
    // Secret button, and the MiscSecret row would fail.
    void SetUp() override { app::resetLock(); }
    void TearDown() override { app::resetLock(); }
    testsupport::WindowHarness harness;
};

TEST_P(Hover, LightsNamesAndGoesOutOverTheWindow)
{
    const HoverCase& c = GetParam();
    FenetreTour* w = harness.open(c.window);
    QWidget* button = c.button(w);
    testsupport::hoverOver(w, button);
    EXPECT_EQ(cadre::image(button), c.lit);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), c.status);
    EXPECT_EQ(w->Labelallboutons, c.flag);

    // A second move over the lit button changes nothing.
    testsupport::hoverOver(w, button);
    EXPECT_EQ(cadre::image(button), c.lit);

    // Leaving the button empties the status text and ends with the flag "out" in all the rows,
    // even for the two curtains whose picture stays at 158.
    testsupport::hoverOver(w, w->client);
    EXPECT_EQ(cadre::image(button), c.afterLeaving);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "");
    EXPECT_EQ(w->Labelallboutons, "out");
}

INSTANTIATE_TEST_SUITE_P(Buttons, Hover, ::testing::ValuesIn(kHovers),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Which surface puts back which panel ------------------------------------------------

struct SurfaceCase {
    const char* name;
    Pick surface;
    // True where a move over this surface puts that panel's lit button back to its normal picture.
    bool leftBack, topBack, bottomBack;
    QString status;      // "" emptied, else the last lit button's text stays
    QString flag;
};
void PrintTo(const SurfaceCase& c, std::ostream* out) { *out << c.name; }

QWidget* clientOf(FenetreTour* w) { return w->client; }
QWidget* pageOf(FenetreTour* w) { return w->page; }

// Two rows stand apart. The top panel restores its buttons but keeps the last status text, and the
// border of the left panel empties the text but restores nothing, so its flag stays "on" for the
// next surface to use.
const SurfaceCase kSurfaces[] = {
    {"Window", clientOf, true, true, true, "", "out"},
    {"Page", pageOf, true, true, true, "", "out"},
    {"LeftPanel", [](FenetreTour* w) -> QWidget* { return w->Panel3DLEFT; }, true, false, false, "", "out"},
    {"TopPanel", [](FenetreTour* w) -> QWidget* { return w->Panel3DTOP; }, false, true, false, "Plein écran", "out"},
    {"BottomPanel", [](FenetreTour* w) -> QWidget* { return w->Panel3DBOTTOM; }, false, false, true, "", "out"},
    {"BorderUnderTop", [](FenetreTour* w) -> QWidget* { return w->bordure[0]; }, false, true, false, "", "out"},
    {"BorderAboveBottom", [](FenetreTour* w) -> QWidget* { return w->bordure[1]; }, false, false, true, "", "out"},
    {"BorderOfLeftPanel", [](FenetreTour* w) -> QWidget* { return w->bordure[2]; }, false, false, false, "", "on"},
};

// The window's id is used as an index, so the names must stay in the order of the WindowId values,
// and a further window needs an entry here. An id of value 1 with the row "Page" gives "MiscPage".
std::string surfaceCaseName(const ::testing::TestParamInfo<std::tuple<WindowId, SurfaceCase>>& info)
{
    static const char* const windows[] = {"Cards", "Misc", "Numbers", "Dice"};
    return std::string(windows[int(std::get<0>(info.param))]) + std::get<1>(info.param).name;
}

class Surfaces : public ::testing::TestWithParam<std::tuple<WindowId, SurfaceCase>> {
protected:
    testsupport::WindowHarness harness;
};

TEST_P(Surfaces, PutBackTheirOwnPanelsOnly)
{
    const auto& [window, c] = GetParam();
    FenetreTour* w = harness.open(window);
    // One lit button in each panel: a move over another panel's button leaves it lit.
    testsupport::hoverOver(w, w->Command3DLEFT[0]);
    testsupport::hoverOver(w, w->Command3DTOP[5]);
    // The bottom button comes last, so the status text is "Plein écran" when the surface is
    // reached; the TopPanel row relies on that order.
    testsupport::hoverOver(w, w->Imagebottom[0]);
    // All three must be lit together before the surface is tried. If one were already back to
    // normal, the checks below could not tell which panel the surface restored.
    ASSERT_EQ(cadre::image(w->Command3DLEFT[0]), 136);
    ASSERT_EQ(cadre::image(w->Command3DTOP[5]), 209);
    ASSERT_EQ(cadre::image(w->Imagebottom[0]), 132);

    testsupport::hoverOver(w, c.surface(w));
    EXPECT_EQ(cadre::image(w->Command3DLEFT[0]), c.leftBack ? 135 : 136);
    EXPECT_EQ(cadre::image(w->Command3DTOP[5]), c.topBack ? 208 : 209);
    EXPECT_EQ(cadre::image(w->Imagebottom[0]), c.bottomBack ? 131 : 132);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), c.status);
    EXPECT_EQ(w->Labelallboutons, c.flag);

    // With the flag "out" a further move restores nothing more.
    if (c.flag == "out") {
        // The first restore uses up the flag for all the panels. After the LeftPanel row the top
        // button still shows 209, and it stays so even over the window's surface, which would have
        // put it back to 208 had the flag been "on".
        testsupport::hoverOver(w, w->client);
        EXPECT_EQ(cadre::image(w->Command3DLEFT[0]), c.leftBack ? 135 : 136);
        EXPECT_EQ(cadre::image(w->Command3DTOP[5]), c.topBack ? 208 : 209);
    }
}

// Four windows crossed with the eight surfaces give 32 tests.
INSTANTIATE_TEST_SUITE_P(
    Frame, Surfaces,
    ::testing::Combine(::testing::Values(WindowId::Cartes, WindowId::Form2, WindowId::Chiffres, WindowId::Deajouer),
                       ::testing::ValuesIn(kSurfaces)),
    surfaceCaseName);

// --- Edge cases -------------------------------------------------------------------------

class HoverEdges : public ::testing::Test {
protected:
    void SetUp() override { app::resetLock(); }
    void TearDown() override { app::resetLock(); }
    testsupport::WindowHarness harness;
};

TEST_F(HoverEdges, OnlyThePairPartnerGoesOutWhenMovingAlongTheLeftPanel)
{
    FenetreTour* w = harness.open(WindowId::Cartes);
    // The next page button is lit first, then Effet, then the previous page button. The last move
    // puts its partner back from 141 to 140, while Effet, which is not part of that pair, stays
    // lit at 136.
    testsupport::hoverOver(w, w->Command3DLEFT[6]);
    testsupport::hoverOver(w, w->Command3DLEFT[0]);
    testsupport::hoverOver(w, w->Command3DLEFT[5]);
    EXPECT_EQ(cadre::image(w->Command3DLEFT[0]), 136);
    EXPECT_EQ(cadre::image(w->Command3DLEFT[5]), 143);
    EXPECT_EQ(cadre::image(w->Command3DLEFT[6]), 140);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "Page précédente");
}

TEST_F(HoverEdges, TheSoundButtonShownIsTheOneThatLightsAndIsPutBack)
{
    FenetreTour* w = harness.open(WindowId::Form2);
    w->click("OPTIONSSONOFF");
    // With the sound off, button 5 is the one on screen instead of button 1. The test stops here
    // if it is hidden, since the moves below need a visible control.
    ASSERT_TRUE(w->Imagebottom[5]->isVisible());
    testsupport::hoverOver(w, w->Imagebottom[5]);
    EXPECT_EQ(cadre::image(w->Imagebottom[5]), 153);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "Son OFF");
    testsupport::hoverOver(w, w->Panel3DBOTTOM);
    EXPECT_EQ(cadre::image(w->Imagebottom[5]), 152);

    w->click("OPTIONSSONON");
    testsupport::hoverOver(w, w->Imagebottom[1]);
    EXPECT_EQ(cadre::image(w->Imagebottom[1]), 151);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "Son ON");
}

TEST_F(HoverEdges, WhileLockedThePadlockSaysSoAndTheSecretButtonStaysDark)
{
    FenetreTour* w = harness.open(WindowId::Deajouer);
    w->click("OPTIONSCONFIDENTIEL");
    // Locked, the padlock shows 162 under the pointer; it is the status text that answers the
    // move.
    testsupport::hoverOver(w, w->Imagebottom[8]);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "Rubrique secret invisible");
    EXPECT_EQ(cadre::image(w->Imagebottom[8]), 162);

    // The disabled button takes no move: its panel's surface does.
    testsupport::hoverOver(w, w->Command3DLEFT[1]);
    EXPECT_EQ(cadre::image(w->Command3DLEFT[1]), 146);
    // Only the absence of the Secret button's own text is checked, because the move goes to the
    // surface behind it and that surface decides what the status reads.
    EXPECT_NE(w->LABELPANEL3DBOTTOM->text(), "Le secret du tour (secret)");
    // Neither does a press light it.
    testsupport::clickOver(w, w->Command3DLEFT[1]);
    EXPECT_EQ(cadre::image(w->Command3DLEFT[1]), 146);
}

TEST_F(HoverEdges, APressLightsWithoutTheFlagAndTheReleasePutsTheButtonBack)
{
    FenetreTour* w = harness.open(WindowId::Chiffres);
    // Straight to the button, with no move before the press.
    QTest::mousePress(w->Command3DLEFT[3], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(cadre::image(w->Command3DLEFT[3]), 155);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "Le tour suivant");
    // The flag stays "out" after a press alone, so a move over the surrounding surfaces would find
    // nothing to restore. The release must put the button back by itself, from 155 to 154.
    EXPECT_EQ(w->Labelallboutons, "out");
    QTest::mouseRelease(w->Command3DLEFT[3], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(cadre::image(w->Command3DLEFT[3]), 154);
}

TEST_F(HoverEdges, PressingEffetOnTheCardWindowPutsThePageButtonsBack)
{
    FenetreTour* w = harness.open(WindowId::Cartes);
    testsupport::hoverOver(w, w->Command3DLEFT[6]);
    ASSERT_EQ(cadre::image(w->Command3DLEFT[6]), 141);
    // The answer is queued before the press, because with no trick running the Effet button opens
    // a message box and the gesture would meet it unanswered.
    harness.services.dialogs.answerMsgBox(platform::AnswerOk);   // no trick running
    testsupport::pressOver(w, w->Command3DLEFT[0]);
    EXPECT_EQ(cadre::image(w->Command3DLEFT[0]), 136);
    // The press restores the page button while Effet itself stays lit, although the pointer
    // crossed no surface that restores the panel.
    EXPECT_EQ(cadre::image(w->Command3DLEFT[6]), 140);
    testsupport::releaseOver(w, w->Command3DLEFT[0]);
}

TEST_F(HoverEdges, TheTopPanelKeepsTheStatusTextUntilTheBorderBeneathIt)
{
    FenetreTour* w = harness.open(WindowId::Cartes);
    testsupport::hoverOver(w, w->Command3DTOP[1]);
    testsupport::hoverOver(w, w->Panel3DTOP);
    EXPECT_EQ(cadre::image(w->Command3DTOP[1]), 210);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "La brivane des chiffres");
    // The button went back to 210 over the panel, so the flag is already "out" here. The border
    // still empties the status text, which shows that clearing the text does not wait for the
    // flag.
    testsupport::hoverOver(w, w->bordure[0]);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "");
}

TEST_F(HoverEdges, TheOpenCurtainClosesAtTheNextLeftRestoreWithTheFlagOn)
{
    FenetreTour* w = harness.open(WindowId::Chiffres);
    testsupport::hoverOver(w, w->AFFICHERTOUR);
    testsupport::hoverOver(w, w->Panel3DLEFT);
    // On this window the curtain lights without setting the flag, so the left panel empties the
    // text but leaves the curtain open at 158.
    EXPECT_EQ(cadre::image(w->AFFICHERTOUR), 158);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "");
    // Lighting a left button sets the flag "on". The next move over the panel then restores the
    // whole left side, and the curtain closes with it, from 158 to 159.
    testsupport::hoverOver(w, w->Command3DLEFT[2]);
    testsupport::hoverOver(w, w->Panel3DLEFT);
    EXPECT_EQ(cadre::image(w->AFFICHERTOUR), 159);
}

} // namespace
