/*
 * Finds the pages of the miscellaneous tricks in the program's page library, checks them against a
 * test's description, and reads printed tables back into values a test can compare. The two expect
 * functions fetch their page through secretPage and report through gtest. The readers take plain
 * text lines: readPiRows passes each sentence to soundsOf, which splits it into words for
 * soundsOfWord. The readers assert nothing themselves, so the caller has to compare what they
 * return.
 */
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

// Throws instead of returning null, so callers can use the reference at once; it points into the
// library and copies nothing.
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
    // Fatal, since the next line dereferences the pointer.
    ASSERT_NE(trick, nullptr);
    const PagePlace place = placeOf(*trick, PageKind::Secret, expected.k);
    EXPECT_EQ(place.caption, QString::fromUtf8(expected.caption));
    EXPECT_EQ(place.heading, QString::fromUtf8(expected.heading));
    EXPECT_EQ(place.style, QString::fromUtf8(expected.style));
    const Page& page = secretPage(expected.trick, expected.k);
    EXPECT_EQ(testsupport::shapeOf(page), QString::fromUtf8(expected.shape));
    EXPECT_EQ(testsupport::picturesOf(page), expected.pictures);
}

// The quotation needs at least one line: its first line is the anchor that is searched for, as a
// whole line, and the first match on the page is used.
void expectQuotedData(const QuotedData& quoted)
{
    SCOPED_TRACE(testing::Message() << "N°" << quoted.trick << " page " << quoted.k);
    const QStringList lines = testsupport::textLinesOf(secretPage(quoted.trick, quoted.k));
    const int at = int(lines.indexOf(quoted.lines.first()));
    ASSERT_GE(at, 0) << quoted.lines.first().toStdString();
    // mid stops at the end of the list, so a quotation cut short by the page's end compares
    // unequal.
    EXPECT_EQ(lines.mid(at, quoted.lines.size()), quoted.lines);
}

namespace {

// Knows lower case only; soundsOfWord lowers the word before asking.
bool isVowel(QChar c) { return QStringLiteral("aeiouyéèêëàâäîïôöûùü").contains(c); }

// The sounds of one word, read by the table of N°107's first page: vowels, h and the
// silent endings (s, t, x, d, z, p) give nothing; a doubled letter is one sound, c before
// q none; m and n after a vowel and before a consonant or the word's end make the vowel
// nasal and are not sounded (collante: 7 5 1).
void soundsOfWord(const QString& word, int at, QList<SoundedDigit>& sounds)
{
    const QString w = word.toLower();
    // Strips the whole run of silent letters: temps shrinks to tem, whose m is then nasal, which
    // leaves only the 1 of t.
    qsizetype end = w.size();
    while (end > 0 && QStringLiteral("stxdzp").contains(w[end - 1]))
        --end;
    static const QString front = QStringLiteral("eiyéèêëîï");
    // A letter without an entry, such as h or a vowel, keeps digit at -1 and gives no sound.
    static const std::map<QChar, int> plain = {{u'j', 6}, {u's', 0}, {u'z', 0}, {u'ç', 0}, {u't', 1}, {u'd', 1},
                                               {u'r', 4}, {u'l', 5}, {u'f', 8}, {u'v', 8}, {u'p', 9}, {u'b', 9},
                                               {u'k', 7}, {u'w', 8}};
    // Digit of the step just before, or -1 after a silent one. Only neighbours merge: the two l of
    // collante give one 5, but bobine gives 9 9 2 because the o resets it.
    int last = -1;
    for (qsizetype i = 0; i < end;) {
        const QChar c = w[i];
        // Bounded by end, so a stripped letter counts as the word's end; the null character is in
        // none of the letter sets, which makes the final c of avec hard, a 7.
        const QChar next = i + 1 < end ? w[i + 1] : QChar();
        int digit = -1;
        qsizetype step = 1;
        // Pairs come before single letters, otherwise the c of ch would be read as a hard c.
        if (c == u'c' && next == u'h')
            digit = 6, step = 2;
        else if (c == u'g' && next == u'n')
            digit = 2, step = 2;
        else if (c == u'p' && next == u'h')
            digit = 8, step = 2;
        else if (c == u'c' && next == u'q')
            digit = -1;   // Jacques: the q carries the sound
        else if ((c == u'q' || c == u'g') && next == u'u')
            digit = 7, step = 2;
        else if (c == u'q')
            digit = 7;
        else if (c == u'c' || c == u'g')
            digit = front.contains(next) ? (c == u'c' ? 0 : 6) : 7;
        else if (c == u'm' || c == u'n') {
            // A doubled letter is not nasal: in année the first n gives 2 and the second merges
            // with it.
            const bool nasal = i > 0 && isVowel(w[i - 1]) && (next.isNull() || (!isVowel(next) && next != c));
            digit = nasal ? -1 : (c == u'm' ? 3 : 2);
        } else if (c == u'x') {
            // An x inside a word is two sounds at one place. Leaving last at 0 merges a soft c
            // that follows: excellent gives 7 0 5.
            sounds << SoundedDigit{7, int(at + i)} << SoundedDigit{0, int(at + i)};
            last = 0;
            ++i;
            continue;
        } else if (const auto found = plain.find(c); found != plain.end())
            digit = found->second;
        if (digit >= 0 && digit != last)
            sounds << SoundedDigit{digit, int(at + i)};
        last = digit;
        i += step;
    }
}

} // namespace

QList<SoundedDigit> soundsOf(const QString& sentence)
{
    QList<SoundedDigit> sounds;
    // Without the Unicode option an accented letter would split its word. Apostrophes and hyphens
    // do split, so l'eau is read as l and eau.
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]+"), QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = word.globalMatch(sentence); it.hasNext();) {
        const auto match = it.next();
        soundsOfWord(match.captured(), int(match.capturedStart()), sounds);
    }
    return sounds;
}

// Takes each numbered row of digits with the sentence on the line below it, and gathers faults as
// text so that one call reports them all. The row number is also the index into pi.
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
        // With firstRow 0 the third row must be numbered 040. Rows are counted even when
        // misplaced.
        if (from != firstRow + 20 * read.rows)
            read.faults << QStringLiteral("row %1 out of place").arg(from);
        ++read.rows;
        QString digits;
        // The prefix, three digits and a spaced hyphen, fills columns 0 to 5. After it only digits
        // and spaces may stand, as at() throws for anything else.
        for (int c = 6; c < lines[i].size(); ++c) {
            const QChar digit = lines[i][c];
            if (digit == QLatin1Char(' '))
                continue;
            digits += digit;
            // A sentence that ends too early gives a null character here, which no entry contains,
            // so it becomes a fault.
            const QChar under = c < lines[i + 1].size() ? lines[i + 1][c].toLower() : QChar();
            if (!letters.at(digit.digitValue()).contains(under))
                read.faults << QStringLiteral("row %1: %2 over '%3'").arg(from).arg(digit).arg(under);
        }
        if (digits != pi.mid(from, 20))
            read.faults << QStringLiteral("row %1: %2, not %3").arg(from).arg(digits, pi.mid(from, 20));
        // The sentence, read aloud by the page's rule, gives the row's digits at their places.
        QString spoken(lines[i].size(), QLatin1Char(' '));
        for (const SoundedDigit& sound : soundsOf(lines[i + 1])) {
            // The sentence may run on past its digits; a sound out there lengthens the text and
            // shows up as a difference.
            if (sound.column >= spoken.size())
                spoken.resize(sound.column + 1, QLatin1Char(' '));
            spoken[sound.column] = QChar(u'0' + sound.digit);
        }
        // Inner spaces are compared too, so a right sound in the wrong column is a fault.
        if (spoken.mid(6).trimmed() != lines[i].mid(6).trimmed())
            read.faults << QStringLiteral("row %1 read aloud: %2").arg(from).arg(spoken.mid(6).trimmed());
    }
    return read;
}

std::map<int, int> monthCodesIn(const QStringList& lines)
{
    static const QStringList months = {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet",
                                       "Août", "Septembre", "Octobre", "Novembre", "Décembre"};
    // A row is names, spaces and one closing digit; barring the equals sign keeps out lines
    // written as name = code.
    static const QRegularExpression row(QStringLiteral("^([^\\d=]+?) +(\\d)$"));
    std::map<int, int> month;
    for (const QString& line : lines) {
        const auto match = row.match(line);
        if (!match.hasMatch())
            continue;
        // Months that share a code stand on one row: "Janvier - Octobre 1" sets months 1 and 10 to
        // 1. An unknown name ends up under key 0.
        for (const QString& name : match.captured(1).split(QStringLiteral(" - ")))
            month[int(months.indexOf(name.trimmed())) + 1] = match.captured(2).toInt();
    }
    return month;
}

// Maps the other way round from monthCodesIn, from code to weekday with Monday as 1: "Dimanche =
// 0" gives entry 0 the value 7. One line may hold several days.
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
    // k = 1 stands apart with 90 + 9 = 99; from 2 on, p is k + 8, so k = 2 gives 10.
    const int p = (k == 1 ? 90 : k - 1) + 9;
    QString digits = QString::number(p % 10) + QString::number(p / 10);
    // Each new digit is the last figure of the sum of the two before it: 10 is turned round to 01
    // and grows to 011235, and 99 grows to 998752.
    while (digits.size() < 6)
        digits += QString::number((digits[digits.size() - 2].digitValue() + digits.back().digitValue()) % 10);
    return digits;
}
