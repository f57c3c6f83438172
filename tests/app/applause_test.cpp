// The overlay over the page: the applause, four words one tick of Timer2 apart with their
// sounds, and the about panel whose line turns at each tick of tmrsignal. Timers are
// fired by hand.
#include "app/applause.h"
#include "app/settings.h"
#include "cadre_helpers.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include "support/printlog.h"
#include "support/windowharness.h"
#include <QAction>
#include <gtest/gtest.h>

using app::FenetreTour;
using app::WindowId;

namespace {

// The overlay shows the picture and, when given, the word printed over it in red, and
// nothing else.
::testing::AssertionResult overlayShows(const platform::Surface& overlay, int bitmap, const QString& word = {})
{
    // QImage's equality also compares the pixel format, so the numbered bitmap is converted to
    // ARGB32 before it is compared; the same picture in another format would count as different.
    if (overlay.picture() != platform::bitmap(bitmap).convertToFormat(QImage::Format_ARGB32))
        return ::testing::AssertionFailure() << "the overlay does not show bitmap " << bitmap;
    std::vector<testsupport::Printed> texts;
    // Without a word the list stays empty, and showsOnly then accepts no printed text at all on
    // the overlay.
    if (!word.isEmpty())
        texts.push_back({120, 100, word, QStringLiteral("Times New Roman"), 36, QColor(255, 0, 0)});
    return testsupport::showsOnly(overlay, 0, overlay.height(), texts);
}

// What one tick of Timer2 must leave behind. The counter is text here because compteurapplause
// itself is compared as a string.
struct Step {
    QString word;    // "" once the overlay is gone
    QString sound;
    QString counter;
};

// The rows follow the order of the ticks and depend on one another: the first tick takes the
// counter to "1" and prints the first word, the fourth prints the last, and the fifth takes it to
// "5" with no word and no sound, since that tick hides the overlay.
const Step kSteps[] = {
    {"APPLAUDISSEZ", "sound\\aplaud01.wav", "1"},
    {"PLUS FORT", "sound\\aplaud02.wav", "2"},
    {"CELA SUFFIT", "sound\\aplaud03.wav", "3"},
    {"MERCI BIEN", "sound\\aplaud04.wav", "4"},
    {"", "", "5"},
};

class Applause : public ::testing::TestWithParam<WindowId> {
protected:
    testsupport::WindowHarness harness;
    FenetreTour* w = nullptr;
    // The window is opened anew for each test, so the counter and both timers start from their
    // state after loading.
    void SetUp() override { w = harness.open(GetParam()); }
    // The paths of the sounds played after the log held from entries. Take the log's size just
    // before the action; when nothing was played since, the loop does not run and the list is
    // empty.
    QStringList soundsSince(std::size_t from) const
    {
        QStringList paths;
        const auto& played = harness.services.sounds->played;
        for (std::size_t i = from; i < played.size(); ++i)
            paths << played[i].path;
        return paths;
    }
};

TEST_P(Applause, FourWordsWithTheirSoundsThenTheOverlayGoes)
{
    w->item("OPTIONSAPPLAUDISSEZ")->trigger();
    ASSERT_TRUE(w->applause->isVisible());
    EXPECT_EQ(app::applauseTag(*w), "Applaudissez");
    EXPECT_TRUE(overlayShows(*w->applause, 216));
    EXPECT_FALSE(app::panneau(*w)->isVisible());
    // The ticker runs from the window's load, so the applause command has to stop it: its next
    // tick would otherwise switch Timer2 off before the words are through.
    EXPECT_FALSE(w->tmrsignal->isEnabled());

    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.counter.toStdString());
        const std::size_t before = harness.services.sounds->played.size();
        w->Timer2->fire();
        EXPECT_EQ(w->compteurapplause, step.counter);
        if (step.word.isEmpty()) {
            EXPECT_FALSE(w->applause->isVisible());
            // The tick that hides the overlay also stops its own timer, so the counter ends at
            // "5".
            EXPECT_FALSE(w->Timer2->isEnabled());
            EXPECT_TRUE(soundsSince(before).isEmpty());
        } else {
            EXPECT_TRUE(w->applause->isVisible());
            EXPECT_TRUE(overlayShows(*w->applause, 216, step.word));
            EXPECT_EQ(soundsSince(before), QStringList{step.sound});
            EXPECT_EQ(w->Timer2->interval(), 2000);
        }
    }
}

TEST_P(Applause, TheButtonGivesThePictureBackAndStartsTheSameShow)
{
    // The press shows the lit picture 124 and the status text. The overlay is looked for only
    // after the release, which also puts picture 123 back.
    testsupport::pressOver(w, w->Imagebottom[6]);
    EXPECT_EQ(cadre::image(w->Imagebottom[6]), 124);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), "Applaudissez");
    testsupport::releaseOver(w, w->Imagebottom[6]);
    EXPECT_EQ(cadre::image(w->Imagebottom[6]), 123);
    EXPECT_TRUE(w->applause->isVisible());
    EXPECT_TRUE(w->Timer2->isEnabled());
    w->Timer2->fire();
    EXPECT_TRUE(overlayShows(*w->applause, 216, "APPLAUDISSEZ"));
}

TEST_P(Applause, InSilenceWithTheSoundOff)
{
    w->click("OPTIONSSONOFF");
    w->click("OPTIONSAPPLAUDISSEZ");
    const std::size_t before = harness.services.sounds->played.size();
    // Four ticks reach the last word with the overlay still up; a fifth would hide it and leave
    // nothing to compare.
    for (int i = 0; i < 4; ++i)
        w->Timer2->fire();
    EXPECT_TRUE(overlayShows(*w->applause, 216, "MERCI BIEN"));
    EXPECT_TRUE(soundsSince(before).isEmpty());
}

TEST_P(Applause, AClickHidesTheOverlayAndTheNextApplauseStartsAgain)
{
    w->click("OPTIONSAPPLAUDISSEZ");
    w->Timer2->fire();
    w->Timer2->fire();
    testsupport::clickOver(w, w->applause);
    EXPECT_FALSE(w->applause->isVisible());
    w->Timer2->fire();
    // Two ticks were counted before the click. The third, fired by hand, neither counts nor brings
    // the overlay back, and the click itself does not reset the counter.
    EXPECT_EQ(w->compteurapplause, "2");
    EXPECT_FALSE(w->applause->isVisible());

    w->click("OPTIONSAPPLAUDISSEZ");
    // The word left from before is gone: the picture alone until the first tick.
    EXPECT_TRUE(overlayShows(*w->applause, 216));
    w->Timer2->fire();
    EXPECT_TRUE(overlayShows(*w->applause, 216, "APPLAUDISSEZ"));
}

TEST_P(Applause, ANewScreenEndsTheAnimation)
{
    w->click("OPTIONSAPPLAUDISSEZ");
    w->Timer2->fire();
    w->preparerpage();
    EXPECT_FALSE(w->applause->isVisible());
    // Unlike the click on the overlay, which leaves the counter where it was, preparing the page
    // sets it back to "0".
    EXPECT_EQ(w->compteurapplause, "0");
    w->Timer2->fire();
    EXPECT_FALSE(w->applause->isVisible());
    EXPECT_EQ(w->compteurapplause, "0");
}

TEST_P(Applause, TheTickerRunsUnseenFromTheLoadAndStopsTheAnimationTimer)
{
    EXPECT_TRUE(w->Timer2->isEnabled());
    EXPECT_TRUE(w->tmrsignal->isEnabled());
    w->tmrsignal->fire();
    EXPECT_FALSE(w->Timer2->isEnabled());
    // A tick moves the first character to the end, so "extt" is what one turn makes of "text". The
    // line turns even while the panel is hidden.
    EXPECT_EQ(app::panneau(*w)->text(), "extt");
    EXPECT_FALSE(w->applause->isVisible());
}

TEST_P(Applause, TheAboutLineTurnsOneCharacterPerTick)
{
    testsupport::pressOver(w, w->Imagebottom[2]);
    testsupport::releaseOver(w, w->Imagebottom[2]);
    // The button keeps its lit picture until the pointer puts it back.
    EXPECT_EQ(cadre::image(w->Imagebottom[2]), 129);
    ASSERT_TRUE(w->applause->isVisible());
    EXPECT_EQ(app::applauseTag(*w), "A propos de l'auteur...");
    EXPECT_TRUE(overlayShows(*w->applause, 117));

    platform::TextBox* ligne = app::panneau(*w);
    const QString about = app::aboutLine();
    EXPECT_TRUE(ligne->isVisible());
    EXPECT_EQ(ligne->geometry(), QRect(60, 120, 290, 40));
    EXPECT_EQ(ligne->text(), about);
    EXPECT_TRUE(about.startsWith("    "));
    for (const QString& part : {app::settings::marqueauteur(), ". Version 2006/07. Website : " + app::settings::adressesite(),
                                ". Courriel : " + app::settings::adressecourriel(),
                                "  tél. : " + app::settings::telephoneauteur()})
        EXPECT_TRUE(about.contains(part)) << part.toStdString();
    EXPECT_FALSE(ligne->isEnabled());

    for (int i = 0; i < 3; ++i)
        w->tmrsignal->fire();
    // Three ticks carry three characters to the end: a line "ABCDE" would read "DEABC".
    EXPECT_EQ(ligne->text(), about.mid(3) + about.left(3));
    // The box shows the line from its start, where the ticker turns.
    EXPECT_EQ(ligne->cursorPosition(), 0);
    // The count goes on from 3, so with the three ticks above the line has had as many ticks as it
    // has characters, and a full turn brings it back to its start.
    for (int i = 3; i < about.size(); ++i)
        w->tmrsignal->fire();
    EXPECT_EQ(ligne->text(), about);

    // A second about command starts the line again from its beginning.
    w->tmrsignal->fire();
    w->click("OPTIONSCOPYRIGHT");
    EXPECT_EQ(ligne->text(), about);
}

TEST_P(Applause, ApplauseOverTheAboutPanelStopsTheTicker)
{
    w->click("OPTIONSCOPYRIGHT");
    w->click("OPTIONSAPPLAUDISSEZ");
    EXPECT_FALSE(app::panneau(*w)->isVisible());
    EXPECT_FALSE(w->tmrsignal->isEnabled());
    w->Timer2->fire();
    EXPECT_TRUE(overlayShows(*w->applause, 216, "APPLAUDISSEZ"));
}

TEST_P(Applause, AboutDuringTheAnimationEndsByWhicheverTimerTicksFirst)
{
    // The ticker first: the animation stops for good where it was.
    w->click("OPTIONSAPPLAUDISSEZ");
    w->Timer2->fire();
    w->click("OPTIONSCOPYRIGHT");
    w->tmrsignal->fire();
    EXPECT_FALSE(w->Timer2->isEnabled());
    EXPECT_EQ(w->compteurapplause, "1");
    EXPECT_EQ(app::panneau(*w)->text(), app::aboutLine().mid(1) + app::aboutLine().left(1));

    // The animation timer first: the line stands still and nothing is printed.
    w->click("OPTIONSAPPLAUDISSEZ");
    w->click("OPTIONSCOPYRIGHT");
    // Here the tick of Timer2 stops the ticker and does nothing else: the counter stays at "0",
    // the about picture 117 keeps no word over it, and Timer2 itself goes on running.
    w->Timer2->fire();
    EXPECT_FALSE(w->tmrsignal->isEnabled());
    EXPECT_TRUE(w->Timer2->isEnabled());
    EXPECT_EQ(w->compteurapplause, "0");
    EXPECT_TRUE(overlayShows(*w->applause, 117));
}

INSTANTIATE_TEST_SUITE_P(EachWindow, Applause,
                         ::testing::Values(WindowId::Cartes, WindowId::Form2, WindowId::Chiffres, WindowId::Deajouer),
                         testsupport::windowTestName);

} // namespace
