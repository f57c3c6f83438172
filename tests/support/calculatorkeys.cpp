/*
 * Turns a caption into the matching key of the given calculator through a chain of exact,
 * case-sensitive comparisons.
 */
#include "support/calculatorkeys.h"
#include "platform/controls.h"
#include <gtest/gtest.h>

namespace testsupport {

QWidget* calculatorKey(const numbers::PaveCalculLabels& keys, const QString& caption)
{
    // The size test comes first so that an empty caption never reaches caption[0].
    if (caption.size() == 1 && caption[0].isDigit())
        return keys.Labnombre[caption[0].digitValue()];
    // This order must match Laboperateur, since "X" at 2 gives Laboperateur[2].
    static const char* const operators[] = {"/", "+", "X", "-", "="};
    for (int i = 0; i < 5; ++i)
        if (caption == QLatin1String(operators[i]))
            return keys.Laboperateur[i];
    if (caption == QLatin1String(","))
        return keys.LabDecimal;
    if (caption == QLatin1String("%"))
        return keys.Labpourcentage;
    if (caption == QLatin1String("AE"))
        return keys.labannulerentree;
    if (caption == QLatin1String("A"))
        return keys.Labannuler;
    ADD_FAILURE() << "no key " << caption.toStdString();
    return nullptr;
}

} // namespace testsupport
