#include "numbers/trickscreen.h"
#include "numbers/chiffres.h"
#include "platform/controls.h"

namespace numbers {

namespace {

const QColor kLitKeyText(255, 0, 0);
const QColor kLitKeyBackground(208, 208, 255);

} // namespace

void hideCalculator(Chiffres& window)
{
    for (QWidget* control : window.calculatorControls())
        control->hide();
    window.Labdivisible->hide();
    for (platform::Label* holder : window.Labaffichercalculs)
        holder->hide();
}

void addTrickKeyAction(Chiffres& window, int number, std::function<void()> action)
{
    platform::MouseHandlers& key = window.Labtour->mouse();
    platform::chainAfter(key.mouseMove, [&window, number](int, int, int, int) {
        if (window.onTrickScreen(number))
            window.Labtour->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                              .arg(kLitKeyText.name(), kLitKeyBackground.name()));
    });
    platform::chainAfter(key.click, [&window, number, action = std::move(action)] {
        if (window.onTrickScreen(number))
            action();
    });
}

} // namespace numbers
