// The miscellaneous tricks built on numbers the spectator types or checks: N°49's sets and
// their forced last showing, N°44's placements, N°107's decimals of pi and N°76's square.
#include "miscwindow.h"
#include "misc/tours/tour44.h"
#include "misc/tours/tour49.h"
#include "misc/tours/tour76.h"
#include "misc/tours/tour107.h"
#include "platform/bitmaps.h"
#include "platform/qtdialogs.h"
#include "support/printlog.h"
#include "support/qtdialogdriver.h"
#include <QPushButton>
#include <QScreen>
#include <QDate>
#include <cmath>
#include <set>

namespace misctests {
namespace {

// Each test queues the draws and dialog answers it needs in services, starts a trick through its
// menu item, then reads the page. Queue first: the trick takes its draws and answers while
// demarrer runs.
class NumberTricks : public MiscWindowTest {
protected:
    void demarrer(int numero) { menu(QStringLiteral("TOURSTOUR%1").arg(numero)); }
    QImage vue() const { return fenetre->page->snapshot(); }
};

// The box around the pixels that differ between two views of the page.
QRect changed(const QImage& before, const QImage& after)
{
    // A default QRect is empty and uniting it with a pixel gives that pixel, so identical views
    // return an empty box. Both views must have the same size, because the loops take their bounds
    // from the first alone.
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

int sum(const misc::Ensemble49& set)
{
    // toInt gives 0 for text that is not a number, so a bad entry shows up as a wrong total.
    int total = 0;
    for (const char* n : set)
        total += QString::fromLatin1(n).toInt();
    return total;
}

// Pi's first decimals by a spigot that needs no big numbers, to hold the trick's table to.
QString piDigits(int count)
{
    // The spigot holds pi in a mixed base where every digit is 2, and needs about ten cells for
    // every three decimal digits: 240 digits take 802 cells.
    const int len = count * 10 / 3 + 2;
    std::vector<int> a(static_cast<size_t>(len), 2);
    QString digits;
    int nines = 0;
    int predigit = 0;
    // A digit is released only when a later round proves that no carry will reach it, hence one
    // round more than the digits wanted.
    for (int j = 0; j < count + 1; ++j) {
        int q = 0;
        // Each cell keeps its remainder and passes its quotient, times i, to the cell on its left.
        // The order must be right to left, since every cell needs the carry of the one after it.
        for (int i = len; i > 0; --i) {
            const int x = 10 * a[static_cast<size_t>(i - 1)] + q * i;
            a[static_cast<size_t>(i - 1)] = x % (2 * i - 1);
            q = x / (2 * i - 1);
        }
        // The divisor of the last step is 1, so q now holds the whole total. Its tens are the new
        // digit and its units stay for the next round: the first round comes to 30, giving 3 and
        // leaving 0.
        a[0] = q % 10;
        q /= 10;
        if (q == 9) {
            // A 9 cannot be released yet, because a later carry would turn it into 0; it is only
            // counted.
            ++nines;
        } else if (q == 10) {
            // A 10 carries into what was held back. With 3 waiting and two nines counted, 4, 0, 0
            // come out, and the 0 of the 10 becomes the waiting digit.
            digits += QChar('0' + predigit + 1);
            digits += QString(nines, QLatin1Char('0'));
            predigit = 0;
            nines = 0;
        } else {
            // In round 0 the waiting digit is only the initial 0; releasing it would make the
            // result start with 03 instead of 3.
            if (j > 0)
                digits += QChar('0' + predigit);
            predigit = q;
            digits += QString(nines, QLatin1Char('9'));
            nines = 0;
        }
    }
    return digits.left(count);
}

} // namespace

// --- N°49 -----------------------------------------------------------------------------

TEST(Trick49Sets, EveryTotalIsTheSecondNumberWithATwoInFrontAndTwoLessAtTheUnits)
{
    for (const misc::Ensemble49& set : misc::ensembles49()) {
        // The spectator's total hangs on the second number of the set alone, so it is the base of
        // the expected announcement.
        const QString second = QString::fromLatin1(set[1]);
        SCOPED_TRACE(second.toStdString());
        for (const char* n : set)
            EXPECT_EQ(QString::fromLatin1(n).size(), 4);
        // The rule the magician applies in his head: no carry, so a units digit of 2 to 9.
        ASSERT_GE(second.back().digitValue(), 2);
        // For a four-digit number this adds 20000 and takes 2 away, that is twice 9999: 3487
        // becomes 23487, then 23485.
        QString announced = QStringLiteral("2") + second;
        announced.back() = QChar('0' + second.back().digitValue() - 2);
        EXPECT_EQ(sum(set), announced.toInt());
    }
    EXPECT_EQ(sum(misc::ensembleForce49()), 21605);
}

TEST_F(NumberTricks, Trick49PrintsTheDrawnSetAndTheStripTheForcedOne)
{
    // The set printed beside the picture, from the line under the empty heading, at
    // column 2, and showing.
    auto expected = [this](const misc::Ensemble49& set) {
        std::vector<testsupport::LineOfText> lines;
        for (const char* n : set)
            lines.push_back({2, QString::fromLatin1(n)});
        return testsupport::linesAt(0, 36, QStringLiteral("Times New Roman"), 46, fenetre->page->fontBold(),
                                    QColor(78, 118, 112), lines);
    };
    auto shown = [this] {
        std::vector<testsupport::Printed> numbers;
        for (const testsupport::Printed& p : testsupport::printedOn(*fenetre->page)) {
            EXPECT_TRUE(testsupport::showsText(*fenetre->page, p));
            numbers.push_back(p);
        }
        return numbers;
    };

    // A draw of 26/83 picks index 26 of the table, counted from 0.
    services.random.push({26.0 / 83});   // set 27
    demarrer(49);
    EXPECT_EQ(shown(), expected(misc::ensembles49()[26]));
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(fenetre->imagepage->picture(), platform::bitmap(106).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(180, 49));
    // The strip must be showing before the click, or the forced set below would prove nothing
    // about it.
    ASSERT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());

    testsupport::clickCentre(fenetre->MASQUEAFFICHERTOUR);
    EXPECT_EQ(legende(), QStringLiteral("Tour N° 49 : Le savant calculateur"));
    EXPECT_EQ(shown(), expected(misc::ensembleForce49()));
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    // The strip serves once per start: it hides after the forced set, and the next start shows it
    // again.
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());
}

// Keeps the texts alone, for tests where position, font and colour do not matter.
QStringList texts(const misc::Ensemble49& set)
{
    QStringList numbers;
    for (const char* n : set)
        numbers << QString::fromLatin1(n);
    return numbers;
}

// The secret page sends the magician to the gold band along the top of the restart icon
// for the forced set. Every gold pixel of the icon lies on the strip, and a click on the
// band's lowest row, made through the window as a person makes it, brings the forced set;
// a click in the middle of the icon brings a set of the table.
TEST_F(NumberTricks, Trick49TheGoldBandOfTheRestartIconIsTheForcingStrip)
{
    auto shownNumbers = [this] {
        QStringList numbers;
        for (const testsupport::Printed& p : testsupport::printedOn(*fenetre->page))
            numbers << p.text;
        return numbers;
    };
    // The point is given in the icon's coordinates and the events go to the window itself, so Qt
    // chooses between strip and icon by what lies on top there. An event sent straight to a widget
    // would skip that choice.
    auto click = [this](QPoint onIcon) {
        const QPoint at = fenetre->AFFICHERTOUR->mapTo(fenetre, onIcon);
        QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, at);
    };

    services.random.push({26.0 / 83});   // set 27
    demarrer(49);
    const QImage icon = fenetre->AFFICHERTOUR->grab().toImage();
    // Moves the strip from its parent's coordinates to the icon's, so that it can be compared with
    // pixels of the grabbed icon. This relies on both having the same parent.
    const QRect strip = fenetre->MASQUEAFFICHERTOUR->geometry().translated(-fenetre->AFFICHERTOUR->pos());
    // A row of -1 means no gold pixel was found, which the assertion after the scan catches.
    QPoint lowest(-1, -1);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            // Gold is strong red and green with little blue: (220, 170, 40) counts, while white
            // fails on its blue.
            if (c.red() < 180 || c.green() < 130 || c.blue() > 100)
                continue;
            EXPECT_TRUE(strip.contains(x, y)) << "gold at " << x << "," << y;
            if (y > lowest.y())
                lowest = QPoint(x, y);
        }
    ASSERT_GE(lowest.y(), 0) << "the icon shows its gold band";
    // For an icon 100 pixels high the band must reach at least row 6.
    EXPECT_GT(lowest.y(), icon.height() / 20) << "a band a finger can find";

    click(lowest);
    EXPECT_EQ(shownNumbers(), texts(misc::ensembleForce49()));
    EXPECT_FALSE(fenetre->MASQUEAFFICHERTOUR->isVisible());

    // The start takes the first draw and the click on the icon takes the second, so the click must
    // bring index 3.
    services.random.push({26.0 / 83, 3.0 / 83});
    demarrer(49);
    ASSERT_TRUE(fenetre->MASQUEAFFICHERTOUR->isVisible());
    click(QPoint(icon.width() / 2, icon.height() / 2));
    EXPECT_EQ(shownNumbers(), texts(misc::ensembles49()[3]));
}

// --- N°44 -----------------------------------------------------------------------------

TEST(Trick44Placements, EachPlacementShowsTheNineNumbersOnce)
{
    // Sets drop duplicates, so among nine entries a repeated number leaves another one missing and
    // the comparison fails.
    const std::set<QString> nine = {"31975", "42086", "53197", "97531", "86420", "75319", "64208", "20864", "19753"};
    for (const misc::Placement44& placement : misc::placements44()) {
        std::set<QString> shown;
        for (const char* n : placement)
            shown.insert(QString::fromLatin1(n));
        EXPECT_EQ(shown, nine);
    }
}

TEST_F(NumberTricks, Trick44NumbersStandInsideTheirEllipses)
{
    for (int draw = 0; draw < 4; ++draw) {
        SCOPED_TRACE(draw + 1);
        // Draws of 0.125, 0.375, 0.625 and 0.875 fall in the middle of each quarter, far from the
        // limits where rounding could pick a neighbour.
        services.random.push({(draw + 0.5) / 4});
        demarrer(44);
        const QImage page = vue();
        int ink = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                // Only pure black counts as ink, so other colours on the page are ignored.
                if (page.pixelColor(x, y) != QColor(Qt::black))
                    continue;
                ++ink;
                // The half axes are 62 and 31. Around centre (142, 144) the point (204, 144) lies
                // just on the edge and passes, while (205, 144) fails; the next ellipse begins
                // only at x = 256.
                bool inside = false;
                for (int cy : {144, 226, 308})
                    for (int cx : {142, 318, 494})
                        inside = inside || std::pow((x - cx) / 62.0, 2) + std::pow((y - cy) / 31.0, 2) <= 1.0;
                ASSERT_TRUE(inside) << x << "," << y;
            }
        // More than 900 black pixels, 20 for each digit on average: without this an empty page
        // would pass the loop above.
        EXPECT_GT(ink, 9 * 5 * 20) << "nine numbers of five digits";
        // The middle ellipse holds the placement's fifth number: the same placement drawn
        // again looks the same, another one does not.
        services.random.push({(draw + 0.5) / 4, ((draw + 1) % 4 + 0.5) / 4});
        // Two draws are queued for two starts: this one repeats the placement, the next takes the
        // following one, and the fourth wraps round to the first.
        demarrer(44);
        EXPECT_EQ(vue(), page);
        demarrer(44);
        EXPECT_NE(vue(), page);
    }
}

// --- N°107 ----------------------------------------------------------------------------

TEST(Trick107Decimals, AreThoseOfPi)
{
    // piDigits counts the leading 3, so 240 digits leave 239 decimals once it is dropped.
    EXPECT_EQ(misc::pi107(), QStringLiteral("3,") + piDigits(240).mid(1));
    EXPECT_EQ(misc::decimale107(1), QLatin1Char('1'));
    EXPECT_EQ(misc::decimale107(19), QLatin1Char('4'));
    EXPECT_EQ(misc::decimale107(20), QLatin1Char('6'));
    EXPECT_EQ(misc::decimale107(239), QLatin1Char('6'));
    // The first row holds 19 decimals and the others 20, so decimal 20 opens row 2 and decimal 239
    // closes row 12: 19 + 11 x 20.
    EXPECT_EQ(misc::rangee107(19), 1);
    EXPECT_EQ(misc::rangee107(20), 2);
    EXPECT_EQ(misc::rangee107(239), 12);
}

TEST_F(NumberTricks, Trick107AnnouncesAndMarksTheDecimalAtEveryPosition)
{
    const QString prompt = QStringLiteral("Entrez une décimale\nde 1 à 239 du nombre pi. ");
    // A surface set to Courier New 18 with the page's boldness, used only to measure where a digit
    // should stand.
    platform::Surface scratch;
    scratch.setFontName(QStringLiteral("Courier New"));
    scratch.setFontSize(18);
    scratch.setFontBold(fenetre->page->fontBold());
    const QFontMetrics courier(scratch.drawingFont());
    // Index 0 is the 3 before the comma, so decimal k stands at index k.
    const QString pi = piDigits(240);
    for (int k = 1; k <= 239; ++k) {
        SCOPED_TRACE(k);
        services.dialogs.clear();
        QImage before;
        // The view is taken while the question is being answered: the digits are drawn but none is
        // marked yet.
        services.dialogs.answerInputBox(QString::number(k), [&] { before = vue(); });
        services.dialogs.answerMsgBox(platform::AnswerOk);
        demarrer(107);
        const auto& calls = services.dialogs.calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].prompt, prompt);
        EXPECT_EQ(calls[0].title, QStringLiteral("Question "));
        EXPECT_EQ(calls[0].defaultText, QStringLiteral("1"));
        EXPECT_EQ(calls[1].prompt, QStringLiteral("Le chiffre correspondant à votre décimale est : %1 ")
                                       .arg(pi.at(k)));
        EXPECT_EQ(calls[1].style, 64);
        EXPECT_EQ(calls[1].title, QStringLiteral("Réponse"));
        // Pixels are compared only at the first and last decimals, on both sides of the first
        // row's end, and once in the middle of the table.
        if (k == 1 || k == 19 || k == 20 || k == 128 || k == 239) {
            // Only the digit's own cell changes, and it turns black.
            const int row = misc::rangee107(k);
            // The number of blanks that leads to the digit. Decimals start at place 2 in the first
            // row and at place 1 in the others: 19 gives 20, 20 gives 1, 239 gives 20.
            const int place = k < 20 ? k + 1 : 1 + (k - 20) % 20;
            // Column 5 of the page, then the blanks as the font lays them out.
            const qreal left = courier.averageCharWidth() * 4 + QFontMetricsF(scratch.drawingFont()).horizontalAdvance(QString(place, QLatin1Char(' ')));
            // Rows are 25 pixels apart, so row 12 starts at 319. The cell has one spare pixel on
            // the left and two on the right for rounding.
            const QRect cell(int(left) - 1, 44 + 25 * (row - 1), courier.horizontalAdvance(QLatin1Char('0')) + 3,
                             courier.height());
            const QImage after = vue();
            const QRect box = changed(before, after);
            EXPECT_TRUE(cell.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
            EXPECT_FALSE(box.isEmpty());
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (before.pixel(x, y) != after.pixel(x, y)) {
                        ASSERT_EQ(after.pixelColor(x, y), QColor(Qt::black));
                    }
        }
    }
}

TEST_F(NumberTricks, Trick107AnswersWhatItCannotUse)
{
    const QString prompt = QStringLiteral("Entrez une décimale\nde 1 à 239 du nombre pi. ");
    const QString again = QStringLiteral("Veuillez recommencer car vous n'avez pas rentré un nombre de 1 à 239.");
    const std::pair<const char*, QString> cases[] = {
        {"0", prompt}, {"240", prompt}, {"2,5", prompt}, {"-3", prompt}, {"", prompt}, {"1e400", again},
        {"douze", again}, {"12a", again}, {"7", QStringLiteral("Le chiffre correspondant à votre décimale est : 6 ")},
    };
    // The last dialog tells the outcome: numbers outside the range, fractions and an empty answer
    // end on the question itself, whereas words and a number too large for a double bring the
    // message to start again.
    for (const auto& [answer, message] : cases) {
        SCOPED_TRACE(answer);
        services.dialogs.clear();
        QImage before;
        services.dialogs.answerInputBox(QString::fromUtf8(answer), [&] { before = vue(); });
        services.dialogs.answerMsgBox(platform::AnswerOk);
        demarrer(107);
        EXPECT_EQ(services.dialogs.lastCall().prompt, message);
        if (message != QStringLiteral("Le chiffre correspondant à votre décimale est : 6 ")) {
            EXPECT_EQ(vue(), before) << "every digit stays red";
        }
    }
}

// The question box stands 8000 twips (533 pixels) from the screen's left edge, at its top,
// where the spectator answering it still sees every digit: shown by the program's own
// dialogs, as a person sees them.
TEST_F(NumberTricks, Trick107AsksBesideTheDigits)
{
    platform::QtDialogs qtDialogs;
    platform::Dialogs* doubles = platform::services().dialogs;
    // The real dialogs replace the test doubles until the trick ends. The pointer must be put back
    // before qtDialogs goes out of scope, so no ASSERT, which would return early, stands in
    // between.
    platform::services().dialogs = &qtDialogs;
    QRect question, chiffres;
    // The handler is set before the start, because a modal dialog holds up the code that opened
    // it. The handler for the answer's dialog is set inside it, before the click on OK that leads
    // there.
    testsupport::whenDialogShows([&](QWidget* boite) {
        // Frame included and in screen coordinates; the red pixels are mapped to the screen too,
        // so the two rectangles can be compared.
        question = boite->frameGeometry();
        const QImage montre = fenetre->page->grab().toImage();
        for (int y = 0; y < montre.height(); ++y)
            for (int x = 0; x < montre.width(); ++x)
                if (montre.pixelColor(x, y) == QColor(255, 0, 0))
                    chiffres |= QRect(fenetre->page->mapToGlobal(QPoint(x, y)), QSize(1, 1));
        testsupport::whenDialogShows([](QWidget* reponse) {
            QTest::mouseClick(testsupport::buttonCaptioned(reponse, QStringLiteral("OK")), Qt::LeftButton);
        });
        QTest::mouseClick(testsupport::buttonCaptioned(boite, QStringLiteral("OK")), Qt::LeftButton);
    });
    demarrer(107);
    platform::services().dialogs = doubles;
    EXPECT_EQ(question.topLeft(), QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(533, 0));
    // An empty rectangle intersects nothing, so without any red pixel the next check would pass
    // for no reason.
    ASSERT_FALSE(chiffres.isEmpty());
    EXPECT_FALSE(question.intersects(chiffres)) << "box " << question.x() << "," << question.y() << " "
                                                << question.width() << "x" << question.height();
}

// --- N°76 -----------------------------------------------------------------------------

TEST(Trick76Square, EveryLineAddsUpToTheTotalForEveryDate)
{
    for (QDate date(1900, 1, 1); date <= QDate(2030, 12, 31); date = date.addDays(1)) {
        const auto birth = misc::lireNaissance76(date.toString(QStringLiteral("dd/MM/yyyy")));
        ASSERT_TRUE(birth.has_value()) << date.toString().toStdString();
        const std::array<int, 9> c = misc::carre76(*birth);
        const int t = misc::total76(*birth);
        // The nine cells run row by row: three rows, three columns, then the two diagonals.
        const int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
        for (const auto& l : lines)
            ASSERT_EQ(c[l[0]] + c[l[1]] + c[l[2]], t);
        // The year sits in the top middle. As the centre of such a square is a third of its total,
        // 22/07/1960 has 1945 in the centre and 1930 below, and the column makes 5835.
        ASSERT_EQ(c[1], date.year());
    }
}

TEST(Trick76Square, ReadsTheDateByPositionAndRefusesWhatIsNotADate)
{
    struct Case {
        const char* answer;
        int day, month, year;   // 0: refused
    };
    // Day, month and year must stand at fixed places, so 1/2/1960 is refused although the day
    // exists. 29/02 passes in 2000, a leap year, and fails in 1900, which is not one.
    const Case cases[] = {
        {"22/07/1960", 22, 7, 1960}, {"22-07-1960", 22, 7, 1960}, {"29/02/2000", 29, 2, 2000},
        {"1/2/1960", 0, 0, 0},       {"", 0, 0, 0},               {"31/02/1990", 0, 0, 0},
        {"45/13/0000", 0, 0, 0},     {"ab/cd/efgh", 0, 0, 0},     {"22/07/19", 0, 0, 0},
        {"29/02/1900", 0, 0, 0},     {"00/01/1980", 0, 0, 0},
        // Blanks and line ends around the date, as typed or pasted: the year stays whole.
        {"22/07/1960 ", 22, 7, 1960}, {" 22/07/1960", 22, 7, 1960}, {"22/07/1960\n", 22, 7, 1960},
        {"22/07/1960\r\n", 22, 7, 1960}, {"\t22/07/1960\t", 22, 7, 1960},
        // A year of more than four digits is no year of a birth date, nor its last four.
        {"22/07/19600", 0, 0, 0},    {"22/07/119600 ", 0, 0, 0},  {"01/01/12024", 0, 0, 0},
        {"22/07/1960 1", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto birth = misc::lireNaissance76(QString::fromUtf8(c.answer));
        ASSERT_EQ(birth.has_value(), c.day != 0);
        if (birth) {
            EXPECT_EQ(birth->jour, c.day);
            EXPECT_EQ(birth->mois, c.month);
            EXPECT_EQ(birth->annee, c.year);
        }
    }
}

TEST_F(NumberTricks, Trick76FillsTheSquareOrSaysTheDateIsWrong)
{
    // One pixel of exactly this green is enough; the rectangle's last row and column are included.
    auto green = [](const QImage& page, const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (page.pixelColor(x, y) == QColor(20, 255, 50))
                    return true;
        return false;
    };
    services.dialogs.answerInputBox(QStringLiteral("22/07/1960"));
    demarrer(76);
    // A single call means the question alone: an accepted date brings no message box.
    EXPECT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt,
              QStringLiteral("Entrez votre date de naissance compléte\nsous la forme 00/00/0000. Exemple : 22/07/1960"));
    const QImage square = vue();
    // The total stands at both ends of every row, column and diagonal.
    for (int x : {67, 167, 267, 367, 467})
        for (int y : {10, 380})
            EXPECT_TRUE(green(square, QRect(x, y, 60, 20))) << x << "," << y;
    // The left and right ends of the three rows. With the ten places along the top and bottom they
    // make sixteen, two for each of the eight lines.
    for (int x : {67, 467})
        for (int y : {110, 210, 310})
            EXPECT_TRUE(green(square, QRect(x, y, 60, 20))) << x << "," << y;
    EXPECT_EQ(square.pixelColor(150, 200), QColor(Qt::black));   // the grid

    // A trailing blank or a pasted line end leaves the square of 22/07/1960: the year 1960
    // in the top middle and the total 3 x (1960 - 22 + 7).
    for (const char* padded : {"22/07/1960 ", "22/07/1960\n"}) {
        SCOPED_TRACE(padded);
        services.dialogs.clear();
        services.dialogs.answerInputBox(QString::fromUtf8(padded));
        demarrer(76);
        EXPECT_EQ(services.dialogs.calls().size(), 1u) << "no refusal";
        QStringList texts;
        for (const testsupport::Printed& p : testsupport::printedOn(*fenetre->page))
            texts << p.text;
        EXPECT_EQ(texts.count(QStringLiteral("1960")), 1) << texts.join(QLatin1Char('|')).toStdString();
        // Sixteen again, this time from the printed texts; the comparison includes the blank in
        // front of the number.
        EXPECT_EQ(texts.count(QStringLiteral(" 5835")), 16) << texts.join(QLatin1Char('|')).toStdString();
    }

    // The last case checks that dropping a line end does not let a five-digit year through.
    for (const char* wrong : {"31/02/1990", "", "1/2/1960", "22/07/19600", "22/07/19600\n"}) {
        SCOPED_TRACE(wrong);
        services.dialogs.clear();
        services.dialogs.answerInputBox(QString::fromUtf8(wrong));
        services.dialogs.answerMsgBox(platform::AnswerOk);
        demarrer(76);
        EXPECT_EQ(services.dialogs.lastCall().prompt,
                  QStringLiteral("La date de naissance que vous avez saisie n'est pas correcte."));
        EXPECT_EQ(services.dialogs.lastCall().style, 64);
        EXPECT_FALSE(green(vue(), vue().rect())) << "the grid stays empty";
        // The grid line must still be there, so a page left wholly blank does not pass as an empty
        // square.
        EXPECT_EQ(vue().pixelColor(150, 200), QColor(Qt::black));
    }
}

} // namespace misctests
