// The page reset of each window, for each page style: what a person sees on the page and
// what the next screen can rely on.
#include "cards/cartes.h"
#include "dice/deajouer.h"
#include "misc/form2.h"
#include "numbers/chiffres.h"
#include "support/pixels.h"
#include "support/windowharness.h"
#include <QAction>
#include <QMenu>
#include <QCalendarWidget>
#include <QPlainTextEdit>
#include "platform/bitmaps.h"
#include <gtest/gtest.h>

using app::WindowId;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGreen(40, 94, 34);
const QColor kTinted(255, 255, 250);
const QColor kRed(255, 0, 0);

struct ResetCase {
    WindowId window;
    QString style;
    QString heading;
    QColor windowColour;
    QColor pageColour;
    bool headingShown;     // red heading pixels at (132, 9) onwards
    bool whiteBand;        // a white band behind the heading on a tinted page
    bool untick;           // a trick screen: the trick list is unticked
};

std::ostream& operator<<(std::ostream& out, const ResetCase& c)
{
    return out << testsupport::windowName(c.window) << " " << c.style.toStdString() << " \"" << c.heading.toStdString() << "\"";
}

const ResetCase kCases[] = {
    {WindowId::Cartes, "BC", "", kWhite, kWhite, false, false, true},
    {WindowId::Cartes, "NO", "", kBlack, kBlack, false, false, true},
    {WindowId::Cartes, "TR", "", kGreen, kGreen, false, false, true},
    {WindowId::Cartes, "EF", "EFFET :", kWhite, kTinted, true, true, false},
    {WindowId::Cartes, "ST", "SECRET :", kWhite, kWhite, true, false, false},
    {WindowId::Form2, "BC", "", kWhite, kWhite, false, false, true},
    {WindowId::Form2, "NO", "", kBlack, kBlack, false, false, true},
    {WindowId::Form2, "EF", "BIBLIOGRAPHIE :", kWhite, kTinted, true, true, false},
    {WindowId::Form2, "ST", "SECRET (suite) :", kWhite, kWhite, true, false, false},
    {WindowId::Chiffres, "BC", "CALCULER :", kWhite, kWhite, false, false, true},
    {WindowId::Chiffres, "EF", "EFFET :", kWhite, kTinted, true, true, false},
    {WindowId::Chiffres, "ST", "SECRET :", kWhite, kWhite, true, false, false},
    {WindowId::Deajouer, "BC", "", kWhite, kWhite, false, false, true},
    {WindowId::Deajouer, "EF", "EFFET :", kWhite, kWhite, true, false, false},
    {WindowId::Deajouer, "ST", "SECRET (fin) :", kWhite, kWhite, true, false, false},
    // The dice window prints only some headings.
    {WindowId::Deajouer, "EF", "EFFET (suite) :", kWhite, kWhite, false, false, false},
};

QList<QAction*> trickItems(app::FenetreTour* w)
{
    QList<QAction*> items;
    for (const app::TrickInfo& row : *w->profile().tricks)
        items << w->item(QStringLiteral("TOURSTOUR%1").arg(row.number));
    return items;
}

// Leaves behind what a trick screen may leave: drawings, counters, shown pictures,
// a running timer, ticked items.
void dirty(app::FenetreTour* w)
{
    w->page->setBackColor(QColor(10, 20, 30));
    w->page->setForeColor(QColor(1, 2, 3));
    w->page->line(0, 0, 625, 429);
    w->page->setDrawWidth(6);
    w->page->setDrawStyle(5);
    for (QString* label : {&w->compteurdejeu, &w->compteur1, &w->compteur2, &w->compteur3, &w->compteur4,
                           &w->compteurtimer1, &w->compteurapplause})
        *label = QStringLiteral("5");
    w->imagepage->show();
    w->applause->show();
    w->boutonson1->show();
    w->RichTextBox1->show();
    w->Timer1->setInterval(3000);
    w->Timer1->setEnabled(true);
    for (QAction* item : trickItems(w))
        item->setChecked(true);
}

class PageReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(PageReset, ColoursHeadingCountersAndWhatItHides)
{
    const ResetCase& c = GetParam();
    testsupport::WindowHarness harness;
    app::FenetreTour* w = harness.open(c.window);
    dirty(w);
    harness.takeSounds(w->profile().clickSound);

    w->stylepage = c.style;
    w->titrepage = c.heading;
    w->preparerpage();

    const QImage shot = w->page->snapshot();
    EXPECT_TRUE(w->page->isVisible());
    EXPECT_EQ(shot.pixelColor(600, 400).rgb(), c.pageColour.rgb());
    EXPECT_EQ(shot.pixelColor(5, 420).rgb(), c.pageColour.rgb()) << "the old line is wiped";
    EXPECT_EQ(w->client->palette().color(QPalette::Window).rgb(), c.windowColour.rgb());
    EXPECT_EQ(testsupport::hasColour(shot, QRect(132, 9, 130, 26), kRed), c.headingShown);
    if (c.headingShown) {
        EXPECT_TRUE(testsupport::hasColour(shot, QRect(133, 10, 130, 26), kBlack)) << "the black shadow";
    }
    if (c.whiteBand) {
        EXPECT_EQ(shot.pixelColor(248, 12).rgb(), kWhite.rgb());
        EXPECT_EQ(shot.pixelColor(300, 12).rgb(), c.pageColour.rgb());
    }
    if (c.headingShown) {
        EXPECT_EQ(w->page->fontName(), "Times New Roman");
        EXPECT_EQ(w->page->fontSize(), 16);
        EXPECT_EQ(w->page->foreColor().rgb(), QColor(78, 118, 112).rgb());
        EXPECT_EQ(w->page->currentX(), 0);
        EXPECT_GT(w->page->currentY(), 20);
    }

    for (const QString& label : {w->compteurdejeu, w->compteur1, w->compteur2, w->compteur3, w->compteur4,
                                 w->compteurapplause})
        EXPECT_EQ(label, "0");
    EXPECT_EQ(w->compteurtimer1, c.window == WindowId::Deajouer ? "5" : "0");
    EXPECT_EQ(w->page->drawWidth(), 1);
    EXPECT_EQ(w->page->drawStyle(), 0);
    EXPECT_FALSE(w->imagepage->isVisible());
    EXPECT_FALSE(w->applause->isVisible());
    EXPECT_FALSE(w->boutonson1->isVisible());
    EXPECT_FALSE(w->RichTextBox1->isVisible());
    const bool stopsTimer = c.window == WindowId::Cartes || c.window == WindowId::Form2;
    EXPECT_EQ(w->Timer1->isEnabled(), !stopsTimer);
    if (c.window == WindowId::Cartes) {
        EXPECT_EQ(w->Timer1->interval(), 999);
    }
    EXPECT_EQ(harness.takeSounds(w->profile().clickSound), 1);
    for (QAction* item : trickItems(w))
        EXPECT_EQ(item->isChecked(), !c.untick) << item->objectName().toStdString();
    EXPECT_EQ(w->stylepage, c.style);
    EXPECT_EQ(w->titrepage, c.heading);
}

INSTANTIATE_TEST_SUITE_P(FourWindows, PageReset, ::testing::ValuesIn(kCases));

TEST(PageReset, SoundOffPlaysNothing)
{
    testsupport::WindowHarness harness;
    for (WindowId id : {WindowId::Form2, WindowId::Cartes, WindowId::Chiffres, WindowId::Deajouer}) {
        app::FenetreTour* w = harness.open(id);
        w->compteurson = QStringLiteral("1");
        w->stylepage = QStringLiteral("BC");
        w->titrepage = w->profile().trickHeading;
        w->preparerpage();
    }
    EXPECT_TRUE(harness.services.sounds->played.empty());
}

TEST(PageReset, UnknownStyleKeepsTheColours)
{
    testsupport::WindowHarness harness;
    app::FenetreTour* w = harness.open(WindowId::Form2);
    w->stylepage = QStringLiteral("NO");
    w->titrepage = QString();
    w->preparerpage();
    w->stylepage = QString();
    w->preparerpage();
    EXPECT_EQ(w->page->snapshot().pixelColor(300, 300).rgb(), kBlack.rgb());
}

TEST(PageReset, CardWindowPutsEveryCardBackHidden)
{
    testsupport::WindowHarness harness;
    auto* w = harness.open<cards::Cartes>(WindowId::Cartes);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->item("OPTIONSCALCULATRICE")->isVisible()) << "visible until the first reset";
    platform::ImageControl* ace = w->card("cardas");
    ace->setBitmap(279);
    ace->move(300, 200);
    ace->setEnabled(false);
    ace->show();
    w->cardback->show();
    w->card("card7s")->setBitmap(101);
    w->Imagebottom[9]->setBitmap(499);
    w->stylepage = QStringLiteral("NO");
    w->titrepage = QString();
    w->preparerpage();

    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 4; ++suit) {
            platform::ImageControl* card = w->card(rank, suit);
            EXPECT_EQ(card->bitmapNumber(), platform::imagecarte(rank, suit)) << card->objectName().toStdString();
            EXPECT_FALSE(card->isVisible());
            EXPECT_TRUE(card->isEnabled());
            EXPECT_EQ(card->size(), QSize(71, 96));
        }
    EXPECT_EQ(ace->pos(), QPoint(300, 200)) << "the reset moves no card";
    EXPECT_FALSE(w->card("card7s")->stretch());
    EXPECT_TRUE(w->card("card7c")->stretch());
    EXPECT_EQ(w->cardback->bitmapNumber(), 279);
    EXPECT_EQ(w->cardjok->bitmapNumber(), 269);
    EXPECT_FALSE(w->cardback->isVisible());
    EXPECT_EQ(w->boutonson1->bitmapNumber(), 120);
    EXPECT_EQ(w->Imagebottom[9]->bitmapNumber(), 130);
    EXPECT_FALSE(w->item("OPTIONSCALCULATRICE")->isVisible());
    w->stylepage = QStringLiteral("BC");
    w->preparerpage();
    EXPECT_EQ(w->boutonson1->bitmapNumber(), 118);
}

TEST(PageReset, MiscWindowEmptiesTheCourtCards)
{
    testsupport::WindowHarness harness;
    auto* w = harness.open<misc::Form2>(WindowId::Form2);
    ASSERT_NE(w, nullptr);
    for (const QString& name : misc::Form2::cardNames()) {
        w->card(name)->setStretch(true);
        w->card(name)->setBitmap(354);
        w->card(name)->show();
    }
    w->calendrier1->show();
    w->item("OPTIONSPRINTBIBLIO")->setVisible(true);
    w->page->setFontUnderline(true);
    w->stylepage = QStringLiteral("BC");
    w->titrepage = QString();
    w->preparerpage();
    for (const QString& name : misc::Form2::cardNames()) {
        EXPECT_TRUE(w->card(name)->picture().isNull()) << name.toStdString();
        EXPECT_FALSE(w->card(name)->isVisible());
        EXPECT_FALSE(w->card(name)->stretch());
    }
    EXPECT_FALSE(w->calendrier1->isVisible());
    EXPECT_FALSE(w->item("OPTIONSPRINTBIBLIO")->isVisible());
    EXPECT_FALSE(w->page->fontUnderline());
}

TEST(PageReset, NumberWindowShowsTheCalculatorOnTrickScreensOnly)
{
    testsupport::WindowHarness harness;
    auto* w = harness.open<numbers::Chiffres>(WindowId::Chiffres);
    ASSERT_NE(w, nullptr);
    for (QWidget* control : w->calculatorControls())
        EXPECT_FALSE(control->isVisible()) << "placed and hidden at load";
    EXPECT_EQ(w->Labnombre[7]->pos(), QPoint(175, 110));
    EXPECT_EQ(w->Laboperateur[4]->pos(), QPoint(315, 230));
    EXPECT_EQ(w->Labtour->text(), "     ?    ");

    w->Lecture->setText("12,5");
    w->Text1->setPlainText("notes");
    w->Labdivisible->setText("Divisible par 9");
    w->stylepage = QStringLiteral("BC");
    w->titrepage = QStringLiteral("CALCULER :");
    w->preparerpage();
    for (QWidget* control : w->calculatorControls())
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_EQ(w->Lecture->text(), "");
    EXPECT_EQ(w->Text1->toPlainText(), "");
    EXPECT_EQ(w->Labtour->text(), "?");
    EXPECT_TRUE(w->Labdivisible->isVisible());
    EXPECT_EQ(w->Labdivisible->text(), "Divisible par 9");
    EXPECT_FALSE(w->Labaffichercalculs[0]->isVisible());

    w->stylepage = QStringLiteral("ST");
    w->titrepage = QStringLiteral("SECRET :");
    w->preparerpage();
    for (QWidget* control : w->calculatorControls())
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_FALSE(w->Labdivisible->isVisible());
    EXPECT_EQ(w->imagepage->size(), QSize(73, 98));
}

TEST(PageReset, DiceWindowPutsTheDiceBackAndAllPointsToZero)
{
    testsupport::WindowHarness harness;
    auto* w = harness.open<dice::Deajouer>(WindowId::Deajouer);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->dice1->pos(), QPoint(97, 155));
    EXPECT_EQ(w->dice2->pos(), QPoint(253, 155));
    EXPECT_EQ(w->dice3->pos(), QPoint(410, 155));
    EXPECT_EQ(w->Image2->pos(), QPoint(287, 283));
    for (platform::Surface* die : {w->dice1, w->dice2, w->dice3}) {
        die->move(0, 0);
        die->setBackColor(Qt::white);
        die->setEnabled(true);
        die->show();
    }
    w->Image1->show();
    w->points.pointsde1 = 4;
    w->points.pointsde3 = 6;
    w->points.totalpoints = 10;
    w->stylepage = QStringLiteral("BC");
    w->titrepage = QString();
    w->preparerpage();
    EXPECT_EQ(w->dice1->pos(), QPoint(97, 155));
    EXPECT_EQ(w->dice3->snapshot().pixelColor(60, 60).rgb(), kBlack.rgb());
    for (QWidget* control : std::initializer_list<QWidget*>{w->dice1, w->dice2, w->dice3, w->Image1, w->Image2, w->Image3}) {
        EXPECT_FALSE(control->isVisible());
        EXPECT_FALSE(control->isEnabled());
    }
    EXPECT_EQ(w->points.pointsde1, 0);
    EXPECT_EQ(w->points.pointsde3, 0);
    EXPECT_EQ(w->points.totalpoints, 0);
}

} // namespace
