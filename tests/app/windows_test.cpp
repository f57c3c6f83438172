// Loading a trick window, switching between the four windows and quitting them, and the
// way tricks attach to a window.
#include "cards/cartes.h"
#include "misc/form2.h"
#include "platform/bitmaps.h"
#include <QTest>
#include "support/mouse.h"
#include "support/windowharness.h"
#include <QAction>
#include <QPointer>
#include <functional>
#include <QScreen>
#include <QGuiApplication>
#include <gtest/gtest.h>

using app::WindowId;
using Chain = std::vector<WindowId>;

namespace {

const WindowId kWindows[] = {WindowId::Cartes, WindowId::Form2, WindowId::Chiffres, WindowId::Deajouer};

// --- Load -------------------------------------------------------------------------------

struct LoadCase {
    WindowId window;
    QString caption;
    QString status;
    int welcome;   // imagepage's picture, 0 none
    int restart;
};
void PrintTo(const LoadCase& c, std::ostream* out) { app::PrintTo(c.window, out); }

const LoadCase kLoads[] = {
    {WindowId::Cartes, "Tours de cartes", "La brivane générale", 104, 158},
    {WindowId::Form2, "Tours divers", "Tours divers", 104, 159},
    {WindowId::Chiffres, "La brivane des chiffres", "La brivane générale", 0, 159},
    {WindowId::Deajouer, "Brivane avec dés", "La brivane générale", 169, 159},
};

class Load : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Load, FrameAsTheWindowOpens)
{
    const LoadCase& c = GetParam();
    testsupport::WindowHarness harness;
    app::FenetreTour* w = harness.open(c.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->titrefenetre(), c.caption);
    // The task bar leaves tool windows out: the miscellaneous window is not in it.
    EXPECT_EQ(w->windowType(), c.window == WindowId::Form2 ? Qt::Tool : Qt::Window);
    EXPECT_EQ(w->LABELPANEL3DBOTTOM->text(), c.status);
    EXPECT_EQ(w->Labimagedates->text(), "14-07-2006");
    EXPECT_EQ(w->codetour, "0");
    EXPECT_EQ(w->compteurson, "0");
    EXPECT_EQ(w->Labelallboutons, "out");

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(w->size(), screen);
    EXPECT_EQ(w->page->size(), QSize(626, 430));
    EXPECT_EQ(w->page->x(), w->client->width() / 2 - 263);
    EXPECT_EQ(w->page->y(), w->client->height() / 2 - 215);
    EXPECT_EQ(w->applause->geometry(), w->page->geometry());
    EXPECT_FALSE(w->applause->isVisible());
    EXPECT_EQ(w->page->snapshot().pixelColor(10, 10).rgb(), QColor(Qt::white).rgb());
    // Until the first screen, the window shows its design colour around the page: white,
    // but the system's window colour on the number window.
    const QColor designColour = c.window == WindowId::Chiffres
        ? QGuiApplication::palette().color(QPalette::Window) : QColor(Qt::white);
    EXPECT_EQ(w->client->grab().toImage().pixelColor(w->page->x() - 3, w->page->y() + 200).rgb(),
              designColour.rgb());

    EXPECT_EQ(w->imagepage->isVisible(), c.welcome != 0);
    if (c.welcome) {
        EXPECT_EQ(w->imagepage->pos(), w->page->pos() + QPoint(317, 49));
        EXPECT_EQ(w->imagepage->size(), platform::bitmapSize(c.welcome));
    }
    EXPECT_EQ(w->AFFICHERTOUR->bitmapNumber(), c.restart);
    EXPECT_EQ(w->AFFICHERTOUR->geometry(), QRect(11, 320, 80, 80));
    EXPECT_EQ(w->MASQUEAFFICHERTOUR->geometry(), QRect(11, 320, 80, 13));
    EXPECT_FALSE(w->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_FALSE(w->boutonson1->isVisible());
    EXPECT_FALSE(w->RichTextBox1->isVisible());
    EXPECT_TRUE(w->Imagebottom[1]->isVisible());
    EXPECT_FALSE(w->Imagebottom[5]->isVisible());
    EXPECT_EQ(w->Imagebottom[5]->pos(), w->Imagebottom[1]->pos());
    EXPECT_FALSE(w->Imagebottom[7]->isVisible());
    EXPECT_FALSE(w->Imagebottom[9]->isEnabled());
    EXPECT_FALSE(w->Command3DTOP[2]->isVisible());
    EXPECT_FALSE(w->Timer1->isEnabled());
    EXPECT_EQ(w->Timer1->interval(), 999);

    // The left panel starts 5 pixels above the top panel's bottom and runs past the
    // window's bottom edge, the bottom panel over it.
    EXPECT_EQ(w->Panel3DTOP->height(), 45);
    EXPECT_EQ(w->Panel3DBOTTOM->height(), 35);
    EXPECT_EQ(w->Panel3DLEFT->geometry().topLeft(), QPoint(0, 40));
    EXPECT_GT(w->Panel3DLEFT->height(), w->client->height());
    EXPECT_EQ(w->Panel3DBOTTOM->y() + 35, w->client->height());
}

INSTANTIATE_TEST_SUITE_P(FourWindows, Load, ::testing::ValuesIn(kLoads));

TEST(Load, ResizeLaysTheLeftPanelOutAgain)
{
    testsupport::WindowHarness harness;
    app::FenetreTour* w = harness.open(WindowId::Cartes);
    const QPoint pagePlace = w->page->pos();
    w->resize(900, 700);
    harness.settle();
    EXPECT_EQ(w->Panel3DLEFT->height(), w->frameGeometry().height() * 15 - 80);
    EXPECT_EQ(w->Panel3DLEFT->y(), 40);
    EXPECT_EQ(w->page->pos(), pagePlace) << "the page keeps its place";
}

TEST(Load, WindowVariablesOutliveAnUnloadButTheLabelsStartAgain)
{
    testsupport::WindowHarness harness;
    harness.open(WindowId::Form2)->stylepage = QStringLiteral("TR");
    auto* cartes = harness.open<cards::Cartes>(WindowId::Cartes);
    cartes->stylepage = QStringLiteral("NO");
    cartes->titrepage = QStringLiteral("SECRET :");
    cartes->etattour = QStringLiteral("instruction 3");
    cartes->compteurson = QStringLiteral("1");
    cartes->codetour = QStringLiteral("A52");
    cartes->quit();
    harness.settle();
    cartes = harness.open<cards::Cartes>(WindowId::Cartes);
    EXPECT_EQ(cartes->stylepage, "NO");
    EXPECT_EQ(cartes->titrepage, "SECRET :");
    EXPECT_EQ(cartes->etattour, "instruction 3");
    EXPECT_EQ(cartes->compteurson, "0");
    EXPECT_EQ(cartes->codetour, "0");
    EXPECT_EQ(dynamic_cast<app::FenetreTour*>(app::WindowStack::instance().window(WindowId::Form2))->stylepage, "TR")
        << "no window shares its variables";
}

// --- Switching --------------------------------------------------------------------------

struct SwitchCase {
    WindowId from;
    WindowId to;
    int topButton;      // Command3DTOP index leading there
    QString menuItem;   // Tours item leading there
};
void PrintTo(const SwitchCase& c, std::ostream* out)
{
    app::PrintTo(c.from, out);
    *out << " to ";
    app::PrintTo(c.to, out);
}

std::vector<SwitchCase> switchCases()
{
    struct Links {
        WindowId window;
        std::array<WindowId, 3> targets;
        std::array<const char*, 3> items;
    };
    const Links links[] = {
        {WindowId::Cartes, {WindowId::Form2, WindowId::Chiffres, WindowId::Deajouer},
         {"TOURSDIVERS", "TOURSAVECLESCHIFFRES", "DESAJOUER"}},
        {WindowId::Form2, {WindowId::Cartes, WindowId::Chiffres, WindowId::Deajouer},
         {"TOURSDECARTES", "TOURSAVECLESCHIFFRES", "DESAJOUER"}},
        {WindowId::Chiffres, {WindowId::Cartes, WindowId::Form2, WindowId::Deajouer},
         {"TOURSDECARTES", "TOURSDIVERS", "DESAJOUER"}},
        {WindowId::Deajouer, {WindowId::Cartes, WindowId::Chiffres, WindowId::Form2},
         {"TOURSDECARTES", "TOURSAVECLESCHIFFRES", "TOURSDIVERS"}},
    };
    std::vector<SwitchCase> cases;
    for (const Links& l : links)
        for (int slot = 0; slot < 3; ++slot)
            cases.push_back({l.window, l.targets[slot], slot == 2 ? 3 : slot, QString::fromLatin1(l.items[slot])});
    return cases;
}

class Switch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switch, TopPanelButtonUnloadsTheWindowFirst)
{
    const SwitchCase& c = GetParam();
    testsupport::WindowHarness harness;
    app::FenetreTour* from = harness.open(c.from);
    QPointer<app::FenetreTour> watch(from);
    testsupport::clickCentre(from->Command3DTOP[c.topButton], Qt::RightButton);
    harness.settle();
    EXPECT_TRUE(watch.isNull()) << "the window is gone";
    EXPECT_EQ(harness.chain(), Chain{c.to});
    ASSERT_NE(harness.top(), nullptr);
    EXPECT_TRUE(harness.top()->isVisible());
    EXPECT_EQ(harness.top()->codetour, "0");
    EXPECT_EQ(harness.programEnds(), 0);
}

TEST_P(Switch, ToursMenuItem)
{
    const SwitchCase& c = GetParam();
    testsupport::WindowHarness harness;
    app::FenetreTour* from = harness.open(c.from);
    from->codetour = QStringLiteral("A99");
    from->item(c.menuItem)->trigger();
    harness.settle();
    const bool keeps = c.from == WindowId::Chiffres || c.from == WindowId::Deajouer;
    if (keeps) {
        EXPECT_EQ(harness.chain(), (Chain{c.from, c.to}));
        EXPECT_FALSE(from->isEnabled()) << "the window beneath takes no input";
        harness.top()->item(harness.top()->profile().quitItemName)->trigger();
        harness.settle();
        EXPECT_EQ(harness.chain(), Chain{c.from});
        EXPECT_TRUE(from->isEnabled());
        EXPECT_EQ(from->codetour, "A99") << "active again as it was";
    } else {
        EXPECT_EQ(harness.chain(), Chain{c.to});
    }
    EXPECT_EQ(harness.programEnds(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachToEachOther, Switch, ::testing::ValuesIn(switchCases()));

TEST(Quit, EveryQuitCommandDownToTheEnd)
{
    testsupport::WindowHarness harness;
    harness.open(WindowId::Chiffres);
    harness.top()->item("DESAJOUER")->trigger();
    harness.top()->item("TOURSDECARTES")->trigger();
    harness.settle();
    EXPECT_EQ(harness.chain(), (Chain{WindowId::Chiffres, WindowId::Deajouer, WindowId::Cartes}));

    harness.top()->item("QUITTER")->trigger();           // cartes
    harness.settle();
    testsupport::clickCentre(harness.top()->Command3DTOP[5]);   // deajouer
    harness.settle();
    EXPECT_EQ(harness.chain(), Chain{WindowId::Chiffres});
    EXPECT_EQ(harness.programEnds(), 0);
    harness.top()->close();                               // the close box
    harness.settle();
    EXPECT_TRUE(harness.chain().empty());
    EXPECT_EQ(harness.programEnds(), 1);
}

TEST(Quit, StartingWindowGoneMeansTheEnd)
{
    testsupport::WindowHarness harness;
    harness.open(WindowId::Form2);
    testsupport::clickCentre(harness.top()->Command3DTOP[0]);
    harness.settle();
    EXPECT_EQ(harness.chain(), Chain{WindowId::Cartes});
    harness.top()->item("QUITTER")->trigger();
    harness.settle();
    EXPECT_EQ(harness.programEnds(), 1);
}

TEST(Switch, OpeningAWindowAlreadyBeneathMakesItActiveAgain)
{
    testsupport::WindowHarness harness;
    app::FenetreTour* chiffres = harness.open(WindowId::Chiffres);
    chiffres->codetour = QStringLiteral("A10");
    chiffres->item("TOURSDECARTES")->trigger();
    harness.top()->item("DESAJOUER")->trigger();   // cartes unloads itself for deajouer
    harness.settle();
    EXPECT_EQ(harness.chain(), (Chain{WindowId::Chiffres, WindowId::Deajouer}));

    // The dice window's menu item and top button both lead back to the number window.
    harness.top()->item("TOURSAVECLESCHIFFRES")->trigger();
    harness.settle();
    EXPECT_EQ(harness.chain(), Chain{WindowId::Chiffres});
    EXPECT_EQ(harness.top(), chiffres);
    EXPECT_EQ(chiffres->codetour, "A10");
    EXPECT_TRUE(chiffres->isEnabled());

    chiffres->item("DESAJOUER")->trigger();
    harness.settle();
    testsupport::clickCentre(harness.top()->Command3DTOP[1]);
    harness.settle();
    EXPECT_EQ(harness.chain(), Chain{WindowId::Chiffres});
    EXPECT_EQ(harness.programEnds(), 0);
}

TEST(Switch, CalculatorWindowOpensAboveAndCloses)
{
    testsupport::WindowHarness harness;
    app::FenetreTour* form2 = harness.open(WindowId::Form2);
    app::WindowStack::instance().push(WindowId::Calculet);
    ASSERT_NE(harness.topWidget(), nullptr);
    EXPECT_EQ(harness.topWidget()->windowTitle(), "Calculatrice ");
    EXPECT_FALSE(form2->isEnabled());
    harness.topWidget()->close();
    harness.settle();
    EXPECT_EQ(harness.chain(), Chain{WindowId::Form2});
    EXPECT_TRUE(form2->isEnabled());
}

// --- A switch asked for while a trick's box is open -----------------------------------

// What a person (or an accessibility client) does on the card window while one of its
// trick's boxes is open.
struct SwitchUnderBox {
    const char* name;
    std::function<void(app::FenetreTour&)> ask;
    Chain after;        // the windows once the trick's sequence has ended
    int programEnds;
};
void PrintTo(const SwitchUnderBox& c, std::ostream* out) { *out << c.name; }

const SwitchUnderBox kSwitchesUnderBox[] = {
    {"MenuSwitch", [](app::FenetreTour& w) { w.item("TOURSAVECLESCHIFFRES")->trigger(); }, Chain{WindowId::Chiffres}, 0},
    {"QuitItem", [](app::FenetreTour& w) { w.item("QUITTER")->trigger(); }, Chain{}, 1},
    {"TopButtonQuit", [](app::FenetreTour& w) { testsupport::clickCentre(w.Command3DTOP[5]); }, Chain{}, 1},
    {"CloseBox", [](app::FenetreTour& w) { w.close(); }, Chain{}, 1},
};

class SwitchWhileBoxOpen : public ::testing::TestWithParam<SwitchUnderBox> {};

// N°81 keeps its window across eleven boxes and draws on its page after the eighth. The
// switch asked for at the fourth box, with the deleted windows let go at the fifth as the
// next box's event loop does, must leave the trick its window to the end.
TEST_P(SwitchWhileBoxOpen, TakesEffectWhenTheTrickSequenceEnds)
{
    const SwitchUnderBox& c = GetParam();
    testsupport::WindowHarness harness;
    app::FenetreTour* cartes = harness.open(WindowId::Cartes);
    QPointer<app::FenetreTour> alive(cartes);
    auto& dialogs = harness.services.dialogs;
    for (int box = 1; box <= 3; ++box)
        dialogs.answerMsgBox(platform::AnswerOk);
    dialogs.answerMsgBox(platform::AnswerOk, [&] { c.ask(*cartes); });
    dialogs.answerMsgBox(platform::AnswerOk, [&] {
        harness.settle();
        ASSERT_FALSE(alive.isNull()) << "the window went while its trick was running";
        EXPECT_EQ(harness.chain(), Chain{WindowId::Cartes});
        EXPECT_TRUE(app::WindowStack::instance().switchWaiting());
    });
    for (int box = 6; box <= 12; ++box)
        dialogs.answerMsgBox(platform::AnswerOk);
    testsupport::startTrick(*cartes, 81);
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(dialogs.calls().size(), 12u) << "the trick went on to its last box";
    EXPECT_EQ(harness.programEnds(), 0);

    harness.settle();
    harness.settle();
    EXPECT_EQ(harness.chain(), c.after);
    EXPECT_TRUE(alive.isNull()) << "the window is unloaded once its trick has returned";
    EXPECT_FALSE(app::WindowStack::instance().switchWaiting());
    EXPECT_EQ(harness.programEnds(), c.programEnds);
}

INSTANTIATE_TEST_SUITE_P(CardTrick81, SwitchWhileBoxOpen, ::testing::ValuesIn(kSwitchesUnderBox),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwitchWhileBoxOpen, OnlyTheFirstSwitchAskedForIsKept)
{
    testsupport::WindowHarness harness;
    app::FenetreTour* chiffres = harness.open(WindowId::Chiffres);
    harness.services.dialogs.answerMsgBox(platform::AnswerOk, [&] {
        chiffres->item("DESAJOUER")->trigger();
        chiffres->item("TOURSDECARTES")->trigger();
    });
    platform::services().dialogs->msgBox("?", 64, "Information!");
    harness.settle();
    EXPECT_EQ(harness.chain(), (Chain{WindowId::Chiffres, WindowId::Deajouer}));
}

// --- Tricks attached to a window ------------------------------------------------------

TEST(Tricks, MenuItemRunsTheAttachedStartAndTheCommonSequence)
{
    testsupport::WindowHarness harness;
    app::FenetreTour* w = harness.open(WindowId::Form2);
    harness.takeSounds("sound\\click.wav");
    int scenes = 0;
    w->setTrickStart(8, [w, &scenes] {
        w->commonStart(8);
        ++scenes;
    });
    w->item("TOURSTOUR1")->setChecked(true);
    w->item("TOURSTOUR8")->trigger();
    EXPECT_EQ(scenes, 1);
    EXPECT_EQ(w->codetour, "A8");
    EXPECT_EQ(w->titrefenetre(), "Tour N° 8 : De 1 à 12");
    EXPECT_EQ(w->stylepage, "BC");
    EXPECT_EQ(w->titrepage, "");
    EXPECT_TRUE(w->item("TOURSTOUR8")->isChecked());
    EXPECT_FALSE(w->item("TOURSTOUR1")->isChecked());
    EXPECT_FALSE(w->item("OPTIONSBIBLIO")->isVisible());
    EXPECT_TRUE(w->item("EFFETPAGE1")->isVisible());
    EXPECT_FALSE(w->item("EFFETPAGE2")->isVisible());
    EXPECT_TRUE(w->item("SECRETPAGE4")->isVisible());
    EXPECT_FALSE(w->item("SECRETPAGE5")->isVisible());
    EXPECT_TRUE(w->MASQUEAFFICHERTOUR->isVisible()) << "N°8 forces its outcome with the strip";
    EXPECT_FALSE(w->imagepage->isVisible());
    EXPECT_EQ(harness.takeSounds("sound\\click.wav"), 2) << "the reset's click and the start's";

    // A trick that does not use the strip hides it again.
    w->setTrickStart(3, [w] { w->commonStart(3); });
    w->item("TOURSTOUR3")->trigger();
    EXPECT_FALSE(w->MASQUEAFFICHERTOUR->isVisible());
    EXPECT_TRUE(w->item("SECRETPAGE2")->isVisible());
    EXPECT_FALSE(w->item("SECRETPAGE3")->isVisible());

    // A trick whose scene is not attached starts on the common sequence alone.
    w->item("TOURSTOUR134")->trigger();
    EXPECT_EQ(w->codetour, "A134");
}

TEST(Tricks, NumberTrickStartShowsTheCalculatorAndHidesItsMenuItem)
{
    testsupport::WindowHarness harness;
    app::FenetreTour* w = harness.open(WindowId::Chiffres);
    w->item("OPTIONSCALCULATRICE")->setVisible(true);
    w->commonStart(10);
    EXPECT_EQ(w->titrepage, "CALCULER :");
    EXPECT_EQ(w->titrefenetre(), "Tour N° 10 : Pensez chacun à un nombre");
    EXPECT_FALSE(w->item("OPTIONSCALCULATRICE")->isVisible());
    EXPECT_TRUE(w->item("SECRETPAGE4")->isVisible());
    EXPECT_FALSE(w->item("SECRETPAGE5")->isVisible());
    EXPECT_TRUE(w->item("TOURSTOUR10")->isChecked());
}

TEST(Tricks, EventsReachOnlyTheRunningTrick)
{
    testsupport::WindowHarness harness;
    app::FenetreTour* w = harness.open(WindowId::Form2);
    QStringList seen;
    for (int n : {3, 4}) {
        app::TrickHooks& hooks = w->trick(n);
        hooks.page = [&seen, n](const app::MouseEvent& e) {
            if (e.kind == app::MouseEvent::Down)
                seen << QStringLiteral("%1 page %2,%3").arg(n).arg(e.x).arg(e.y);
        };
        hooks.timer1 = [&seen, n] { seen << QStringLiteral("%1 tick").arg(n); };
        hooks.image = [&seen, n](const QString& control, const app::MouseEvent& e) {
            if (e.kind == app::MouseEvent::Click)
                seen << QStringLiteral("%1 %2").arg(n).arg(control);
        };
        hooks.pageKeyDown = [&seen, n](int key, int) { seen << QStringLiteral("%1 key %2").arg(n).arg(key); };
    }
    QTest::mouseClick(w->page, Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    w->Timer1->setEnabled(true);
    w->Timer1->fire();
    EXPECT_TRUE(seen.isEmpty()) << "no trick runs";

    w->codetour = QStringLiteral("A4");
    QTest::mouseClick(w->page, Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    w->Timer1->fire();
    auto* form2 = dynamic_cast<misc::Form2*>(w);
    ASSERT_NE(form2, nullptr);
    form2->card("cardjd")->show();
    QTest::mouseClick(form2->card("cardjd"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::keyClick(w->page, Qt::Key_Return);
    EXPECT_EQ(seen, QStringList({"4 page 40,50", "4 tick", "4 cardjd", "4 key 13"}));
}

} // namespace
