// A box of the dialog layer answers only the press and the key meant for it: not the second
// press of a double click begun on what stood there before, nor the repeats of a key held
// down; a press once it has been read, a key tapped, and the repeats that edit its text
// behave as anywhere else.
#include "platform/qtdialogs.h"
#include "support/heldkey.h"
#include "support/qtdialogdriver.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace testsupport;

namespace {

// What lands on a box the moment it shows, then what the person does once he has read it.
struct Gesture {
    const char* name;
    std::function<void(QWidget* box)> atOnce;
    std::function<void(QWidget* box)> onceRead;
    int answer;
};
void PrintTo(const Gesture& g, std::ostream* out) { *out << g.name; }

void press(QWidget* box, const QString& caption)
{
    QPushButton* button = buttonCaptioned(box, caption);
    ASSERT_NE(button, nullptr) << caption.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

const Gesture gestures[] = {
    {"QuickPressAndRelease", [](QWidget* box) { press(box, u"Oui"_s); }, [](QWidget* box) { press(box, u"Non"_s); },
     platform::AnswerNo},
    {"SecondHalfOfADoubleClick",
     [](QWidget* box) {
         QPushButton* oui = buttonCaptioned(box, u"Oui"_s);
         QTest::mouseDClick(oui, Qt::LeftButton);
         QTest::mouseRelease(oui, Qt::LeftButton);
     },
     [](QWidget* box) { press(box, u"Non"_s); }, platform::AnswerNo},
    {"PressOnceRead", {}, [](QWidget* box) { press(box, u"Oui"_s); }, platform::AnswerYes},
    {"RepeatsOfAHeldReturn", [](QWidget* box) { sendKeyRepeats(keyboardTarget(box), Qt::Key_Return, 30); },
     [](QWidget* box) {
         // Still not, once read: a repeat is never meant for the box.
         sendKeyRepeats(keyboardTarget(box), Qt::Key_Return, 3);
         releaseKey(keyboardTarget(box), Qt::Key_Return);
         press(box, u"Non"_s);
     },
     platform::AnswerNo},
    {"RepeatsOfAHeldEnter", [](QWidget* box) { sendKeyRepeats(keyboardTarget(box), Qt::Key_Enter, 30); },
     [](QWidget* box) { press(box, u"Non"_s); }, platform::AnswerNo},
    {"RepeatsOfAHeldEscape", [](QWidget* box) { sendKeyRepeats(keyboardTarget(box), Qt::Key_Escape, 30); },
     [](QWidget* box) { press(box, u"Non"_s); }, platform::AnswerNo},
    {"RepeatsOfAHeldSpaceOnItsButton",
     [](QWidget* box) {
         QPushButton* oui = buttonCaptioned(box, u"Oui"_s);
         oui->setFocus();
         sendKeyRepeats(oui, Qt::Key_Space, 30);
     },
     [](QWidget* box) { press(box, u"Non"_s); }, platform::AnswerNo},
    {"ReturnTappedAtOnce", [](QWidget* box) { QTest::keyClick(keyboardTarget(box), Qt::Key_Return); }, {},
     platform::AnswerYes},
    // The release of the tap that answered the box before, then a new tap: not a repeat,
    // though it comes as quickly.
    {"ReturnTappedAgainAtOnce",
     [](QWidget* box) {
         releaseKey(keyboardTarget(box), Qt::Key_Return);
         tapKey(keyboardTarget(box), Qt::Key_Return);
     },
     {}, platform::AnswerYes},
    {"EscapeTappedAtOnce", [](QWidget* box) { QTest::keyClick(keyboardTarget(box), Qt::Key_Escape); }, {},
     platform::AnswerCancel},
};

class MessageBoxInput : public ::testing::TestWithParam<Gesture> {};

// The question box "Oui, Non, Annuler", its default "Oui".
TEST_P(MessageBoxInput, TakesOnlyThePressAndTheKeyMeantForIt)
{
    const Gesture& g = GetParam();
    bool read = false;
    QObject person;
    asSoonAsDialogShows([&](QWidget* box) {
        EXPECT_FALSE(platform::takesPresses(*box));
        if (g.atOnce)
            g.atOnce(box);
        if (!g.onceRead)
            return;
        whenDialogShows([&, box](QWidget* shown) {
            read = true;
            EXPECT_EQ(shown, box) << "the box was answered before it was read";
            g.onceRead(shown);
        }, &person);
    }, &person);
    platform::QtDialogs dialogs;
    EXPECT_EQ(dialogs.msgBox(u"Votre carte est ROUGE ?"_s, 35, u"Question"_s), g.answer);
    EXPECT_EQ(read, bool(g.onceRead));
}

INSTANTIATE_TEST_SUITE_P(Gestures, MessageBoxInput, ::testing::ValuesIn(gestures),
                         [](const auto& info) { return std::string(info.param.name); });

// In the input box's text a held key repeats as in any field; a held Return does not answer.
TEST(InputBoxInput, HeldKeysEditItsTextAndAHeldReturnDoesNotAnswerIt)
{
    platform::QtDialogs dialogs;
    QString seen;
    QObject person;
    asSoonAsDialogShows([&](QWidget* box) {
        auto* field = box->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(keyboardTarget(box), field);
        field->end(false);
        holdKey(field, Qt::Key_Backspace, 12);
        seen = field->text();
        holdKey(field, Qt::Key_4, 3);
        sendKeyRepeats(field, Qt::Key_Return, 10);
        releaseKey(field, Qt::Key_Return);
        whenDialogShows([](QWidget* shown) { QTest::keyClick(keyboardTarget(shown), Qt::Key_Return); }, &person);
    }, &person);
    EXPECT_EQ(dialogs.inputBox(u"Votre nombre"_s, u"Question"_s, u"999999999999"_s), u"4444"_s);
    EXPECT_EQ(seen, QString());
}

TEST(InputBoxInput, AQuickPressOnItsButtonsIsNotAnAnswer)
{
    platform::QtDialogs dialogs;
    QObject person;
    asSoonAsDialogShows([&person](QWidget* box) {
        QTest::mouseClick(buttonCaptioned(box, u"Annuler"_s), Qt::LeftButton);
        QTest::mouseDClick(buttonCaptioned(box, u"Annuler"_s), Qt::LeftButton);
        QTest::mouseRelease(buttonCaptioned(box, u"Annuler"_s), Qt::LeftButton);
        whenDialogShows([](QWidget* shown) { QTest::mouseClick(buttonCaptioned(shown, u"OK"_s), Qt::LeftButton); },
                        &person);
    }, &person);
    EXPECT_EQ(dialogs.inputBox(u"Votre nombre"_s, u"Question"_s, u"17"_s), u"17"_s);
}

} // namespace
