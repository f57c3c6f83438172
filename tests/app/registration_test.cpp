// Every trick of a window's trick table is registered once, in menu order; the tricks that
// have a file of their own have their installer in the table, and no trick file exports an
// installer that the table leaves out.
#include "app/registration.h"
#include "cards/registre.h"
#include "cards/tricktable.h"
#include "dice/registre.h"
#include "dice/tricktable.h"
#include "misc/registre.h"
#include "misc/tricktable.h"
#include "numbers/registre.h"
#include "numbers/tricktable.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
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

std::set<int> setOf(const std::vector<int>& numbers) { return {numbers.begin(), numbers.end()}; }

template <class Window>
std::set<int> withInstaller(const app::RegistrationTable<Window>& table)
{
    std::set<int> numbers;
    for (const app::Registration<Window>& row : table)
        if (row.installer)
            numbers.insert(row.number);
    return numbers;
}

// The installers defined (not merely declared) in the window's trick files,
// tours/tour<N>*.cpp, by the number in their name.
std::set<int> installersDefinedIn(const char* folder)
{
    const QDir dir(QStringLiteral(TOURS_SOURCE_DIR "/") + QLatin1String(folder) + QStringLiteral("/tours"));
    const QRegularExpression definition(QStringLiteral(R"(\bvoid\s+installerTour(\d+)\s*\([^;{)]*\)\s*\{)"));
    std::set<int> numbers;
    for (const QString& name : dir.entryList({QStringLiteral("tour*.cpp")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : definition.globalMatch(text))
            numbers.insert(m.captured(1).toInt());
    }
    return numbers;
}

TEST(Registration, EveryTrickOfTheTableHasOneRowAndEveryRowATrick)
{
    EXPECT_EQ(app::registeredNumbers(cards::registre()), numbersOf(cards::trickTable()));
    EXPECT_EQ(app::registeredNumbers(misc::registre()), numbersOf(misc::trickTable()));
    EXPECT_EQ(app::registeredNumbers(numbers::registre()), numbersOf(numbers::trickTable()));
    EXPECT_EQ(app::registeredNumbers(dice::registre()), numbersOf(dice::trickTable()));
}

TEST(Registration, EveryTrickWithAFileOfItsOwnIsInstalledByIt)
{
    EXPECT_EQ(withInstaller(cards::registre()), setOf(numbersOf(cards::trickTable())));
    EXPECT_EQ(withInstaller(misc::registre()), setOf(numbersOf(misc::trickTable())));
    EXPECT_EQ(withInstaller(dice::registre()), setOf(numbersOf(dice::trickTable())));
    // The other number tricks are played on the calculator the common start shows.
    EXPECT_EQ(withInstaller(numbers::registre()), (std::set<int>{24, 31, 119}));
}

// An installer that no row names would never run: its trick would start on the common
// start alone and lose every reaction.
TEST(Registration, EveryInstallerATrickFileExportsHasItsRow)
{
    const std::set<int> cardInstallers = installersDefinedIn("cards");
    ASSERT_FALSE(cardInstallers.empty()) << "no trick file found under " TOURS_SOURCE_DIR;
    EXPECT_EQ(cardInstallers, withInstaller(cards::registre()));
    EXPECT_EQ(installersDefinedIn("misc"), withInstaller(misc::registre()));
    EXPECT_EQ(installersDefinedIn("numbers"), withInstaller(numbers::registre()));
    EXPECT_EQ(installersDefinedIn("dice"), withInstaller(dice::registre()));
}

} // namespace
