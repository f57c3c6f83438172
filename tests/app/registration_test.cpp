// Every trick of a window's trick table is registered once, in menu order, and the tricks
// that have a file of their own have their installer in the table.
#include "app/registration.h"
#include "cards/registre.h"
#include "cards/tricktable.h"
#include "dice/registre.h"
#include "dice/tricktable.h"
#include "numbers/registre.h"
#include "numbers/tricktable.h"
#include <gtest/gtest.h>
#include <set>

namespace {

std::vector<int> numbersOf(const app::TrickTable& table)
{
    std::vector<int> numbers;
    for (const app::TrickInfo& row : table)
        numbers.push_back(row.number);
    return numbers;
}

template <class Window>
std::set<int> withInstaller(const app::RegistrationTable<Window>& table)
{
    std::set<int> numbers;
    for (const app::Registration<Window>& row : table)
        if (row.installer)
            numbers.insert(row.number);
    return numbers;
}

TEST(Registration, EveryTrickOfTheTableHasOneRowAndEveryRowATrick)
{
    EXPECT_EQ(app::registeredNumbers(cards::registre()), numbersOf(cards::trickTable()));
    EXPECT_EQ(app::registeredNumbers(numbers::registre()), numbersOf(numbers::trickTable()));
    EXPECT_EQ(app::registeredNumbers(dice::registre()), numbersOf(dice::trickTable()));
}

TEST(Registration, EveryTrickWithAFileOfItsOwnIsInstalledByIt)
{
    const std::vector<int> cardTricks = numbersOf(cards::trickTable());
    EXPECT_EQ(withInstaller(cards::registre()), std::set<int>(cardTricks.begin(), cardTricks.end()));
    const std::vector<int> diceTricks = numbersOf(dice::trickTable());
    EXPECT_EQ(withInstaller(dice::registre()), std::set<int>(diceTricks.begin(), diceTricks.end()));
    // The other number tricks are played on the calculator the common start shows.
    EXPECT_EQ(withInstaller(numbers::registre()), (std::set<int>{24, 31, 119}));
}

} // namespace
