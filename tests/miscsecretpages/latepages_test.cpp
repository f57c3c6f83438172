// Secret pages 4 to 10 of the miscellaneous tricks: their caption, heading, shape and
// pictures, the lines that must stand exactly as they are, and the methods they teach,
// worked through against the tricks' data or a real calendar.
#include "secretpages.h"
#include "app/pages/pageplace.h"
#include "misc/tours/tour105.h"
#include "misc/barreonglets.h"
#include "misc/tours/tour110.h"
#include "misc/tours/tour49.h"
#include "misc/tours/tour94.h"
#include "platform/bitmaps.h"
#include "support/pagelayout.h"
#include "support/pageshape.h"
#include <QDate>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <map>
#include <set>

using namespace app::pages;
using testsupport::textLinesOf;

namespace {

const ExpectedSecretPage kLatePages[] = {
    {6, 4, "Tour N° 6 : Miracle avec des cartes ESP (secret, page 4/4)", "SECRET (fin) :", "ST", "2 B 6 B 1", {{287, 40, 315}}},
    {8, 4, "Tour N° 8 : De 1 à 12 (secret, page 4/4)", "SECRET (fin) :", "ST", "6", {{290, 120, 180}}},
    {9, 4, "Tour N° 9 : Tic tac toe (secret, page 4/5)", "SECRET (suite) :", "ST", "14", {}},
    {9, 5, "Tour N° 9 : Tic tac toe (secret, page 5/5)", "SECRET (fin) :", "ST", "16", {}},
    {14, 4, "Tour N° 14 : Les couleurs divinatoires (secret, page 4/4)", "SECRET (fin) :", "ST", "3 B B F 1 F 2 B 5", {}},
    {37, 4, "Tour N° 37 : Le millionnaire (secret, page 4/4)", "SECRET (fin) :", "ST", "F F F", {}},
    {40, 4, "Tour N° 40 : Réincarnation psychique (secret, page 4/5)", "SECRET (suite) :", "ST", "9 B", {}},
    {40, 5, "Tour N° 40 : Réincarnation psychique (secret, page 5/5)", "SECRET (fin) :", "ST", "F", {{327, 85, 75}}},
    {42, 4, "Tour N° 42 : Le voleur de bouteilles (secret, page 4/4)", "SECRET (fin) :", "ST", "F B B B 3 B B B F 2", {}},
    {49, 4, "Tour N° 49 : Le savant calculateur (secret, page 4/4)", "SECRET (fin) :", "ST", "4 B 3 B 5", {}},
    {54, 4, "Tour N° 54 : Le jeu de Nim (secret, page 4/4)", "SECRET (fin) :", "ST", "F B 9 B", {}},
    {56, 4, "Tour N° 56 : Loterie (secret, page 4/7)", "SECRET (suite) :", "ST", "2 B 9 B 2", {}},
    {56, 5, "Tour N° 56 : Loterie (secret, page 5/7)", "SECRET (suite) :", "ST", "8 B 5", {}},
    {56, 6, "Tour N° 56 : Loterie (secret, page 6/7)", "SECRET (suite) :", "ST", "16", {}},
    {56, 7, "Tour N° 56 : Loterie (secret, page 7/7)", "SECRET (fin) :", "ST", "B 3", {}},
    {62, 4, "Tour N° 62 : Astro-coïncidence (secret, page 4/4)", "SECRET (fin) :", "ST", "4 B 3 B 2 B 2", {}},
    {63, 4, "Tour N° 63 : Les dates du calendrier (secret, page 4/4)", "SECRET (fin) :", "ST", "F 1 B F 1 B F 1 B 1 B 1 B 1 B 1", {}},
    {64, 4, "Tour N° 64 : Preditest (secret, page 4/4)", "SECRET (fin) :", "ST", "", {{400, 100, 100}}},
    {94, 4, "Tour N° 94 : Le crime presque parfait (secret, page 4/7)", "SECRET (suite) :", "ST", "3 B 1 B 4 B 4", {}},
    {94, 5, "Tour N° 94 : Le crime presque parfait (secret, page 5/7)", "SECRET (suite) :", "ST", "16", {}},
    {94, 6, "Tour N° 94 : Le crime presque parfait (secret, page 6/7)", "SECRET (suite) :", "ST", "10 B 3 B 1", {}},
    {94, 7, "Tour N° 94 : Le crime presque parfait (secret, page 7/7)", "SECRET (fin) :", "ST", "1 B 8 B B 3", {}},
    {105, 4, "Tour N° 105 : Magic-tél (secret, page 4/6)", "SECRET (suite) :", "ST", "14", {}},
    {105, 5, "Tour N° 105 : Magic-tél (secret, page 5/6)", "SECRET (suite) :", "ST", "12", {}},
    {105, 6, "Tour N° 105 : Magic-tél (secret, page 6/6)", "SECRET (fin) :", "ST", "3 B 5", {}},
    {107, 4, "Tour N° 107 : Une mémoire extraordinaire (secret, page 4/6)", "SECRET (suite) :", "ST", "4 B 1 B 4", {}},
    {107, 5, "Tour N° 107 : Une mémoire extraordinaire (secret, page 5/6)", "SECRET (suite) :", "ST",
     "2 B F F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1", {{464, 269, 320}}},
    {107, 6, "Tour N° 107 : Une mémoire extraordinaire (secret, page 6/6)", "SECRET (fin) :", "ST", "B 1 B", {{463, 100, 100}}},
    {108, 4, "Tour N° 108 : Ordibrivane (secret, page 4/6)", "SECRET (suite) :", "ST", "6 B 1 F", {{103, 144, 240}}},
    {108, 5, "Tour N° 108 : Ordibrivane (secret, page 5/6)", "SECRET (suite) :", "ST", "B 1", {{467, 50, 100}}},
    {108, 6, "Tour N° 108 : Ordibrivane (secret, page 6/6)", "SECRET (fin) :", "ST", "B 1", {{469, 50, 100}}},
    {110, 4, "Tour N° 110 : L'esprit des symboles (secret, page 4/5)", "SECRET (suite) :", "ST", "3 B 1 F", {}},
    {110, 5, "Tour N° 110 : L'esprit des symboles (secret, page 5/5)", "SECRET (fin) :", "ST", "F F F", {}},
    {112, 4, "Tour N° 112 : Le test des 3 couleurs (secret, page 4/5)", "SECRET (suite) :", "ST", "4 B 3 B 4", {}},
    {112, 5, "Tour N° 112 : Le test des 3 couleurs (secret, page 5/5)", "SECRET (fin) :", "ST", "5 B B 2 B 1", {}},
    {114, 4, "Tour N° 114 : Le choix coloré (secret, page 4/4)", "SECRET (fin) :", "ST", "13", {}},
    {127, 4, "Tour N° 127 : Le carré magique (secret, page 4/4)", "SECRET (fin) :", "ST", "3 B 3 B", {{498, 266, 247}}},
    {130, 4, "Tour N° 130 : La mémoire du calendrier (secret, page 4/10)", "SECRET (suite) :", "ST", "2 B 13", {}},
    {130, 5, "Tour N° 130 : La mémoire du calendrier (secret, page 5/10)", "SECRET (suite) :", "ST", "5 F B B B 1 F 5", {}},
    {130, 6, "Tour N° 130 : La mémoire du calendrier (secret, page 6/10)", "SECRET (suite) :", "ST",
     "F 1 F 5 F B B 1 F 3 B B F 2", {}},
    {130, 7, "Tour N° 130 : La mémoire du calendrier (secret, page 7/10)", "SECRET (suite) :", "ST", "4 B 3 B 5", {}},
    {130, 8, "Tour N° 130 : La mémoire du calendrier (secret, page 8/10)", "SECRET (suite) :", "ST", "1 B 4 B 4 B 3", {}},
    {130, 9, "Tour N° 130 : La mémoire du calendrier (secret, page 9/10)", "SECRET (suite) :", "ST", "2 B 5 B 1", {}},
    {130, 10, "Tour N° 130 : La mémoire du calendrier (secret, page 10/10)", "SECRET (fin) :", "ST", "9 B", {}},
};

const QuotedData kQuoted[] = {
    {6, 4, {"   CARRE : enfoncez la touche C", "   CERCLE : enfoncez la touche R", "   TRIANGLE : enfoncez la touche T",
            "   ONDES : enfoncez la touche O", "   CROIX : enfoncez la touche P", "   ETOILE : enfoncez la touche E"}},
    {42, 4, {"           6       3", "                    ", "           3       6"}},
    {54, 4, {"          1", "     1    0", "     1    1", "1    0    0", "1    0    1", "1    1    0", "1    1    1",
             "4    4    4", "0    0    0"}},
    {63, 4, {"Décembre 1998", "Di  Lu  Ma  Me  Je  Ve  Sa", "         1   2   3   4   5", " 6   7   8   9  10  11  12",
             "13  14  15  16  17  18  19", "20  21  22  23  24  25  26", "27  28  29  30  31"}},
    {94, 4, {"   Depuis combien de temps connaissez-vous l'accusé ?", "   Qui vous a parlé de lui ?",
             "   Quand l'avez-vous rencontré pour la première fois ?", "   L'accusé possède-t-il un animal ?"}},
    {94, 7, {"      Réponses aux quatre questions et leurs valeurs "}},
    {94, 7, {"Depuis combien de temps connaissez-vous l'accusé ?", "Réponse exacte, valeur = 1 (enveloppe CAMBRIOLAGE)",
             "Qui vous a parlé de lui ?", "Réponse exacte, valeur = 2 (enveloppe MEURTRE)",
             "Quand l'avez-vous rencontré pour la première fois ?",
             "Réponse exacte, valeur = 4 (enveloppe ATTAQUE DE BANQUE)", "L'accusé possède-t-il un animal ?",
             "Réponse exacte, valeur = 8 (enveloppe KIDNAPPING)"}},
    {108, 4, {"      Explications :"}},
    {108, 5, {"Distributions de jetons proposées par l'ordinateur : "}},
    {108, 6, {"Distributions de jetons proposées par l'ordinateur : "}},
    {130, 4, {"Pour résumer : "}},
    {130, 5, {"CODE DES MOIS", "       Mois                  Valeur  ", "Avril - Juillet                0",
              "Janvier - Octobre              1", "Mai                            2", "Août                           3"}},
    {130, 6, {"CODE DES MOIS (suite)", "Février - Mars - Novembre      4", "Juin                           5",
              "Septembre - Décembre           6", "Attention, pour les années bissextiles, ",
              "    Janvier = 0 et Février = 3. ", "CODE DES JOURS", "Dimanche = 1. Lundi = 2. Mardi = 3.",
              "    Mercredi = 4. Jeudi  = 5.", "    Vendredi = 6. Samedi = 0."}},
};

QStringList linesOf(int trick, int k) { return textLinesOf(secretPage(trick, k)); }
QString textOf(int trick, int k) { return linesOf(trick, k).join(QLatin1Char(' ')); }

} // namespace

TEST(MiscLateSecretPages, EveryPageFromTheFourthOnIsWritten)
{
    std::set<std::pair<int, int>> expected;
    for (const ExpectedSecretPage& page : kLatePages)
        expected.insert({page.trick, page.k});
    std::set<std::pair<int, int>> counted;
    for (const TrickPages* trick : miscTricks())
        for (int k = 4; k <= trick->secretPages; ++k)
            counted.insert({trick->trick, k});
    EXPECT_EQ(counted, expected);
    for (const auto& [trick, k] : expected)
        EXPECT_NO_THROW(secretPage(trick, k)) << "N°" << trick << " page " << k;
}

TEST(MiscLateSecretPages, PagesHaveTheirCaptionHeadingShapeAndPictures)
{
    for (const ExpectedSecretPage& expected : kLatePages)
        expectSecretPageAsDescribed(expected);
}

TEST(MiscLateSecretPages, DataLinesStandAsTheTrickPrintsThem)
{
    for (const QuotedData& quoted : kQuoted)
        expectQuotedData(quoted);
}

// N°130, method B (pages 5 to 8): the month code, its leap-year values, the day code and
// the correction for the years 2000 give the weekday of every date from 1900 to 2059, as a
// magician reckons it: (X + X / 4) less the sevens, plus the month, plus the day, plus 6 in
// the 2000s, less the sevens.
TEST(MiscLateSecretPages, Trick130MethodBGivesTheWeekdayOfEveryDate)
{
    std::map<int, int> month = monthCodesIn(linesOf(130, 5) + linesOf(130, 6));
    ASSERT_EQ(month.size(), 12u);
    ASSERT_FALSE(month.count(0));
    const QString leap = textOf(130, 6);
    const auto leapCodes = QRegularExpression(QStringLiteral("Janvier = (\\d) et Février = (\\d)")).match(leap);
    ASSERT_TRUE(leapCodes.hasMatch());
    const int leapJanuary = leapCodes.captured(1).toInt();
    const int leapFebruary = leapCodes.captured(2).toInt();
    const auto century = QRegularExpression(QStringLiteral("années 2000, ajoutez encore (\\d)")).match(leap);
    ASSERT_TRUE(century.hasMatch());
    std::map<int, int> dayOfCode = dayCodesIn(linesOf(130, 6));
    ASSERT_EQ(dayOfCode.size(), 7u);

    for (QDate date(1900, 1, 1); date <= QDate(2059, 12, 31); date = date.addDays(1)) {
        const int x = date.year() % 100;
        int code = month[date.month()];
        if (QDate::isLeapYear(date.year()) && date.month() == 1)
            code = leapJanuary;
        if (QDate::isLeapYear(date.year()) && date.month() == 2)
            code = leapFebruary;
        int value = (x + x / 4) % 7 + code + date.day();
        if (date.year() >= 2000)
            value += century.captured(1).toInt();
        ASSERT_EQ(dayOfCode[value % 7], date.dayOfWeek()) << date.toString(Qt::ISODate).toStdString();
    }

    // The worked example of pages 7 and 8, and the second case of page 8.
    const QString example = textOf(130, 7);
    for (const char* step : {"86 divisé par 4 donne 21", "21 + 86 = 107", "le reste est 2", "2 + 0 = 2", "2 + 1 = 3"})
        EXPECT_TRUE(example.contains(QString::fromUtf8(step))) << step;
    EXPECT_EQ(86 / 4, 21);
    EXPECT_EQ((86 + 86 / 4) % 7 + month[4] + 1, 3);
    EXPECT_EQ(dayOfCode[3], QDate(1986, 4, 1).dayOfWeek());
    const QString cases = textOf(130, 8);
    EXPECT_TRUE(cases.contains(QStringLiteral("MARDI = 3")));
    EXPECT_TRUE(cases.contains(QStringLiteral("99 + 24 = 123, reste 4 ; 4 + 6 + 31 = 41, reste 6 : vendredi.")));
    EXPECT_EQ(QDate(1999, 12, 31).dayOfWeek(), dayOfCode[(123 % 7 + month[12] + 31) % 7]);
}

// N°130, page 4: the summary of method A, with the two examples it names, and the total
// that falls below zero for the first days of June or September of the years 2000 to 2003.
TEST(MiscLateSecretPages, Trick130SummaryOfMethodAHoldsEvenBelowZero)
{
    const QString summary = textOf(130, 4);
    EXPECT_TRUE(summary.contains(QStringLiteral("5 est JEUDI : le 31 mars 1955")));
    EXPECT_EQ(QDate(1955, 3, 31).dayOfWeek(), Qt::Thursday);
    EXPECT_EQ((55 + 52 / 4 + 31 + 6 - 2) % 7, 5);
    EXPECT_TRUE(summary.contains(QStringLiteral("ajoutez 7 avant de lire le code")));
    EXPECT_TRUE(summary.contains(QStringLiteral("1 + 0 + 1 + 0 - 3")));
    EXPECT_EQ(1 + 0 + 1 + 0 - 3 + 7, 6);
    EXPECT_EQ(QDate(2001, 6, 1).dayOfWeek(), Qt::Friday);   // 6 is Vendredi in the day code
    // Method A's month code of page 1 (June 0): the smallest total a date can give.
    int lowest = 0;
    for (int year = 1900; year <= 2059; ++year) {
        const int x = year % 100;
        lowest = std::min(lowest, x + x / 4 + 1 + 0 - (year < 2000 ? 2 : 3));
    }
    EXPECT_LT(lowest, 0) << "the summary must say what to do below zero";
}

// N°54: the seven rows of the starting position in base 2 add up, column by column, to
// 4, 4 and 4, all even: the position is in the kernel.
TEST(MiscLateSecretPages, Trick54BaseTwoColumnsOfTheStartAddUp)
{
    const QStringList lines = linesOf(54, 4);
    ASSERT_EQ(lines.size(), 9);
    std::array<int, 3> sums{};
    for (int marbles = 1; marbles <= 7; ++marbles) {
        const QString digits = QString(lines[marbles - 1]).remove(QLatin1Char(' '));
        EXPECT_EQ(digits, QString::number(marbles, 2));
        for (int bit = 0; bit < 3; ++bit)
            sums[2 - bit] += (marbles >> bit) & 1;
    }
    EXPECT_EQ(lines[7], QStringLiteral("%1    %2    %3").arg(sums[0]).arg(sums[1]).arg(sums[2]));
    EXPECT_EQ(lines[8], QStringLiteral("%1    %2    %3").arg(sums[0] % 2).arg(sums[1] % 2).arg(sums[2] % 2));
}

// N°49: the numbers the last restart brings and their total, as the trick holds them.
TEST(MiscLateSecretPages, Trick49LastSetTotalIsTheOneAnnounced)
{
    int total = 0;
    QStringList numbers;
    for (const char* number : misc::ensembleForce49()) {
        total += QString::fromLatin1(number).toInt();
        numbers << QString::fromLatin1(number);
    }
    const QString page = textOf(49, 4);
    EXPECT_TRUE(page.contains(numbers.join(QStringLiteral(" + ")) + QStringLiteral(" = %1.").arg(total)));
    EXPECT_TRUE(page.contains(numbers.mid(0, 4).join(QStringLiteral(", ")) + QStringLiteral(" et ") + numbers[4]));
    EXPECT_TRUE(page.contains(QStringLiteral("annoncez aussitôt %1.").arg(total)));
}

// N°9: the sample game of pages 4 and 5, played on the grid, never lets either side line
// up three signs and ends on the prediction drawn on secret page 1 (circles in cells 1, 3,
// 4 and 8), with the key row circle - cross - circle in cells 1, 2 and 3.
TEST(MiscLateSecretPages, Trick9SampleGameEndsOnThePrediction)
{
    // The prediction: each circle of page 1 sits in the cell whose centre it shares.
    std::set<int> predictedCircles;
    for (const PageItem& item : secretPage(9, 1).items)
        if (const auto* circle = std::get_if<DrawCircle>(&item))
            predictedCircles.insert((circle->cy - 120) / 40 * 3 + (circle->cx - 30) / 40 + 1);
    ASSERT_EQ(predictedCircles, (std::set<int>{1, 3, 4, 8}));

    const QString game = textOf(9, 4) + QLatin1Char(' ') + textOf(9, 5);
    // Cross, circle, cross ...: the moves in the order the pages tell them.
    const std::vector<std::pair<char, int>> moves = {{'X', 5}, {'O', 1}, {'X', 2}, {'O', 8}, {'X', 9},
                                                     {'O', 4}, {'X', 7}, {'O', 3}, {'X', 6}};
    for (const char* told : {"croix ouvre en 5", "rond dans le coin 1", "croix va en 2", "bloque en 8",
                             "croix en 9", "joue en 4", "bloquez en 7", "bloque en 3", "prend la case 6"})
        EXPECT_TRUE(game.contains(QString::fromUtf8(told))) << told;
    std::array<char, 10> grid{};
    const int lines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};
    for (const auto& [sign, cell] : moves) {
        ASSERT_EQ(grid[cell], 0) << cell;
        grid[cell] = sign;
        for (const auto& l : lines)
            EXPECT_FALSE(grid[l[0]] && grid[l[0]] == grid[l[1]] && grid[l[1]] == grid[l[2]]) << cell;
    }
    std::set<int> circles;
    for (int cell = 1; cell <= 9; ++cell)
        if (grid[cell] == 'O')
            circles.insert(cell);
    EXPECT_EQ(circles, predictedCircles);
    EXPECT_TRUE(grid[1] == 'O' && grid[2] == 'X' && grid[3] == 'O');
    EXPECT_TRUE(game.contains(QStringLiteral("cases 1, 2 et 3")));
}

// N°63: the month of the example is December 1998, laid out as the calendar has it, and
// the five rings stand each round one of the dates the spectator circles: 5, 7, 13, 22, 31.
TEST(MiscLateSecretPages, Trick63ExampleMonthAndItsRings)
{
    const QStringList lines = linesOf(63, 4);
    ASSERT_EQ(lines.first(), QStringLiteral("Décembre 1998"));
    const QDate first(1998, 12, 1);
    // Weeks from Sunday: each day d stands in column (d + offset) % 7 of its week's line.
    const int offset = first.dayOfWeek() % 7;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const int week = (day - 1 + offset) / 7;
        const int column = (day - 1 + offset) % 7;
        const QString line = lines[2 + week];
        EXPECT_EQ(line.mid(4 * column, 2).trimmed(), QString::number(day)) << day;
    }
    const testsupport::PageLayout layout = testsupport::layoutOf(secretPage(63, 4), QStringLiteral("SECRET (fin) :"), 3);
    std::set<int> ringed;
    for (const PageItem& item : secretPage(63, 4).items) {
        const auto* circle = std::get_if<DrawCircle>(&item);
        if (!circle)
            continue;
        const QRect ring(circle->cx - circle->radius, circle->cy - circle->radius, 2 * circle->radius, 2 * circle->radius);
        int inside = 0;
        for (const testsupport::PlacedText& text : layout.texts)
            for (std::size_t w = 0; w < text.words.size(); ++w)
                if (ring.contains(text.words[w])) {
                    ++inside;
                    ringed.insert(text.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)[qsizetype(w)].toInt());
                }
        EXPECT_EQ(inside, 1) << "ring at " << circle->cx << ", " << circle->cy;
    }
    EXPECT_EQ(ringed, (std::set<int>{5, 7, 13, 22, 31}));
    EXPECT_EQ(5 + 7 + 13 + 22 + 31, 78);
}

// N°42: the last arrangement keeps nine bottles on each side with the fourteen taken away.
TEST(MiscLateSecretPages, Trick42LastArrangementCountsNineASide)
{
    const QStringList lines = linesOf(42, 4);
    const auto numbers = [](const QString& line) {
        std::vector<int> n;
        for (const QString& part : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            n.push_back(part.toInt());
        return n;
    };
    const std::vector<int> top = numbers(lines[0]);
    const std::vector<int> bottom = numbers(lines[2]);
    ASSERT_EQ(top.size(), 2u);
    ASSERT_EQ(bottom.size(), 2u);
    EXPECT_TRUE(lines[1].trimmed().isEmpty()) << "no bottle left in the middle of the sides";
    for (int side : {top[0] + top[1], bottom[0] + bottom[1], top[0] + bottom[0], top[1] + bottom[1]})
        EXPECT_EQ(side, 9);
    const int total = top[0] + top[1] + bottom[0] + bottom[1];
    EXPECT_EQ(total, 32 - 14);
    EXPECT_TRUE(textOf(42, 4).contains(QStringLiteral("%1 bouteilles").arg(total)));
}

// N°107: the quatrain's words, counted letter by letter, give the first 31 digits of pi,
// and each digit of page 5 stands above the first letter of the word it counts.
TEST(MiscLateSecretPages, Trick107VerseCarriesThirtyDecimalsOfPi)
{
    const QString pi = QStringLiteral("3141592653589793238462643383279");
    static const QRegularExpression word(QStringLiteral("[\\p{L}]+"));
    const QStringList page4 = linesOf(107, 4);
    const QStringList verse = page4.mid(page4.size() - 4);
    QString counted;
    for (const QString& line : verse)
        for (auto it = word.globalMatch(line); it.hasNext();)
            counted += QString::number(it.next().capturedLength());
    EXPECT_EQ(counted, pi);

    const QStringList page5 = linesOf(107, 5);
    ASSERT_EQ(page5.size(), 2 + 8);
    QString read;
    for (int r = 0; r < 4; ++r) {
        const QString digits = page5[2 + 2 * r];
        const QString words = page5[3 + 2 * r];
        EXPECT_EQ(words, QStringLiteral("    ") + verse[r]);
        int count = 0;
        for (auto it = word.globalMatch(words); it.hasNext(); ++count) {
            const auto match = it.next();
            ASSERT_LT(match.capturedStart(), digits.size()) << words.toStdString();
            EXPECT_EQ(digits[match.capturedStart()], QChar(char16_t(u'0' + match.capturedLength()))) << words.toStdString();
            read += digits[match.capturedStart()];
        }
        EXPECT_EQ(QString(digits).remove(QLatin1Char(' ')).size(), count);
    }
    EXPECT_EQ(read, pi);
}

// N°105: the eleventh number of a letter as pages 4 and 5 build it: 06, the rank, 26 less
// the rank, their first digits, their last digits; worked by hand, the rule gives the
// eleventh number of every letter of the trick's directory, and the examples printed are
// those numbers.
TEST(MiscLateSecretPages, Trick105RuleBuildsTheExamplesNumbers)
{
    const auto rule = [](int rank) {
        const QString a = QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0'));
        const QString b = QStringLiteral("%1").arg(26 - rank, 2, 10, QLatin1Char('0'));
        return QStringLiteral("06 %1 %2 %3%4 %5%6").arg(a, b).arg(a[0]).arg(b[0]).arg(a[1]).arg(b[1]);
    };
    for (int rank = 1; rank <= 26; ++rank)
        EXPECT_EQ(rule(rank), QString::fromLatin1(misc::annuaire()[std::size_t(rank - 1)][10].numero)) << rank;
    const QString pages = textOf(105, 4) + QLatin1Char(' ') + textOf(105, 5);
    EXPECT_TRUE(pages.contains(rule(4) + QLatin1Char('.'))) << rule(4).toStdString();
    EXPECT_TRUE(pages.contains(QStringLiteral("J donne ") + rule(10)));
    EXPECT_TRUE(pages.contains(QStringLiteral("W donne ") + rule(23)));
    EXPECT_TRUE(pages.contains(QStringLiteral("par ") + rule(23).left(8)));
    EXPECT_EQ(rule(4), QStringLiteral("06 04 22 02 42"));
}

// N°56: page 6 writes the sheet's first instruction on the witness paper, and the cards it
// names carry the prizes that pages 1 and 2 give their numbers.
TEST(MiscLateSecretPages, Trick56WitnessPaperFollowsTheSheet)
{
    std::map<int, QChar> letterOf;
    static const QRegularExpression number(QStringLiteral("([A-I]) = (\\d)"));
    for (auto it = number.globalMatch(textOf(56, 2)); it.hasNext();) {
        const auto match = it.next();
        letterOf[match.captured(2).toInt()] = match.captured(1).front();
    }
    std::map<QChar, QString> prizeOf;
    static const QRegularExpression prize(QStringLiteral("([A-I]) = 1 ([^,.]+?)(?:,|\\.|$)"));
    for (const QString& line : linesOf(56, 1))
        for (auto it = prize.globalMatch(line); it.hasNext();) {
            const auto match = it.next();
            prizeOf[match.captured(1).front()] = match.captured(2).trimmed();
        }
    ASSERT_EQ(letterOf.size(), 9u);
    ASSERT_EQ(prizeOf.size(), 9u);
    const QString page6 = textOf(56, 6);
    const QStringList sheet = linesOf(56, 2);
    const QString first = sheet[sheet.indexOf(QRegularExpression(QStringLiteral("^Déplacez-vous.*")))].trimmed();
    EXPECT_TRUE(page6.contains(QStringLiteral("« ") + first + QStringLiteral(" »"))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral("N° 9")));
    EXPECT_EQ(prizeOf[letterOf[9]], QStringLiteral("briquet"));
    EXPECT_EQ(letterOf[9], QLatin1Char('C'));
    EXPECT_TRUE(page6.contains(QStringLiteral("carton 9, le briquet")));
    EXPECT_TRUE(page6.contains(QStringLiteral("carte C de l'écran")));
    EXPECT_EQ(prizeOf[letterOf[1]], QStringLiteral("appareil photo"));
    EXPECT_TRUE(page6.contains(QStringLiteral("carte N° 1, l'appareil photo, la carte %1").arg(letterOf[1])));
    EXPECT_EQ(prizeOf[letterOf[5]], QStringLiteral("bonbon"));
    EXPECT_TRUE(page6.contains(QStringLiteral("carte N° 5, le bonbon")));
    EXPECT_TRUE(textOf(56, 5).contains(QStringLiteral("carte N° 9, le briquet")));
}

// N°94: the values of the right answers add up to the place of the name found.
TEST(MiscLateSecretPages, Trick94RightAnswersAddUpToTheSuspect)
{
    std::map<QString, int> value;
    static const QRegularExpression row(QStringLiteral("valeur = (\\d) \\(enveloppe ([A-Z ]+)\\)"));
    for (const QString& line : linesOf(94, 7))
        if (const auto match = row.match(line); match.hasMatch())
            value[match.captured(2)] = match.captured(1).toInt();
    ASSERT_EQ(value.size(), 4u);
    const int found = value["MEURTRE"] + value["ATTAQUE DE BANQUE"] + value["KIDNAPPING"];
    EXPECT_EQ(found, 14);
    EXPECT_TRUE(textOf(94, 6).contains(QStringLiteral("2 + 4 + 8 = %1").arg(found)));
    EXPECT_TRUE(textOf(94, 6).contains(QStringLiteral("suspect N° %1").arg(found)));
    // The values are the trick's list weights, and the name printed is its suspect N° 14.
    for (const misc::QuartierCrime& quarter : misc::quartiersCrime())
        EXPECT_EQ(value[quarter.titre], quarter.poids) << quarter.titre.toStdString();
    EXPECT_TRUE(linesOf(94, 6).contains(QStringLiteral("      ") + misc::personnages94()[std::size_t(found - 1)]));
}

// N°110: on page 5 each code stands to the right of the symbol that the trick's first card
// shows at that place, and it is that symbol's code; on page 4 the letters A to F stand on
// the tabs that show lists A to F.
TEST(MiscLateSecretPages, Trick110ChartsMatchTheTricksCardAndTabs)
{
    const testsupport::PageLayout chart = testsupport::layoutOf(secretPage(110, 5), QStringLiteral("SECRET (fin) :"), 3);
    static const QRegularExpression code(QStringLiteral("^= (\\d)$"));
    int codes = 0;
    for (const testsupport::PlacedText& text : chart.texts) {
        const auto match = code.match(text.text);
        if (!match.hasMatch())
            continue;
        ++codes;
        const misc::CelluleSymbole* left = nullptr;
        for (const misc::CelluleSymbole& cell : misc::listesSymboles()[0])
            if (std::abs(cell.centre.y() - text.box.center().y()) < 30 && cell.centre.x() < text.box.left()
                && (!left || cell.centre.x() > left->centre.x()))
                left = &cell;
        ASSERT_NE(left, nullptr) << text.text.toStdString();
        EXPECT_EQ(misc::chiffreSymbole(left->symbole), match.captured(1).toInt()) << misc::nomSymbole(left->symbole).toStdString();
    }
    EXPECT_EQ(codes, 8);
    const testsupport::PageLayout tabs = testsupport::layoutOf(secretPage(110, 4), QStringLiteral("SECRET (suite) :"), 3);
    int letters = 0;
    for (const testsupport::PlacedText& text : tabs.texts) {
        if (text.text.size() != 1)
            continue;
        ++letters;
        const int tab = text.text[0].unicode() - 'A' + 2;
        EXPECT_EQ(misc::tabUnder(QPointF(text.box.center().x(), 395)), tab) << text.text.toStdString();
    }
    EXPECT_EQ(letters, 6);
}

// N°62: on the ring shown for a sign, counting nine signs clockwise from the one at noon,
// which the red dot marks, ends on that sign: the ninth disc on shows its symbol.
TEST(MiscLateSecretPages, Trick62CountOfNineFromTheRedDotEndsOnTheSign)
{
    EXPECT_TRUE(textOf(62, 4).contains(QStringLiteral("comptez 9 signes dans le sens des aiguilles d'une montre, 1 sur le suivant")));
    const QSize size = platform::bitmap(385).size();
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const QPointF ninth = centre + QPointF(-size.width() * 0.38, 0);   // nine twelfths round from noon
    // The white strokes of a 40-pixel square about the ninth place.
    const auto strokes = [&](const QImage& image) {
        std::vector<bool> white;
        for (int y = -20; y < 20; ++y)
            for (int x = -20; x < 20; ++x)
                white.push_back(qGray(image.pixel(int(ninth.x()) + x, int(ninth.y()) + y)) > 160);
        return white;
    };
    // A sign's symbol written at that place, white on a blue disc.
    const auto symbol = [&](int sign) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 60, 140));
        p.drawEllipse(ninth, 22, 22);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(26);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(ninth.x() - 22, ninth.y() - 22, 44, 44), Qt::AlignCenter, QString(QChar(char16_t(0x2648 + sign))));
        return strokes(image);
    };
    const auto difference = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            n += a[i] != b[i];
        return n;
    };
    for (int sign = 0; sign < 12; ++sign) {
        SCOPED_TRACE(sign);
        const QImage ring = platform::bitmap(385 + sign).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(ring.size(), size);
        const QPoint dot(size.width() / 2, int(centre.y() - size.width() * 0.38 + 34));
        EXPECT_EQ(ring.pixelColor(dot), QColor(255, 0, 0)) << "the red dot under the noon sign";
        const std::vector<bool> shown = strokes(ring);
        const int own = difference(shown, symbol(sign));
        for (int other = 0; other < 12; ++other) {
            if (other != sign) {
                EXPECT_LT(own, difference(shown, symbol(other))) << other;
            }
        }
    }
}
