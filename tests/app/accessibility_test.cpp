// Screen readers and automation find every control by the name a person knows it by.
#include "cards/cartes.h"
#include "numbers/chiffres.h"
#include "support/windowharness.h"
#include <QAccessible>
#include <gtest/gtest.h>

using app::WindowId;

namespace {

// Gives an empty string when Qt has no accessible interface for the widget, so a comparison with a
// real name fails instead of dereferencing null.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Searches all descendants by object name. A miss is recorded as a failure but null still comes
// back, so a caller must check before using the result.
QWidget* control(QWidget* window, const char* name)
{
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The control is looked up by its object name; the expected text is read as UTF-8 because names
// such as "Plein écran" hold accents.
struct NameCase {
    WindowId window;
    const char* control;
    const char* expected;
};
// GoogleTest finds this overload by argument type and labels a failing case with its control name
// instead of raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.control; }

// The tool tip wins even inside a control array: Imagebottom0 reads "Plein écran" while
// Imagebottom9 reads "Imagebottom(9)". A final digit alone does not imply an index, as dice1 stays
// "dice1".
const NameCase kNames[] = {
    // A tool tip names the control.
    {WindowId::Cartes, "Command3DLEFT1", "Secret"},
    {WindowId::Cartes, "Imagebottom0", "Plein écran"},
    {WindowId::Form2, "Command3DTOP0", "Brivane des Cartes"},
    {WindowId::Cartes, "AFFICHERTOUR", "Refaire le tour"},
    {WindowId::Cartes, "boutonson1", "Magnéto"},
    // Otherwise its name in the code, with a control array's index in parentheses.
    {WindowId::Cartes, "card7h", "card7h"},
    {WindowId::Cartes, "cardback", "cardback"},
    {WindowId::Cartes, "Command3DLEFT4", "Command3DLEFT(4)"},
    {WindowId::Cartes, "Imagebottom9", "Imagebottom(9)"},
    {WindowId::Cartes, "page", "page"},
    {WindowId::Form2, "cardqs", "cardqs"},
    {WindowId::Deajouer, "dice1", "dice1"},
};

class AccessibleNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(AccessibleNames, EveryControlIsFoundByItsName)
{
    testsupport::WindowHarness harness;
    QWidget* window = harness.open(GetParam().window);
    ASSERT_NE(window, nullptr);
    QWidget* widget = control(window, GetParam().control);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(accessibleName(widget), QString::fromUtf8(GetParam().expected));
}

// The prefix registers these cases as Controls/AccessibleNames, separate from the plain
// AccessibleNames tests below.
INSTANTIATE_TEST_SUITE_P(Controls, AccessibleNames, ::testing::ValuesIn(kNames));

// The text is changed after the window opens, so a name captured once at construction would fail
// here.
TEST(AccessibleNames, LabelsAreReadByTheirTextAndTheStatusLineFollowsIt)
{
    testsupport::WindowHarness harness;
    auto* window = harness.open(WindowId::Chiffres);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(accessibleName(window->Labimagedates), window->Labimagedates->text());
    window->LABELPANEL3DBOTTOM->setText(QStringLiteral("Tour suivant"));
    EXPECT_EQ(accessibleName(window->LABELPANEL3DBOTTOM), QStringLiteral("Tour suivant"));
    // The keypad keys are labels: their caption is their name.
    EXPECT_EQ(accessibleName(control(window, "Labnombre7")), QStringLiteral("7"));
}

// The same window is queried before and after trick 49 starts, so its name has to change with the
// caption.
TEST(AccessibleNames, AWindowIsReadByItsCaptionWhicheverScreenItShows)
{
    testsupport::WindowHarness harness;
    auto* window = harness.open(WindowId::Form2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(accessibleName(window), QStringLiteral("Tours divers"));
    window->startTrick(49);
    EXPECT_EQ(accessibleName(window), QStringLiteral("Tour N° 49 : Le savant calculateur"));
}

} // namespace
