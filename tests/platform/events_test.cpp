// Mouse and key events as the tricks see them, driven through the window so that Qt's own
// hit testing, implicit grab and double-click detection take part.
#include "platform/controls.h"
#include "platform/surface.h"
#include "support/doubles.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// One colour is enough here, because these tests look at who receives an event and not at what is
// drawn. The size does matter: an image control takes on the size of its picture, and that decides
// which points hit it.
QImage plainPicture(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Records every handler call of a control as "name:Event" or "name:Event(button,x,y)".
void record(MouseHandlers& handlers, const QString& name, QStringList& log)
{
    // The log is captured by reference and must stay alive as long as the handlers can run; the
    // name is copied, so a temporary will do. The shift argument is left out of the entries, so a
    // test that cares about it installs its own handler.
    handlers.mouseDown = [&log, name](int button, int shift, int x, int y) {
        log << QStringLiteral("%1:MouseDown(%2,%3,%4)").arg(name).arg(button).arg(x).arg(y);
    };
    handlers.mouseUp = [&log, name](int button, int shift, int x, int y) {
        log << QStringLiteral("%1:MouseUp(%2,%3,%4)").arg(name).arg(button).arg(x).arg(y);
    };
    // Click and DblClick carry no arguments, so their entries are just the name and the event.
    handlers.click = [&log, name] { log << name + QStringLiteral(":Click"); };
    handlers.dblClick = [&log, name] { log << name + QStringLiteral(":DblClick"); };
}

// A page with two overlapping card-sized images: "under" placed first at (100, 100),
// "over" placed later at (140, 120), so "over" lies in front where they overlap.
class PageWithImages : public ::testing::Test {
protected:
    // With pictures of 71 by 96, "under" covers x 100 to 170 and y 100 to 195, and "over" covers x
    // 140 to 210 and y 120 to 215. They share x 140 to 170 and y 120 to 195. The creation order
    // sets the stacking, since a later child widget lies in front of an earlier one. If the window
    // is not exposed, the fatal assertion keeps the test body from running.
    void SetUp() override
    {
        page = std::make_unique<Surface>();
        page->resize(626, 430);
        under = new ImageControl(page.get());
        under->setPicture(plainPicture({71, 96}, Qt::red));
        under->move(100, 100);
        over = new ImageControl(page.get());
        over->setPicture(plainPicture({71, 96}, Qt::blue));
        over->move(140, 120);
        record(page->mouse(), QStringLiteral("page"), log);
        record(under->mouse(), QStringLiteral("under"), log);
        record(over->mouse(), QStringLiteral("over"), log);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    // Usable only after SetUp has shown the page, because a widget that has no native window yet
    // returns null here.
    QWindow* window() { return page->windowHandle(); }

    // Owns both images through Qt's parent and child relation, so the raw pointers below must not
    // be deleted and are valid only while the page exists.
    std::unique_ptr<Surface> page;
    ImageControl* under = nullptr;
    ImageControl* over = nullptr;
    QStringList log;
    // Window coordinates, which equal page coordinates because the page is the top-level widget.
    // The handlers get positions relative to their own control, hence the offsets noted beside
    // each point.
    const QPoint onUnderOnly{110, 110};   // under's (10, 10)
    const QPoint onOverlap{150, 130};     // under's (50, 30), over's (10, 10)
};

enum class Gesture { Click, DoubleClick };

// One row of the table: a gesture made on "under" and the complete log it must leave, in order.
struct OrderCase {
    const char* name;
    Gesture gesture;
    Qt::MouseButton button;
    QStringList expected;
    // Defaults to false so that rows without the flag run with the callback not installed by the
    // test.
    bool takesDoubleClick = false;   // the control gives a double click a meaning
};
// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

// Joins the page fixture with the parameter interface, so SetUp still runs afresh for every row.
class EventOrder : public PageWithImages, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(EventOrder, FollowsTheOriginalSequence)
{
    const OrderCase& c = GetParam();
    // Has to be installed before the gesture, since the answer decides how the second press is
    // reported.
    if (c.takesDoubleClick)
        under->mouse().takesDoubleClick = [] { return true; };
    if (c.gesture == Gesture::Click)
        QTest::mouseClick(window(), c.button, {}, onUnderOnly);
    else
        QTest::mouseDClick(window(), c.button, {}, onUnderOnly);
    // Comparing the entire list also catches extra entries, such as a page or an "over" handler
    // that was called as well.
    EXPECT_EQ(log, c.expected);
}

// The logged button numbers are 1 for left, 2 for right and 4 for middle. The point (110, 110)
// less the image's corner (100, 100) gives the (10, 10) in the entries. The last lambda makes the
// row name part of the test name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    ClicksAndDoubleClicks, EventOrder,
    ::testing::Values(
        OrderCase{"LeftClick", Gesture::Click, Qt::LeftButton,
                  {"under:MouseDown(1,10,10)", "under:MouseUp(1,10,10)", "under:Click"}},
        OrderCase{"RightClick", Gesture::Click, Qt::RightButton,
                  {"under:MouseDown(2,10,10)", "under:MouseUp(2,10,10)", "under:Click"}},
        OrderCase{"MiddleClickHasNoClick", Gesture::Click, Qt::MiddleButton,
                  {"under:MouseDown(4,10,10)", "under:MouseUp(4,10,10)"}},
        // Where a double click means something, the second press raises DblClick only:
        // no second MouseDown, no second Click.
        OrderCase{"LeftDoubleClickWhereItMeansSomething", Gesture::DoubleClick, Qt::LeftButton,
                  {"under:MouseDown(1,10,10)", "under:MouseUp(1,10,10)", "under:Click",
                   "under:DblClick", "under:MouseUp(1,10,10)"},
                  true},
        // Anywhere else a quick second press is a press: a key tapped twice counts twice.
        OrderCase{"LeftDoubleClickIsTwoClicks", Gesture::DoubleClick, Qt::LeftButton,
                  {"under:MouseDown(1,10,10)", "under:MouseUp(1,10,10)", "under:Click",
                   "under:MouseDown(1,10,10)", "under:MouseUp(1,10,10)", "under:Click"}},
        // Only the left button double-clicks: a quick second right press is a plain click.
        OrderCase{"RightDoubleClickIsTwoClicks", Gesture::DoubleClick, Qt::RightButton,
                  {"under:MouseDown(2,10,10)", "under:MouseUp(2,10,10)", "under:Click",
                   "under:MouseDown(2,10,10)", "under:MouseUp(2,10,10)", "under:Click"},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// The callback still answers true for the later click, so this shows that a finished double click
// leaves no state behind that would turn the next press into a DblClick.
TEST_F(PageWithImages, AClickAfterADoubleClickIsAnOrdinaryClick)
{
    under->mouse().takesDoubleClick = [] { return true; };
    QTest::mouseDClick(window(), Qt::LeftButton, {}, onUnderOnly);
    log.clear();
    QTest::mouseClick(window(), Qt::LeftButton, {}, onUnderOnly);
    EXPECT_EQ(log, (QStringList{"under:MouseDown(1,10,10)", "under:MouseUp(1,10,10)", "under:Click"}));
}

// Released at (400, 300), the image at (100, 100) sees (300, 200), well outside its 71 by 96 box.
// The press ties the release to this image, but Click needs the pointer to end inside it.
TEST_F(PageWithImages, ReleaseOutsideGivesMouseUpToThePressedImageWithoutClick)
{
    QTest::mousePress(window(), Qt::LeftButton, {}, onUnderOnly);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(log, (QStringList{"under:MouseDown(1,10,10)", "under:MouseUp(1,300,200)"}));
}

TEST_F(PageWithImages, MovesWhileAButtonIsHeldGoToThePressedImage)
{
    QPoint moved;
    // Starts at a value that is no button state, so a handler that is never called fails the check
    // below.
    int buttons = -1;
    under->mouse().mouseMove = [&](int button, int, int x, int y) {
        buttons = button;
        moved = QPoint(x, y);
    };
    page->mouse().mouseMove = [&](int, int, int, int) { ADD_FAILURE() << "the page took a move"; };
    QTest::mousePress(window(), Qt::LeftButton, {}, onUnderOnly);
    QTest::mouseMove(window(), QPoint(400, 300));
    EXPECT_EQ(buttons, LeftButton);
    EXPECT_EQ(moved, QPoint(300, 200));
    // The page must stay silent only while the button is held. Its failing handler comes off
    // before the release, after which moves may rightly reach the page.
    page->mouse().mouseMove = nullptr;
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(400, 300));
}

// No press comes first, so the moves must arrive without one, with button 0. The first point lies
// on the bare page. The exact list also shows that the move over the image is not passed on to the
// page.
TEST_F(PageWithImages, PointerMovesWithoutAButtonReachTheControlUnderThePointer)
{
    QStringList moves;
    under->mouse().mouseMove = [&](int button, int, int x, int y) {
        moves << QStringLiteral("under(%1,%2,%3)").arg(button).arg(x).arg(y);
    };
    page->mouse().mouseMove = [&](int button, int, int x, int y) {
        moves << QStringLiteral("page(%1,%2,%3)").arg(button).arg(x).arg(y);
    };
    QTest::mouseMove(window(), QPoint(20, 30));
    QTest::mouseMove(window(), onUnderOnly);
    EXPECT_EQ(moves, (QStringList{"page(0,20,30)", "under(0,10,10)"}));
}

// Card tricks hide a card from its own MouseDown: the page beneath must not take the release.
TEST_F(PageWithImages, AnImageHiddenByItsOwnMouseDownLeavesThePageAlone)
{
    // Replaces the recording handler, so this entry has no arguments. Hiding the image inside its
    // own press leaves the release without a receiver: neither the image's MouseUp and Click nor
    // anything from the page may appear.
    under->mouse().mouseDown = [&](int, int, int, int) {
        log << "under:MouseDown";
        under->hide();
    };
    QTest::mouseClick(window(), Qt::LeftButton, {}, onUnderOnly);
    EXPECT_EQ(log, (QStringList{"under:MouseDown"}));

    // The image is still hidden, so the same point now belongs to the page, which reports its own
    // coordinates. A full click here shows that the release dropped before does not block later
    // ones.
    log.clear();
    QTest::mouseClick(window(), Qt::LeftButton, {}, onUnderOnly);
    EXPECT_EQ(log, (QStringList{"page:MouseDown(1,110,110)", "page:MouseUp(1,110,110)", "page:Click"}));
}

TEST_F(PageWithImages, ThePressGoesToTheImageInFront)
{
    // Only the first entry is compared, because it tells who took the press. The offset tells them
    // apart too: (150, 130) is (10, 10) in "over" and (50, 30) in "under".
    QTest::mouseClick(window(), Qt::LeftButton, {}, onOverlap);
    EXPECT_EQ(log.first(), "over:MouseDown(1,10,10)");

    log.clear();
    under->bringToFront();
    QTest::mouseClick(window(), Qt::LeftButton, {}, onOverlap);
    EXPECT_EQ(log.first(), "under:MouseDown(1,50,30)");

    log.clear();
    under->sendToBack();
    QTest::mouseClick(window(), Qt::LeftButton, {}, onOverlap);
    EXPECT_EQ(log.first(), "over:MouseDown(1,10,10)");
}

TEST_F(PageWithImages, AHiddenImageIsNotThereToBePressed)
{
    over->hide();
    under->mouse().takesDoubleClick = [] { return true; };
    QTest::mouseDClick(window(), Qt::LeftButton, {}, onOverlap);
    // The loop would pass on an empty log; the DblClick check after it makes sure that "under"
    // really got the gesture.
    for (const QString& entry : log)
        EXPECT_TRUE(entry.startsWith("under:")) << entry.toStdString();
    EXPECT_TRUE(log.contains("under:DblClick"));
}

// A disabled image over another one: the press reaches the page, never the image beneath.
TEST_F(PageWithImages, APressOnADisabledImageGoesToThePageNotToTheImageBeneath)
{
    over->setEnabled(false);
    QTest::mouseDClick(window(), Qt::LeftButton, {}, onOverlap);
    // Fatal on purpose: the loop would prove nothing on an empty log, and first() must not be
    // called on an empty list.
    ASSERT_FALSE(log.isEmpty());
    for (const QString& entry : log)
        EXPECT_TRUE(entry.startsWith("page:")) << entry.toStdString();
    EXPECT_EQ(log.first(), "page:MouseDown(1,150,130)");

    log.clear();
    // Enabling the image again must be enough for it to take presses, with no need to show or
    // raise it.
    over->setEnabled(true);
    QTest::mouseClick(window(), Qt::LeftButton, {}, onOverlap);
    EXPECT_EQ(log.first(), "over:MouseDown(1,10,10)");
}

TEST_F(PageWithImages, AVisibleImageWithoutAPictureStillTakesClicks)
{
    // A null picture keeps the box at its previous size, so "over" still covers the point and must
    // not let the press through to "under".
    over->setPicture(QImage());
    QTest::mouseClick(window(), Qt::LeftButton, {}, onOverlap);
    EXPECT_EQ(log, (QStringList{"over:MouseDown(1,10,10)", "over:MouseUp(1,10,10)", "over:Click"}));
}

TEST_F(PageWithImages, ShiftStateAndButtonsReachTheHandlers)
{
    int shift = -1;
    // Stands in for the recorder because the log leaves out shift. The equality below requires
    // both mask bits and no others.
    under->mouse().mouseDown = [&](int, int s, int, int) { shift = s; };
    QTest::mousePress(window(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, onUnderOnly);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, onUnderOnly);
    EXPECT_EQ(shift, ShiftMask | CtrlMask);
}

// The parent is a plain QWidget and not a Surface, so the order of events cannot depend on the
// page. The click at (25, 25) is (5, 5) inside a label placed at (20, 20).
TEST(LabelEvents, ALabelTakesClicksInTheSameOrder)
{
    QWidget window;
    window.resize(200, 100);
    auto* key = new Label(&window);
    key->setText("7");
    key->setGeometry(20, 20, 40, 30);
    QStringList log;
    record(key->mouse(), QStringLiteral("key"), log);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(25, 25));
    EXPECT_EQ(log, (QStringList{"key:MouseDown(1,5,5)", "key:MouseUp(1,5,5)", "key:Click"}));
}

// Key codes of the original platform, whatever the keyboard layout.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // Zero means that the key has no code, as in the last row of the table.
    int expected;
};
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << QKeySequence(c.qtKey).toString().toStdString() << (c.modifiers & Qt::KeypadModifier ? " (keypad)" : "")
         << (c.modifiers & Qt::ShiftModifier ? " (shift)" : "") << " -> " << c.expected;
}

class KeyCodes : public ::testing::TestWithParam<KeyCase> {};

// The event is built by hand, so the mapping is tested without a window or focus.
TEST_P(KeyCodes, MatchTheOriginalCodes)
{
    const KeyCase& c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers);
    EXPECT_EQ(keyCodeOf(&event), c.expected) << "Qt key " << std::hex << c.qtKey;
}

// The keypad modifier alone separates two ranges: digits give 48 plus the digit, keypad digits 96
// plus the digit, so keypad 5 is 101. Function keys count up from 112, which makes F9 120. Letters
// give the capital's code. On the French row the code follows the key's place and not its
// character, so "&" gives 49, the code of "1".
INSTANTIATE_TEST_SUITE_P(
    Table, KeyCodes,
    ::testing::Values(
        KeyCase{Qt::Key_Return, {}, 13}, KeyCase{Qt::Key_Enter, Qt::KeypadModifier, 13},
        KeyCase{Qt::Key_Pause, {}, 19}, KeyCase{Qt::Key_Escape, {}, 27},
        KeyCase{Qt::Key_Backspace, {}, 8}, KeyCase{Qt::Key_Space, {}, 32},
        KeyCase{Qt::Key_Left, {}, 37}, KeyCase{Qt::Key_Up, {}, 38},
        KeyCase{Qt::Key_Right, {}, 39}, KeyCase{Qt::Key_Down, {}, 40},
        KeyCase{Qt::Key_0, {}, 48}, KeyCase{Qt::Key_9, {}, 57},
        KeyCase{Qt::Key_5, Qt::KeypadModifier, 101}, KeyCase{Qt::Key_0, Qt::KeypadModifier, 96},
        KeyCase{Qt::Key_Plus, Qt::KeypadModifier, 107},
        // The unshifted digit row of a French keyboard.
        KeyCase{Qt::Key_Ampersand, {}, 49}, KeyCase{Qt::Key_Eacute, {}, 50},
        KeyCase{Qt::Key_QuoteDbl, {}, 51}, KeyCase{Qt::Key_Apostrophe, {}, 52},
        KeyCase{Qt::Key_ParenLeft, {}, 53}, KeyCase{Qt::Key_Minus, {}, 54},
        KeyCase{Qt::Key_Egrave, {}, 55}, KeyCase{Qt::Key_Underscore, {}, 56},
        KeyCase{Qt::Key_Ccedilla, {}, 57}, KeyCase{Qt::Key_Agrave, {}, 48},
        KeyCase{Qt::Key_A, {}, 65}, KeyCase{Qt::Key_Z, Qt::ShiftModifier, 90},
        KeyCase{Qt::Key_F1, {}, 112}, KeyCase{Qt::Key_F9, {}, 120},
        KeyCase{Qt::Key_Eject, {}, 0}));

TEST(KeyEvents, TheSurfaceRaisesKeyDownThenKeyPressThenKeyUp)
{
    Surface page;
    page.resize(100, 100);
    QStringList log;
    // KeyDown and KeyUp receive a key code, KeyPress a character. The accented key shows the
    // difference: code 50 but character 233.
    page.keys.keyDown = [&](int code, int shift) { log << QStringLiteral("KeyDown(%1,%2)").arg(code).arg(shift); };
    page.keys.keyPress = [&](QChar c) { log << QStringLiteral("KeyPress(%1)").arg(c.unicode()); };
    page.keys.keyUp = [&](int code, int shift) { log << QStringLiteral("KeyUp(%1,%2)").arg(code).arg(shift); };
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The "2" key of a French keyboard, unshifted.
    QTest::sendKeyEvent(QTest::Click, &page, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
    // Return also produces a character, the carriage return, so KeyPress(13) must appear between
    // the other two.
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"KeyDown(50,0)", "KeyPress(233)", "KeyUp(50,0)",
                                "KeyDown(13,0)", "KeyPress(13)", "KeyUp(13,0)"}));
}

TEST(KeyEvents, TheTextBoxReportsKeysAndStillTakesTheText)
{
    TextBox box;
    QList<int> codes;
    // Only watches the keys: the box must still handle them itself. The letter typed in lower case
    // is reported as 65, and Return is reported without adding to the text.
    box.keys.keyDown = [&](int code, int) { codes << code; };
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QTest::keyClicks(&box, "a1");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(codes, (QList<int>{65, 49, 13}));
    EXPECT_EQ(box.text(), "a1");
}

} // namespace
