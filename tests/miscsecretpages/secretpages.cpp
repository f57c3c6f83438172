#include "secretpages.h"
#include "app/pages/pageplace.h"
#include "support/pageshape.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>

using namespace app::pages;

std::vector<const TrickPages*> miscTricks()
{
    return PageLibrary::program().tricks(QStringLiteral("misc"));
}

const Page& secretPage(int trick, int k)
{
    const TrickPages* pages = PageLibrary::program().find(QStringLiteral("misc"), trick);
    const Page* page = pages ? pages->find(PageKind::Secret, k) : nullptr;
    if (!page)
        throw std::runtime_error("N°" + std::to_string(trick) + " has no secret page " + std::to_string(k));
    return *page;
}

void expectSecretPageAsDescribed(const ExpectedSecretPage& expected)
{
    SCOPED_TRACE(expected.caption);
    const TrickPages* trick = PageLibrary::program().find(QStringLiteral("misc"), expected.trick);
    ASSERT_NE(trick, nullptr);
    const PagePlace place = placeOf(*trick, PageKind::Secret, expected.k);
    EXPECT_EQ(place.caption, QString::fromUtf8(expected.caption));
    EXPECT_EQ(place.heading, QString::fromUtf8(expected.heading));
    EXPECT_EQ(place.style, QString::fromUtf8(expected.style));
    const Page& page = secretPage(expected.trick, expected.k);
    EXPECT_EQ(testsupport::shapeOf(page), QString::fromUtf8(expected.shape));
    EXPECT_EQ(testsupport::picturesOf(page), expected.pictures);
}

void expectQuotedData(const QuotedData& quoted)
{
    SCOPED_TRACE(testing::Message() << "N°" << quoted.trick << " page " << quoted.k);
    const QStringList lines = testsupport::textLinesOf(secretPage(quoted.trick, quoted.k));
    const int at = int(lines.indexOf(quoted.lines.first()));
    ASSERT_GE(at, 0) << quoted.lines.first().toStdString();
    EXPECT_EQ(lines.mid(at, quoted.lines.size()), quoted.lines);
}

PiRows readPiRows(const QStringList& lines, int firstRow, const QString& pi)
{
    // Letters that open each sound of the table, as they appear in words.
    static const std::map<int, QString> letters = {{0, "sczç"}, {1, "td"}, {2, "n"}, {3, "m"}, {4, "r"},
                                                   {5, "l"}, {6, "cjg"}, {7, "cqkg"}, {8, "fv"}, {9, "pb"}};
    static const QRegularExpression start(QStringLiteral("^(\\d{3}) - "));
    PiRows read;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const auto match = start.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const int from = match.captured(1).toInt();
        if (from != firstRow + 20 * read.rows)
            read.faults << QStringLiteral("row %1 out of place").arg(from);
        ++read.rows;
        QString digits;
        for (int c = 6; c < lines[i].size(); ++c) {
            const QChar digit = lines[i][c];
            if (digit == QLatin1Char(' '))
                continue;
            digits += digit;
            const QChar under = c < lines[i + 1].size() ? lines[i + 1][c].toLower() : QChar();
            if (!letters.at(digit.digitValue()).contains(under))
                read.faults << QStringLiteral("row %1: %2 over '%3'").arg(from).arg(digit).arg(under);
        }
        if (digits != pi.mid(from, 20))
            read.faults << QStringLiteral("row %1: %2, not %3").arg(from).arg(digits, pi.mid(from, 20));
    }
    return read;
}

std::map<int, int> monthCodesIn(const QStringList& lines)
{
    static const QStringList months = {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet",
                                       "Août", "Septembre", "Octobre", "Novembre", "Décembre"};
    static const QRegularExpression row(QStringLiteral("^([^\\d=]+?) +(\\d)$"));
    std::map<int, int> month;
    for (const QString& line : lines) {
        const auto match = row.match(line);
        if (!match.hasMatch())
            continue;
        for (const QString& name : match.captured(1).split(QStringLiteral(" - ")))
            month[int(months.indexOf(name.trimmed())) + 1] = match.captured(2).toInt();
    }
    return month;
}

std::map<int, int> dayCodesIn(const QStringList& lines)
{
    static const QStringList days = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    static const QRegularExpression day(QStringLiteral("(\\w+) += (\\d)"));
    std::map<int, int> dayOfCode;
    for (const QString& line : lines)
        for (auto it = day.globalMatch(line); it.hasNext();) {
            const auto match = it.next();
            if (days.contains(match.captured(1)))
                dayOfCode[match.captured(2).toInt()] = int(days.indexOf(match.captured(1))) + 1;
        }
    return dayOfCode;
}

QString psychicNumberByHand(int k)
{
    const int p = (k == 1 ? 90 : k - 1) + 9;
    QString digits = QString::number(p % 10) + QString::number(p / 10);
    while (digits.size() < 6)
        digits += QString::number((digits[digits.size() - 2].digitValue() + digits.back().digitValue()) % 10);
    return digits;
}
