#include "app/numberinput.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace app {

std::optional<int> TypedNumber::wholeBetween(int from, int to) const
{
    if (!isNumber() || value < from || value > to || std::floor(value) != value)
        return std::nullopt;
    return static_cast<int>(value);
}

TypedNumber readTypedNumber(const QString& answer)
{
    const QString text = answer.trimmed();
    if (text.isEmpty())
        return {};

    static const QRegularExpression numberPattern(
        QStringLiteral("^([+-]?)(\\d+(?:[.,]\\d*)?|[.,]\\d+)$"));
    const QRegularExpressionMatch match = numberPattern.match(text);
    if (!match.hasMatch())
        return {TypedNumber::Kind::NotANumber, 0.0};

    const bool negative = match.captured(1) == QLatin1String("-");
    std::string digits = match.captured(2).toStdString();
    for (char& c : digits)
        if (c == ',')
            c = '.';
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');

    // from_chars ignores the C locale, which Qt sets from the user's environment.
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        const bool hasWholePart = digits.find_first_of("123456789") < digits.find('.');
        magnitude = hasWholePart ? std::numeric_limits<double>::max()
                                 : std::numeric_limits<double>::denorm_min();
    } else if (error != std::errc() || end != digits.data() + digits.size()) {
        return {TypedNumber::Kind::NotANumber, 0.0};
    }
    return {TypedNumber::Kind::Number, negative ? -magnitude : magnitude};
}

} // namespace app
