/*
 * Builds the additive analysis in one pass over the display text, with no state kept between calls
 * but the compiled patterns. Results carrying a power of ten are turned away first, then texts
 * that are not plain numbers, then whole parts that are too long. What remains is handled both as
 * text, for reversal and last digit, and as integers, for the subtraction.
 */
#include "numbers/analysis.h"
#include <QRegularExpression>
#include <algorithm>

namespace numbers {

namespace {

constexpr int kMaxDigits = 12;

qint64 digitSum(const QString& digits)
{
    qint64 sum = 0;
    for (QChar c : digits)
        sum += c.unicode() - '0';
    return sum;
}

// Terminates because a digit sum is smaller than any value above 9. Twelve digits sum to 108 at
// most, which gives 9 in one pass.
qint64 digitalRoot(qint64 value)
{
    while (value > 9)
        value = digitSum(QString::number(value));
    return value;
}

// The default case takes the endings 1, 3, 7 and 9, where only divisibility by 3 is left to
// report.
QString divisibilityEnding(QChar lastDigit, bool divisibleBy3)
{
    switch (lastDigit.unicode()) {
    case '0':
        return divisibleBy3 ? QStringLiteral(" est divisible par 2, par 3 et par 5.")
                             : QStringLiteral(" est divisible par 2 et par 5.");
    case '2': case '4': case '6': case '8':
        return divisibleBy3 ? QStringLiteral(" est divisible par 2 et par 3.")
                             : QStringLiteral(" est divisible par 2.");
    case '5':
        return divisibleBy3 ? QStringLiteral(" est divisible par 5 et par 3.")
                             : QStringLiteral(" est divisible par 5.");
    default:
        return divisibleBy3 ? QStringLiteral(" est divisible par 3.")
                             : QStringLiteral(" n'est pas divisible par 2 par 3 et par 5 .");
    }
}

// Shared by the two refusals in analyseDisplay, so that a shortened result and a long whole part
// give the same message.
CalculatorMessage tooManyDigits()
{
    return CalculatorMessage{QStringLiteral("Votre nombre doit être égal ou inférieur à 12 chiffres (99999999999)."),
                             64, QStringLiteral(" Information")};
}

} // namespace

std::variant<NothingToAnalyse, CalculatorMessage, AdditiveAnalysis> analyseDisplay(const QString& display)
{
    // A result shown with its power of ten is one whose whole part the display could not
    // hold: more digits than the analysis reads.
    static const QRegularExpression withPower(QStringLiteral("^[0-9](,[0-9]*)?E[0-9]+$"));
    // Must come before the plain number check, which rejects the "E" and would return
    // NothingToAnalyse. 1,5E20 is caught here; -1,5E20 and 1,5E-7 do not match and fall through to
    // that check.
    if (withPower.match(display).hasMatch())
        return tooManyDigits();

    // A number in French notation; the analysis reads the whole part of one that starts
    // with a digit (a negative result or one shown as ",5" is left alone).
    static const QRegularExpression frenchNumber(QStringLiteral("^-?(?=,?[0-9])[0-9]*,?[0-9]*$"));
    if (!frenchNumber.match(display).hasMatch() || display.isEmpty() || !display[0].isDigit())
        return NothingToAnalyse{};

    static const QRegularExpression wholePart(QStringLiteral("^[0-9]+"));
    QString n = wholePart.match(display).captured(0);
    if (n.startsWith(QLatin1Char('0'))) {
        // Exactly one leading zero stays: 007 is analysed as 07, 0 as 00.
        qsizetype firstNonZero = 0;
        while (firstNonZero < n.size() && n[firstNonZero] == QLatin1Char('0'))
            ++firstNonZero;
        // When every digit is zero, mid would return an empty text, so a "0" is supplied to make
        // 00.
        n = QLatin1Char('0') + (firstNonZero == n.size() ? QStringLiteral("0") : n.mid(firstNonZero));
    }
    // The kept zero counts: a zero before twelve significant digits makes 13 and is refused.
    if (n.size() > kMaxDigits)
        return tooManyDigits();

    QString r = n;
    std::reverse(r.begin(), r.end());
    const qint64 s = digitSum(n);
    const qint64 nValue = n.toLongLong();
    const qint64 rValue = r.toLongLong();
    // For 120 the reversal 021 is worth 21, so the sentence reads 120 - 021 = 99. A palindrome
    // takes n as the larger and gives 0.
    const QString& larger = rValue > nValue ? r : n;
    const QString& smaller = rValue > nValue ? n : r;
    const qint64 difference = rValue > nValue ? rValue - nValue : nValue - rValue;
    // Repeated digit sums keep the remainder by 9, so a nonzero number is a multiple of 3 exactly
    // when its root is 3, 6 or 9. 120 has root 3.
    const qint64 q = digitalRoot(s);
    const bool divisibleBy3 = q == 3 || q == 6 || q == 9;

    AdditiveAnalysis analysis;
    analysis.number = QStringLiteral("Votre nombre est : ") + n;
    analysis.reversed = QStringLiteral("Votre nombre ") + n + QStringLiteral(" inversé est : ") + r;
    analysis.digitSum = QStringLiteral("Votre nombre ") + n + QStringLiteral(", chiffres additionnés : ")
                        + QString::number(s);
    analysis.difference = QStringLiteral("Soustraire : ") + larger + QStringLiteral(" - ") + smaller
                          + QStringLiteral(" = ") + QString::number(difference);
    analysis.divisibility = QStringLiteral("Votre nombre ") + n + divisibilityEnding(n.back(), divisibleBy3);
    analysis.values = {n, r, QString::number(difference), QString::number(q), n};
    return analysis;
}

} // namespace numbers
