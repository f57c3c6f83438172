/*
 * Turns a display text into French sentences about its whole part: reversal, digit sum,
 * subtraction and divisibility by 2, 3 and 5. The text passes a format check, has its leading
 * zeros collapsed and its length tested, and only then is computed on. The variant's alternative
 * tells the caller which way it went.
 */
#include "numbers/analyse.h"
#include <QRegularExpression>
#include <algorithm>

namespace numbers {

namespace {

// Counts the kept leading zero too. Twelve digits fit in a qint64, so neither the number nor its
// reversal can overflow.
constexpr int kChiffresMaximum = 12;

// Expects ASCII digits only, since each character adds its code minus '0'.
qint64 sommeDesChiffres(const QString& digits)
{
    qint64 sum = 0;
    for (QChar c : digits)
        sum += c.unicode() - '0';
    return sum;
}

// Sums the digits again until one is left: 99 gives 18, then 9.
qint64 racineNumerique(qint64 value)
{
    while (value > 9)
        value = sommeDesChiffres(QString::number(value));
    return value;
}

// The last digit settles 2 and 5; divisibility by 3 depends on all the digits, so the caller works
// it out.
QString finDivisibilite(QChar dernierChiffre, bool divisiblePar3)
{
    switch (dernierChiffre.unicode()) {
    case '0':
        return divisiblePar3 ? QStringLiteral(" est divisible par 2, par 3 et par 5.")
                             : QStringLiteral(" est divisible par 2 et par 5.");
    case '2': case '4': case '6': case '8':
        return divisiblePar3 ? QStringLiteral(" est divisible par 2 et par 3.")
                             : QStringLiteral(" est divisible par 2.");
    case '5':
        return divisiblePar3 ? QStringLiteral(" est divisible par 5 et par 3.")
                             : QStringLiteral(" est divisible par 5.");
    default:
        return divisiblePar3 ? QStringLiteral(" est divisible par 3.")
                             : QStringLiteral(" n'est pas divisible par 2 par 3 et par 5 .");
    }
}

} // namespace

std::variant<RienAAnalyser, CalculatorMessage, AnalyseAdditive> analyserAffichage(const QString& affichage)
{
    // A number in French notation; the analysis reads the whole part of one that starts
    // with a digit (a negative result or one shown as ",5" is left alone).
    static const QRegularExpression frenchNumber(QStringLiteral("^-?(?=,?[0-9])[0-9]*,?[0-9]*$"));
    // A text with a power of ten, such as 1,5E20, fails the pattern and also ends here.
    if (!frenchNumber.match(affichage).hasMatch() || affichage.isEmpty() || !affichage[0].isDigit())
        return RienAAnalyser{};

    static const QRegularExpression wholePart(QStringLiteral("^[0-9]+"));
    // 12,75 gives 12. The check above ensures at least one digit, so n.back() below is valid.
    QString n = wholePart.match(affichage).captured(0);
    if (n.startsWith(QLatin1Char('0'))) {
        // Exactly one leading zero stays: 007 is analysed as 07, 0 as 00.
        qsizetype firstNonZero = 0;
        while (firstNonZero < n.size() && n[firstNonZero] == QLatin1Char('0'))
            ++firstNonZero;
        n = QLatin1Char('0') + (firstNonZero == n.size() ? QStringLiteral("0") : n.mid(firstNonZero));
    }
    // Tested after the zeros are collapsed, so a long run of zeros before a 7 passes as 07.
    if (n.size() > kChiffresMaximum)
        return CalculatorMessage{
            QStringLiteral("Votre nombre doit être égal ou inférieur à 12 chiffres (99999999999)."), 64,
            QStringLiteral(" Information")};

    // Reversed as text to keep its zeros: 120 becomes 021, which counts as 21 in the subtraction.
    QString r = n;
    std::reverse(r.begin(), r.end());
    const qint64 s = sommeDesChiffres(n);
    const qint64 nValue = n.toLongLong();
    const qint64 rValue = r.toLongLong();
    // These refer to n and r themselves, which must not change before the sentences are built.
    const QString& plusGrand = rValue > nValue ? r : n;
    const QString& plusPetit = rValue > nValue ? n : r;
    const qint64 difference = rValue > nValue ? rValue - nValue : nValue - rValue;
    const qint64 q = racineNumerique(s);
    const bool divisiblePar3 = q == 3 || q == 6 || q == 9;

    AnalyseAdditive analyse;
    analyse.nombre = QStringLiteral("Votre nombre est : ") + n;
    analyse.inverse = QStringLiteral("Votre nombre ") + n + QStringLiteral(" inversé est : ") + r;
    analyse.chiffres = QStringLiteral("Votre nombre ") + n + QStringLiteral(", chiffres additionnés : ")
                       + QString::number(s);
    analyse.soustraire = QStringLiteral("Soustraire : ") + plusGrand + QStringLiteral(" - ") + plusPetit
                         + QStringLiteral(" = ") + QString::number(difference);
    analyse.divisible = QStringLiteral("Votre nombre ") + n + finDivisibilite(n.back(), divisiblePar3);
    analyse.valeurs = {n, r, QString::number(difference), QString::number(q), n};
    return analyse;
}

} // namespace numbers
