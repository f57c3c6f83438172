#pragma once
// The keys of a copy of the trick calculator (the number window's or the calculator
// window's), found by the caption a person reads on them.
#include "numbers/pavecalcul.h"
#include <QString>

class QWidget;

namespace testsupport {

// The key "0".."9", ",", "/", "+", "X", "-", "=", "%", "AE" or "A"; fails the test and
// gives nullptr for any other caption.
QWidget* calculatorKey(const numbers::PaveCalculLabels& keys, const QString& caption);

} // namespace testsupport
