// What every trick's start screen prints stays on the page, in each of the four windows. The
// tricks are read from the window's trick table, so a new trick is checked from its first row.
#include "support/pageedge.h"
#include "support/windowharness.h"
#include <gtest/gtest.h>

using app::WindowId;

namespace {

class StartScreens : public ::testing::TestWithParam<WindowId> {
protected:
    testsupport::WindowHarness harness;
};

TEST_P(StartScreens, PrintNothingPastThePageEdge)
{
    app::FenetreTour* fenetre = harness.open(GetParam());
    ASSERT_NE(fenetre, nullptr);
    testsupport::ScriptedDialogs& boites = harness.services.dialogs;
    for (int number : testsupport::trickNumbers(*fenetre->profile().tricks)) {
        // A scene that asks in boxes stops at the first Cancel, and runs to its end when the
        // person goes along with every box: both leave a screen.
        boites.cancelUnscripted();
        testsupport::startTrick(*fenetre, number);
        EXPECT_TRUE(testsupport::printsInsideThePage(*fenetre)) << "every box cancelled";
        boites.acceptUnscripted();
        testsupport::startTrick(*fenetre, number);
        EXPECT_TRUE(testsupport::printsInsideThePage(*fenetre)) << "every box accepted";
    }
}

INSTANTIATE_TEST_SUITE_P(FourWindows, StartScreens,
                         ::testing::Values(WindowId::Cartes, WindowId::Form2, WindowId::Chiffres, WindowId::Deajouer),
                         testsupport::windowTestName);

} // namespace
