#pragma once
// The additive analysis of the number a calculator shows ("calculs additifs"): the number,
// its reversal, the larger minus the smaller, the sum of its digits and its divisibility
// by 2, 3 and 5, as the five sentences written under the keypad.
#include "numbers/calculator.h"
#include <QString>
#include <array>
#include <variant>

namespace numbers {

struct AdditiveAnalysis {
    // The sentences of the result lines LabnombreA, Labdivisible, LabnombreB,
    // Labsoustraire and Labajoutchiffres.
    QString number, divisibility, reversed, difference, digitSum;
    // The working values kept in the hidden Labaffichercalculs 0 to 4: the number, its
    // reversal, the difference, the digital root of the digit sum, the number again.
    std::array<QString, 5> values;
};

// Nothing to analyse: the display is not a number that starts with a digit.
struct NothingToAnalyse {};

// Analyses a display text: the sentences, the message for a number of more than 12
// digits, or nothing at all.
std::variant<NothingToAnalyse, CalculatorMessage, AdditiveAnalysis> analyseDisplay(const QString& display);

} // namespace numbers
