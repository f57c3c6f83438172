#include "numbers/calculator.h"
#include "app/numberinput.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numbers {

namespace {

// The whole number a text starts with, as the calculator reads it: an optional minus
// sign and the digits up to the first other character ("" when there are none).
struct WholePrefix {
    bool negative = false;
    QString digits;
};

WholePrefix wholePrefix(const QString& text)
{
    WholePrefix prefix;
    int i = 0;
    if (i < text.size() && text[i] == QLatin1Char('-')) {
        prefix.negative = true;
        ++i;
    }
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
        prefix.digits += text[i++];
    return prefix;
}

bool finite(double value)
{
    return std::isfinite(value) && std::abs(value) < std::numeric_limits<double>::max();
}

} // namespace

void CalculatorState::resetEntry()
{
    virgule = 0;
    nbnombres = 0;
    etatsaisie = QStringLiteral("AUCUNE");
    operateur.clear();
}

CalculatorState& calculetCalculator()
{
    static CalculatorState state;
    return state;
}

const CalculatorMessage& Calculator::divisionByZeroMessage()
{
    static const CalculatorMessage message{QStringLiteral("Ne peut diviser par zéro"), 48,
                                           QStringLiteral("Calculatrice")};
    return message;
}

const CalculatorMessage& Calculator::overflowMessage()
{
    static const CalculatorMessage message{QStringLiteral("Nombre trop grand pour la calculatrice"), 48,
                                           QStringLiteral("Calculatrice")};
    return message;
}

Calculator::Calculator(CalculatorState& state, int resultDecimals)
    : state_(state), resultDecimals_(resultDecimals)
{
}

std::optional<CalculatorMessage> Calculator::press(const QString& caption)
{
    if (caption.size() == 1 && caption[0] >= QLatin1Char('0') && caption[0] <= QLatin1Char('9')) {
        enterDigit(caption[0].unicode() - '0');
    } else if (caption == QLatin1String(",")) {
        enterComma();
    } else if (caption == QLatin1String("AE")) {
        clearEntry();
    } else if (caption == QLatin1String("A")) {
        clearAll();
    } else if (caption == QLatin1String("%")) {
        return percent();
    } else if (caption == QLatin1String("/") || caption == QLatin1String("+") || caption == QLatin1String("X")
               || caption == QLatin1String("-") || caption == QLatin1String("=")) {
        return applyOperator(caption);
    }
    return std::nullopt;
}

void Calculator::enterDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    if (!typing()) {
        display_.clear();
        state_.virgule = 0;
    } else if (!shows(display_ + QString::number(digit))) {
        // As on a pocket calculator, a digit past the display's edge is not taken: the
        // display never shows an entry cut at its edge.
        return;
    }
    display_ += QString::number(digit);
    state_.etatsaisie = QStringLiteral("NOMBS");
}

void Calculator::enterComma()
{
    if (!typing())
        display_ = QStringLiteral("0,");
    else if (state_.virgule == 0 && shows(display_ + QLatin1Char(',')))
        display_ += QLatin1Char(',');
    state_.virgule = -1;
    state_.etatsaisie = QStringLiteral("NOMBS");
}

void Calculator::clearEntry()
{
    display_ = QStringLiteral("0,");
    state_.virgule = 0;
    state_.etatsaisie = QStringLiteral("AE");
}

void Calculator::clearAll()
{
    display_ = QStringLiteral("0,");
    state_.resetEntry();
}

std::optional<CalculatorMessage> Calculator::applyOperator(const QString& caption)
{
    std::optional<CalculatorMessage> message;
    if (state_.etatsaisie == QLatin1String("NOMBS"))
        ++state_.nbnombres;

    if (state_.nbnombres == 1) {
        if (const std::optional<double> value = valeurlecture(display_)) {
            state_.resultat = *value;
        } else {
            // An entry too large to hold is refused like a division by zero: the first
            // operand stays as it was and the calculation goes on from it.
            message = overflowMessage();
            display_ = fitted(state_.resultat, resultDecimals_);
        }
    } else if (state_.nbnombres >= 2) {
        const std::optional<double> second = valeurlecture(display_);
        if (!second) {
            message = overflowMessage();
        } else {
            state_.nombre2 = *second;
            double result = state_.resultat;
            const QString& pending = state_.operateur;
            if (pending == QLatin1String("+"))
                result = state_.resultat + state_.nombre2;
            else if (pending == QLatin1String("-"))
                result = state_.resultat - state_.nombre2;
            else if (pending == QLatin1String("X"))
                result = state_.resultat * state_.nombre2;
            else if (pending == QLatin1String("=") )
                result = state_.nombre2;
            else if (pending == QLatin1String("/")) {
                if (state_.nombre2 != 0)
                    result = state_.resultat / state_.nombre2;
                else
                    message = divisionByZeroMessage();
            }
            if (!message && !finite(result))
                message = overflowMessage();
            else if (!message)
                state_.resultat = result;
        }
        display_ = fitted(state_.resultat, resultDecimals_);
        state_.nbnombres = 1;
    }
    state_.etatsaisie = QStringLiteral("OPS");
    state_.operateur = caption;
    return message;
}

std::optional<CalculatorMessage> Calculator::percent()
{
    const std::optional<double> value = valeurlecture(display_);
    const double percentage = value ? *value * state_.resultat / 100.0 : 0.0;
    if (!value || !finite(percentage))
        return overflowMessage();
    display_ = fitted(percentage, kPercentDecimals);
    // The entry stays open to the digits that follow, and its comma is the result's.
    state_.virgule = display_.contains(QLatin1Char(',')) ? -1 : 0;
    return std::nullopt;
}

std::optional<double> Calculator::valeurlecture(const QString& text)
{
    // A result too long for the display carries its power of ten after an "E".
    const qsizetype powerAt = text.indexOf(QLatin1Char('E'));
    if (powerAt >= 0) {
        const std::optional<double> mantissa = valeurlecture(text.left(powerAt));
        const WholePrefix power = wholePrefix(text.mid(powerAt + 1));
        if (!mantissa || power.digits.isEmpty())
            return mantissa;
        // Beyond any double's power of ten: read as one that overflows (or as 0 below).
        const int exponent = power.digits.size() > 4 ? 99999 : power.digits.toInt();
        const double value = *mantissa * std::pow(10.0, power.negative ? -exponent : exponent);
        if (!finite(value))
            return std::nullopt;
        return value;
    }
    // The display is rebuilt as a plain decimal text and read by the program's one
    // number reader, which never throws and keeps a too-large number at the largest value.
    const WholePrefix whole = wholePrefix(text);
    QString plain = whole.digits.isEmpty() ? QStringLiteral("0") : whole.digits;
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        // The m characters after the comma, read as the whole number V, count V / 10^m.
        const QString after = text.mid(comma + 1);
        const WholePrefix fraction = wholePrefix(after);
        if (!fraction.negative && !fraction.digits.isEmpty())
            plain += QLatin1Char(',') + QString(after.size() - fraction.digits.size(), QLatin1Char('0'))
                     + fraction.digits;
    }
    const app::TypedNumber number = app::readTypedNumber(plain);
    if (!number.isNumber() || !finite(number.value))
        return std::nullopt;
    const bool negative = text.startsWith(QLatin1Char('-'));
    return negative ? -number.value : number.value;
}

bool Calculator::typing() const
{
    // A "%" leaves the entry open, yet a result shortened to its power of ten is no number
    // being typed: a digit appended there would multiply it by a power of ten. Nor is the
    // empty display a new screen leaves: the comma of the entry it wiped would refuse the
    // new number's own.
    return state_.etatsaisie == QLatin1String("NOMBS") && !display_.isEmpty()
           && !display_.contains(QLatin1Char('E'));
}

bool Calculator::shows(const QString& text) const
{
    return !fits_ || fits_(text);
}

QString Calculator::fitted(double value, int decimals) const
{
    if (!fits_)
        return formatResult(value, decimals);
    // As a pocket calculator does: first round off decimals, then, when even the whole
    // part is too long, keep the significant digits that fit and give the power of ten.
    for (int d = decimals; d >= 0; --d) {
        const QString text = formatResult(value, d);
        if (fits_(text))
            return text;
        if (std::abs(value) >= 1e15)
            break;   // the whole part alone is too long; fewer decimals will not help
    }
    QString text;
    for (int significant = 15; significant >= 1; --significant) {
        text = formatScientific(value, significant);
        if (fits_(text))
            break;
    }
    return text;
}

QString Calculator::formatScientific(double value, int significant)
{
    const QString scientific = QString::number(std::abs(value), 'e', std::max(0, significant - 1));   // "9.99e+23"
    QString mantissa = scientific.section(QLatin1Char('e'), 0, 0);
    const int exponent = scientific.section(QLatin1Char('e'), 1).toInt();
    if (mantissa.contains(QLatin1Char('.'))) {
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.chop(1);
    }
    mantissa.replace(QLatin1Char('.'), QLatin1Char(','));
    return (value < 0 ? QStringLiteral("-") : QString()) + mantissa + QLatin1Char('E') + QString::number(exponent);
}

QString Calculator::formatResult(double value, int decimals)
{
    const double magnitude = std::abs(value);
    if (magnitude >= 1e15) {
        // A double holds about 15 significant digits: the rest of a large whole part is
        // written as zeros rather than the binary expansion's noise.
        const QString scientific = QString::number(magnitude, 'e', 14);   // "1.23456789012345e+20"
        const QString mantissa = scientific.section(QLatin1Char('e'), 0, 0).remove(QLatin1Char('.'));
        const int exponent = scientific.section(QLatin1Char('e'), 1).toInt();
        const QString whole = mantissa + QString(std::max(0, exponent - 14), QLatin1Char('0'));
        return (value < 0 ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',');
    }
    QString text = QString::number(magnitude, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    const bool zero = text == QLatin1String("0");
    QString whole = text.section(QLatin1Char('.'), 0, 0);
    const QString fraction = text.contains(QLatin1Char('.')) ? text.section(QLatin1Char('.'), 1) : QString();
    if (whole == QLatin1String("0"))
        whole.clear();
    QString result = whole + QLatin1Char(',') + fraction;
    if (value < 0 && !zero)
        result.prepend(QLatin1Char('-'));
    return result;
}

} // namespace numbers
