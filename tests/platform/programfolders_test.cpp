// The program finds its files from where its binary is: the build folder holds them beside
// the binary, an installed tree in its data folder beside bin/. The magician's own files
// are in the user's data folder.
#include "platform/programfolders.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

struct Layout {
    const char* name;
    const char* binary;        // the binary's folder
    const char* made;          // a folder the tree holds
    const char* program;       // the program folder found
    bool moduleBesideBinary;
};
void PrintTo(const Layout& l, std::ostream* out) { *out << l.name; }

class FindProgramFolders : public ::testing::TestWithParam<Layout> {};

TEST_P(FindProgramFolders, BesideTheBinaryElseInTheInstalledDataFolder)
{
    const Layout& l = GetParam();
    QTemporaryDir tree;
    ASSERT_TRUE(QDir(tree.path()).mkpath(QString::fromUtf8(l.binary)));
    ASSERT_TRUE(QDir(tree.path()).mkpath(QString::fromUtf8(l.made)));
    const QString binary = QDir(tree.path()).filePath(QString::fromUtf8(l.binary));

    const platform::ProgramFolders found = platform::findProgramFolders(binary);
    EXPECT_EQ(found.program, QDir::cleanPath(QDir(tree.path()).filePath(QString::fromUtf8(l.program))));
    if (l.moduleBesideBinary) {
        EXPECT_EQ(found.modules, binary);
    } else {
        // In the library folder beside bin/, whatever its name under the prefix.
        EXPECT_TRUE(found.modules.startsWith(QDir::cleanPath(binary + u"/../lib/"_s))) << found.modules.toStdString();
        EXPECT_TRUE(found.modules.endsWith(u"/tours-de-magie/modules"_s)) << found.modules.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FindProgramFolders, ::testing::Values(
    Layout{"Built", "build", "build/doc", "build", true},
    Layout{"BuiltWithOnlyItsSounds", "build", "build/sound", "build", true},
    Layout{"BuiltWithOnlyThePredictions", "build", "build/parametres", "build", true},
    Layout{"Installed", "usr/bin", "usr/share/tours-de-magie/doc", "usr/share/tours-de-magie", false},
    // A folder of another program beside an installed binary does not make it a build.
    Layout{"InstalledBesideOtherFolders", "usr/local/bin", "usr/local/bin/docs", "usr/local/share/tours-de-magie", false}));

TEST(FindProgramFolders, TheMagiciansFilesAreInTheUsersDataFolder)
{
    ScopedVariable home("HOME", "/home/magicien");
    struct Case { const char* name; QByteArray xdgDataHome; const char* user; };
    const Case cases[] = {
        {"set", "/srv/donnees", "/srv/donnees/tours-de-magie"},
        {"unset", QByteArray(), "/home/magicien/.local/share/tours-de-magie"},
        {"empty", "", "/home/magicien/.local/share/tours-de-magie"},
        // Relative, it would depend on the folder the program is started in: ignored.
        {"relative", "donnees", "/home/magicien/.local/share/tours-de-magie"},
        {"tilde", "~/donnees", "/home/magicien/.local/share/tours-de-magie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable data("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(platform::findProgramFolders(u"/usr/bin"_s).user, QString::fromUtf8(c.user));
    }
}

} // namespace
