#pragma once
// Every number a spectator types in an input box is read here, once, and never throws:
// the tricks only decide which of their own messages an answer deserves.
#include <QString>
#include <optional>

namespace app {

struct TypedNumber {
    enum class Kind {
        Empty,      // nothing typed, or the box was cancelled
        NotANumber, // letters, two separators, a sign alone...
        Number      // a decimal number; see value
    };
    Kind kind = Kind::Empty;
    // Always finite: a number too large to hold keeps the largest value of its sign and a
    // number too small to hold keeps the smallest, so that comparisons still tell the truth.
    double value = 0.0;

    bool isNumber() const { return kind == Kind::Number; }
    // The answer as a whole number of [from, to], if it is exactly one ("7", "7,0", " 7 ").
    std::optional<int> wholeBetween(int from, int to) const;
};

// Reads a typed answer the way a French user writes numbers: blanks around it are ignored,
// one sign, digits, and at most one decimal separator, a comma or a point.
TypedNumber readTypedNumber(const QString& answer);

} // namespace app
