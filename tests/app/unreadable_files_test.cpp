// Every file the program reads while it runs (the two documents of the Options menu and
// the magician's prediction files of N°1 and N°77), when it is empty, garbage, huge, a
// folder, a pipe, an endless device or cannot be opened: one information box names it,
// and the screen stays as it was.
#include "cards/cartes.h"
#include "misc/form2.h"
#include "support/mouse.h"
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
    const char* file;                   // under the program folder
    std::function<void(FenetreTour&)> read;
};

void clickStrip(FenetreTour& w)
{
    const QPoint at = w.MASQUEAFFICHERTOUR->mapTo(&w, w.MASQUEAFFICHERTOUR->rect().center());
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at);
}

const Reader readers[] = {
    {"Introduction", WindowId::Deajouer, 0, "doc/intro01.rtf",
     [](FenetreTour& w) { w.item(QStringLiteral("OPTIONINTRODUCTION"))->trigger(); }},
    {"Advice", WindowId::Form2, 0, "doc/citation.rtf",
     [](FenetreTour& w) { w.item(w.profile().adviceItemName)->trigger(); }},
    {"Prediction1", WindowId::Form2, 1, "parametres/tour001.rtf",
     [](FenetreTour& w) { testsupport::clickOver(&w, w.imagepage); }},
    {"Prediction77", WindowId::Cartes, 77, "parametres/tour077.txt", clickStrip},
};

struct Bad {
    const char* name;
    std::function<void(TestServices&, const QString&)> make;
};

void write(const QByteArray& bytes, TestServices& s, const QString& file) { s.writeProgramFile(file, bytes); }
std::function<void(TestServices&, const QString&)> special(Special kind)
{
    return [kind](TestServices& s, const QString& file) { s.makeSpecialProgramFile(file, kind); };
}

const Bad bads[] = {
    {"Empty", [](TestServices& s, const QString& f) { write({}, s, f); }},
    {"Garbage", [](TestServices& s, const QString& f) { write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), s, f); }},
    {"Huge", special(Special::Huge)},
    {"JustTooLarge", special(Special::JustTooLarge)},
    {"Folder", special(Special::Folder)},
    {"NamedPipe", special(Special::NamedPipe)},
    {"EndlessDevice", special(Special::EndlessDevice)},
    // A link to itself: no file can be opened through it.
    {"Unopenable", [](TestServices& s, const QString& f) {
         const QString path = QDir(s.programFolder()).filePath(f);
         QDir().mkpath(QFileInfo(path).absolutePath());
         ASSERT_TRUE(QFile::link(path, path));
     }},
};

class UnreadableFile : public ::testing::TestWithParam<std::tuple<Reader, Bad>> {};

TEST_P(UnreadableFile, IsNamedInOneInformationBoxAndTheScreenStays)
{
    const auto& [reader, bad] = GetParam();
    testsupport::WindowHarness harness;
    TestServices& services = harness.services;
    bad.make(services, QString::fromLatin1(reader.file));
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
    reader.read(*w);
    harness.settle();

    // A prediction file is named where the magician writes his own.
    QString name = QString::fromLatin1(reader.file);
    if (name.startsWith(QLatin1String("parametres/")))
        name = QDir(services.userFolder()).filePath(name);
    else
        name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt, QStringLiteral("Le fichier \"%1\" est absent ou illisible.").arg(name));
    EXPECT_EQ(services.dialogs.lastCall().style, 64);
    EXPECT_EQ(services.dialogs.lastCall().title, QStringLiteral("Information!"));
    EXPECT_EQ(w->titrefenetre(), caption);
    EXPECT_EQ(w->page->snapshot(), page);
    EXPECT_EQ(w->imagepage->isVisible(), pictureShown);
    EXPECT_FALSE(w->RichTextBox1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFile, ::testing::Combine(::testing::ValuesIn(readers), ::testing::ValuesIn(bads)),
                         [](const ::testing::TestParamInfo<std::tuple<Reader, Bad>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
