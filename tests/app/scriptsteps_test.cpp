// The controls that move a trick's script on by one screen the spectator cannot step back
// to: a double click there, made through the window's own double-click detection, is one
// step, never two. Many spectators double-click an icon out of habit.
#include "support/mouse.h"
#include "support/windowharness.h"
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using app::WindowId;

namespace {

// Where the press goes: a named control, at a point of its own or wherever it is in front.
struct Target {
    const char* control;
    QPoint at = {-1, -1};
};

struct ScriptControl {
    const char* name;
    WindowId window;
    int trick;
    std::vector<Target> before;   // what the spectator has done before the press
    Target press;
};

std::ostream& operator<<(std::ostream& out, const ScriptControl& c)
{
    return out << c.name;
}

const ScriptControl kCases[] = {
    // The recorded instructions: a place chosen, then the first instruction.
    {"N12Magneto", WindowId::Cartes, 12, {{"cardjd"}}, {"boutonson1"}},
    {"N56Magneto", WindowId::Form2, 56, {{"cardjd"}}, {"boutonson1"}},
    // The OUI scripts; N°84 from its second instruction, where the spectator points at his card.
    {"N84Oui", WindowId::Cartes, 84, {{"imagepage"}}, {"imagepage"}},
    {"N91Oui", WindowId::Cartes, 91, {}, {"imagepage"}},
    {"N93Oui", WindowId::Cartes, 93, {}, {"imagepage"}},
    {"N116Oui", WindowId::Cartes, 116, {}, {"imagepage"}},
    {"N117Oui", WindowId::Cartes, 117, {}, {"imagepage"}},
    // N°78's question tree: the OUI box of the page.
    {"N78OuiBox", WindowId::Cartes, 78, {}, {"page", {145, 390}}},
    // N°74's steps, which the next page button shows and no button takes back.
    {"N74NextPage", WindowId::Cartes, 74, {}, {"Command3DLEFT6"}},
    {"N74NextPageFromStep2", WindowId::Cartes, 74, {{"Command3DLEFT6"}}, {"Command3DLEFT6"}},
};

// What the audience sees and hears of the trick after a press.
struct Seen {
    QString caption;
    QImage page;
    QImage imagepage;
    QStringList sounds;
};

class ScriptSteps : public ::testing::TestWithParam<ScriptControl> {
protected:
    QPoint pointOf(app::FenetreTour& window, const Target& target)
    {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(target.control));
        if (!control) {
            ADD_FAILURE() << "no control " << target.control;
            return {};
        }
        if (target.at.x() < 0)
            return testsupport::pointOver(&window, control);
        return control->mapTo(&window, target.at);
    }

    Seen seen(testsupport::WindowHarness& harness, app::FenetreTour& window)
    {
        harness.settle();
        return {window.windowTitle(), window.page->snapshot(), window.imagepage->snapshot(),
                harness.services.sounds->takeNew()};
    }

    // A fresh window with the trick started and the earlier presses made, so that each run
    // draws the same random numbers.
    app::FenetreTour* prepare(testsupport::WindowHarness& harness)
    {
        const ScriptControl& c = GetParam();
        app::FenetreTour* window = harness.open(c.window);
        if (!window)
            return nullptr;
        testsupport::startTrick(*window, c.trick);
        for (const Target& target : c.before)
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointOf(*window, target));
        harness.settle();
        harness.services.sounds->takeNew();
        return window;
    }
};

void expectSame(const Seen& a, const Seen& b)
{
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_TRUE(a.page == b.page) << "the page differs";
    EXPECT_TRUE(a.imagepage == b.imagepage) << "the picture beside the page differs";
    EXPECT_EQ(a.sounds, b.sounds);
}

TEST_P(ScriptSteps, ADoubleClickStepsOnceWhereTwoClicksStepTwice)
{
    const ScriptControl& c = GetParam();
    Seen start;
    Seen oneStep;
    {
        testsupport::WindowHarness harness;
        app::FenetreTour* window = prepare(harness);
        ASSERT_NE(window, nullptr);
        start = seen(harness, *window);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointOf(*window, c.press));
        oneStep = seen(harness, *window);
        ASSERT_FALSE(oneStep.page == start.page && oneStep.imagepage == start.imagepage && oneStep.caption == start.caption)
            << "a press moves the script on";
        // A second click, past the double-click time as QTest times its clicks: a second step.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointOf(*window, c.press));
        const Seen twoSteps = seen(harness, *window);
        ASSERT_FALSE(twoSteps.page == oneStep.page && twoSteps.imagepage == oneStep.imagepage
                     && twoSteps.caption == oneStep.caption)
            << "a second, slower click moves it on again";
    }
    testsupport::WindowHarness harness;
    app::FenetreTour* window = prepare(harness);
    ASSERT_NE(window, nullptr);
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, pointOf(*window, c.press));
    expectSame(seen(harness, *window), oneStep);
}

INSTANTIATE_TEST_SUITE_P(Controls, ScriptSteps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScriptControl>& info) { return std::string(info.param.name); });

} // namespace
