#pragma once
// Builds the trick windows with the test doubles (scripted dialogs, recorded sounds,
// manual timers, fixed clock and random draws), through the window stack as the program
// does, and shows them offscreen. It gives the tests the frame's controls, timers and
// document viewer whole, as nearly every test drives or reads them.
#include "app/fenetretour.h"
#include "app/windowstack.h"
#include "platform/controls.h"
#include "platform/documentviewer.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "support/doubles.h"
#include <QImage>
#include <gtest/gtest.h>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {
// Test names and failure messages name the window rather than dump its number.
void PrintTo(WindowId id, std::ostream* out);
} // namespace app

namespace testsupport {

const char* windowName(app::WindowId id);   // "Cards", "Misc", "Numbers", "Dice", "Calculator"
// Name generator for tests run once per window.
inline std::string windowTestName(const ::testing::TestParamInfo<app::WindowId>& info)
{
    return windowName(info.param);
}

class WindowHarness {
public:
    WindowHarness();
    ~WindowHarness();
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    TestServices services;

    // Loads the window on top of the stack (the first window when none is open).
    app::FenetreTour* open(app::WindowId id);
    template <class Window> Window* open(app::WindowId id) { return dynamic_cast<Window*>(open(id)); }

    app::FenetreTour* top() const;
    QWidget* topWidget() const;
    std::vector<app::WindowId> chain() const;   // bottom first
    // Lets the windows unloaded inside a handler go, as the event loop does after it.
    void settle();
    int programEnds() const { return programEnds_; }

    // Click sounds asked for since the last call.
    int takeSounds(const QString& path);

private:
    int programEnds_ = 0;
    std::size_t soundsSeen_ = 0;
};

// The Click of a menu item ("TOURSTOUR52", "SECRETPAGE1"); fails the test when the window
// has no such item.
void triggerItem(app::FenetreTour& window, const QString& item);
// Starts a trick as the magician does: the Click of its Tours menu item.
void startTrick(app::FenetreTour& window, int number);
// The numbers of a trick table's rows, in its order (the menu's).
std::vector<int> trickNumbers(const app::TrickTable& table);
// Whether a table of cases names every trick of the window's table once, in any order: a
// trick added to the window fails the test until it has its case.
::testing::AssertionResult coversEveryTrick(const app::TrickTable& table, std::vector<int> cases);

// A test opened on one trick window, as the magician opens it: the window through the
// stack with the test doubles, and its tricks started from their menu items.
template <class Window, app::WindowId id>
class WindowTest : public ::testing::Test {
protected:
    WindowHarness harness;
    TestServices& services = harness.services;
    Window* fenetre = nullptr;

    void SetUp() override
    {
        fenetre = harness.open<Window>(id);
        ASSERT_NE(fenetre, nullptr);
    }

    void demarrer(int number) { startTrick(*fenetre, number); }
};

} // namespace testsupport
