// Every file the program reads while it runs (the two documents of the Options menu and
// the magician's prediction files of N°1 and N°77), when it is empty, garbage, huge, a
// folder, a pipe, an endless device, a link loop or without permission, or when its folder
// is no folder, cannot be looked into or is a link loop: one information box names it, and
// the screen stays as it was. The magician's own prediction broken in his folder is
// reported the same way, never replaced by the one the program comes with.
#include "cards/cartes.h"
#include "misc/form2.h"
#include "support/mouse.h"
#include "support/permissions.h"
#include "support/windowharness.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>

namespace {

using app::FenetreTour;
using app::WindowId;
using testsupport::TestServices;
using Special = TestServices::SpecialFile;

// One way a person reaches a file: the window, the file, and the gesture that reads it.
struct Reader {
    const char* name;
    WindowId window;
    int trick;                          // started first; 0 for none
    const char* file;                   // under the folder it is read from
    std::function<void(FenetreTour&)> read;
};

void clickStrip(FenetreTour& w)
{
    const QPoint at = w.MASQUEAFFICHERTOUR->mapTo(&w, w.MASQUEAFFICHERTOUR->rect().center());
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at);
}

const Reader documentReaders[] = {
    {"Introduction", WindowId::Deajouer, 0, "doc/intro01.rtf",
     [](FenetreTour& w) { w.item(QStringLiteral("OPTIONINTRODUCTION"))->trigger(); }},
    {"Advice", WindowId::Form2, 0, "doc/citation.rtf",
     [](FenetreTour& w) { w.item(w.profile().adviceItemName)->trigger(); }},
};

const Reader predictionReaders[] = {
    {"Prediction1", WindowId::Form2, 1, "parametres/tour001.rtf",
     [](FenetreTour& w) { testsupport::clickOver(&w, w.imagepage); }},
    {"Prediction77", WindowId::Cartes, 77, "parametres/tour077.txt", clickStrip},
};

// One way a file breaks, made at the file's absolute path.
struct Bad {
    const char* name;
    std::function<void(const QString&)> make;
};

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}
std::function<void(const QString&)> special(Special kind)
{
    return [kind](const QString& path) { ASSERT_TRUE(TestServices::makeSpecialFile(path, kind)); };
}
// The same done to the folder the file is in, with a readable file in it where it can hold one.
std::function<void(const QString&)> folder(Special kind)
{
    return [kind](const QString& path) {
        const QString parent = QFileInfo(path).absolutePath();
        if (kind == Special::NoPermission)
            write(path, "{\\rtf1 Le valet de carreau.}");
        else
            QDir(parent).removeRecursively();
        ASSERT_TRUE(TestServices::makeSpecialFile(parent, kind));
    };
}

const Bad bads[] = {
    {"Empty", [](const QString& path) { write(path, {}); }},
    {"Garbage", [](const QString& path) { write(path, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); }},
    {"Huge", special(Special::Huge)},
    {"JustTooLarge", special(Special::JustTooLarge)},
    {"Folder", special(Special::Folder)},
    {"NamedPipe", special(Special::NamedPipe)},
    {"EndlessDevice", special(Special::EndlessDevice)},
    {"LinkLoop", special(Special::LinkLoop)},
    {"NoPermission", special(Special::NoPermission)},
    {"FolderIsAFile", folder(Special::File)},
    {"FolderNoPermission", folder(Special::NoPermission)},
    {"FolderLinkLoop", folder(Special::LinkLoop)},
};

// Where the broken file stands: in the program folder, or, for a prediction, in the
// magician's own folder while the program's prediction is sound.
enum class Place { Program, User };

class UnreadableFile : public ::testing::TestWithParam<std::tuple<Reader, Bad, Place>> {};

TEST_P(UnreadableFile, IsNamedInOneInformationBoxAndTheScreenStays)
{
    const auto& [reader, bad, place] = GetParam();
    testsupport::WindowHarness harness;
    TestServices& services = harness.services;
    const QString file = QString::fromLatin1(reader.file);
    if (place == Place::User)
        services.writeProgramFile(file, "13");
    bad.make(QDir(place == Place::User ? services.userFolder() : services.programFolder()).filePath(file));
    FenetreTour* w = harness.open(reader.window);
    ASSERT_NE(w, nullptr);
    services.dialogs.cancelUnscripted();
    if (reader.trick)
        testsupport::startTrick(*w, reader.trick);
    services.dialogs.clear();
    const QString caption = w->titrefenetre();
    const QImage page = w->page->snapshot();
    const bool pictureShown = w->imagepage->isVisible();

    services.dialogs.answerMsgBox(platform::AnswerOk);
    {
        const testsupport::PermissionsObeyed asTheMagician;
        reader.read(*w);
    }
    harness.settle();

    // A prediction file is named where the magician writes his own.
    QString name = file;
    if (name.startsWith(QLatin1String("parametres/")))
        name = QDir(services.userFolder()).filePath(name);
    else
        name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt, QStringLiteral("Le fichier \"%1\" est absent ou illisible.").arg(name));
    EXPECT_EQ(services.dialogs.lastCall().style, 64);
    EXPECT_EQ(services.dialogs.lastCall().title, QStringLiteral("Information!"));
    // No prediction shown: neither the document nor a forced number.
    EXPECT_EQ(w->titrefenetre(), caption);
    EXPECT_EQ(w->page->snapshot(), page);
    EXPECT_EQ(w->imagepage->isVisible(), pictureShown);
    EXPECT_FALSE(w->RichTextBox1->isVisible());
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Reader, Bad, Place>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name
           + (std::get<2>(info.param) == Place::User ? "_InTheMagiciansFolder" : "");
}

INSTANTIATE_TEST_SUITE_P(Documents, UnreadableFile,
                         ::testing::Combine(::testing::ValuesIn(documentReaders), ::testing::ValuesIn(bads),
                                            ::testing::Values(Place::Program)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Predictions, UnreadableFile,
                         ::testing::Combine(::testing::ValuesIn(predictionReaders), ::testing::ValuesIn(bads),
                                            ::testing::Values(Place::Program, Place::User)),
                         caseName);

} // namespace
