// Every trick has one row, in one window's trick table; the tricks that have a file of
// their own have their installer in their row, and no trick file exports an installer
// that no row names.
#include "app/trickinfo.h"
#include "cards/tricktable.h"
#include "dice/tricktable.h"
#include "misc/tricktable.h"
#include "numbers/tricktable.h"
#include "support/windowharness.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const char* const kFolders[] = {"cards", "misc", "numbers", "dice"};
const app::WindowId kWindows[] = {app::WindowId::Cartes, app::WindowId::Form2, app::WindowId::Chiffres,
                                  app::WindowId::Deajouer};

const app::TrickTable& tableOf(const QString& folder)
{
    if (folder == QLatin1String("cards"))
        return cards::trickTable();
    if (folder == QLatin1String("misc"))
        return misc::trickTable();
    if (folder == QLatin1String("numbers"))
        return numbers::trickTable();
    return dice::trickTable();
}

std::set<int> withInstaller(const app::TrickTable& table)
{
    std::set<int> numbers;
    for (const app::TrickInfo& row : table)
        if (row.installer)
            numbers.insert(row.number);
    return numbers;
}

QString readSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The installers defined (not merely declared) in the window's trick files,
// tours/tour<N>*.cpp, by the number in their name.
std::set<int> installersDefinedIn(const char* folder)
{
    const QDir dir(QStringLiteral(TOURS_SOURCE_DIR "/") + QLatin1String(folder) + QStringLiteral("/tours"));
    const QRegularExpression definition(QStringLiteral(R"(\bvoid\s+installerTour(\d+)\s*\([^;{)]*\)\s*\{)"));
    std::set<int> numbers;
    for (const QString& name : dir.entryList({QStringLiteral("tour*.cpp")}, QDir::Files)) {
        const QString text = readSource(dir.filePath(name));
        for (const QRegularExpressionMatch& m : definition.globalMatch(text))
            numbers.insert(m.captured(1).toInt());
    }
    return numbers;
}

// The program's 134 tricks are all there; a trick added after them needs no edit here.
TEST(Registration, EveryTrickHasOneRowInOneWindow)
{
    std::map<int, int> rows;
    for (const char* folder : kFolders)
        for (const app::TrickInfo& row : tableOf(QLatin1String(folder)))
            ++rows[row.number];
    for (int number = 1; number <= 134; ++number)
        EXPECT_TRUE(rows.count(number)) << "N°" << number << " has no row";
    EXPECT_GE(rows.begin()->first, 1);
    for (const auto& [number, count] : rows)
        EXPECT_EQ(count, 1) << "N°" << number;
}

// The trick files by the number in their name: tours/tour<N>.cpp.
std::set<int> trickFilesIn(const char* folder)
{
    const QDir dir(QStringLiteral(TOURS_SOURCE_DIR "/") + QLatin1String(folder) + QStringLiteral("/tours"));
    const QRegularExpression name(QStringLiteral(R"(^tour(\d+)\.cpp$)"));
    std::set<int> numbers;
    for (const QString& file : dir.entryList({QStringLiteral("tour*.cpp")}, QDir::Files))
        if (const QRegularExpressionMatch m = name.match(file); m.hasMatch())
            numbers.insert(m.captured(1).toInt());
    return numbers;
}

TEST(Registration, EveryTrickWithAFileOfItsOwnIsInstalledByIt)
{
    for (const char* folder : kFolders)
        EXPECT_EQ(withInstaller(tableOf(QLatin1String(folder))), trickFilesIn(folder)) << folder;
    // Every card, miscellaneous and dice trick has its file; the number tricks without one
    // are played on the calculator the common start shows.
    for (const char* folder : {"cards", "misc", "dice"}) {
        std::set<int> all;
        for (const app::TrickInfo& row : tableOf(QLatin1String(folder)))
            all.insert(row.number);
        EXPECT_EQ(withInstaller(tableOf(QLatin1String(folder))), all) << folder;
    }
    EXPECT_FALSE(withInstaller(numbers::trickTable()).empty());
}

// An installer that no row names would never run: its trick would start on the common
// start alone and lose every reaction.
TEST(Registration, EveryInstallerATrickFileExportsHasItsRow)
{
    const std::set<int> cardInstallers = installersDefinedIn("cards");
    ASSERT_FALSE(cardInstallers.empty()) << "no trick file found under " TOURS_SOURCE_DIR;
    for (const char* folder : kFolders)
        EXPECT_EQ(installersDefinedIn(folder), withInstaller(tableOf(QLatin1String(folder)))) << folder;
}

// A row that names another trick's installer would run that trick's reactions under its
// own number.
TEST(Registration, EveryRowNamesItsOwnTricksInstaller)
{
    const QRegularExpression row(QStringLiteral(R"(\{\.number = (\d+),(?:(?!\{\.number)[\s\S])*?\.installer = app::installer<installerTour(\d+)>)"));
    for (const char* folder : kFolders) {
        const QString text = readSource(QStringLiteral(TOURS_SOURCE_DIR "/%1/tricktable.cpp").arg(QLatin1String(folder)));
        int named = 0;
        for (const QRegularExpressionMatch& m : row.globalMatch(text)) {
            EXPECT_EQ(m.captured(1), m.captured(2)) << folder;
            ++named;
        }
        EXPECT_EQ(named, int(withInstaller(tableOf(QLatin1String(folder))).size())) << folder;
    }
}

// An installer that took another trick's hooks would run its reactions under that trick's
// number, or replace them.
TEST(Registration, EveryInstallerHooksItsOwnTrickAlone)
{
    for (app::WindowId id : kWindows) {
        testsupport::WindowHarness harness;
        app::FenetreTour* fenetre = harness.open(id);
        ASSERT_NE(fenetre, nullptr);
        int installed = 0;
        for (const app::TrickInfo& row : *fenetre->profile().tricks) {
            if (!row.installer)
                continue;
            ++installed;
            EXPECT_EQ(fenetre->numbersHookedBy(row.number), std::set<int>{row.number})
                << testsupport::windowName(id) << " N°" << row.number;
        }
        EXPECT_GT(installed, 0) << testsupport::windowName(id);
    }
}

} // namespace
