#include "numbers/trickscreen.h"
#include "numbers/chiffres.h"
#include "platform/controls.h"
#include "platform/events.h"

namespace numbers {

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
    platform::chainAfter(window.trick(number).image, [&window, number, action = std::move(action)](
                                                         const QString& control, const app::MouseEvent& event) {
        if (control != QLatin1String("Labtour") || !window.onTrickScreen(number))
            return;
        if (event.kind == app::MouseEvent::Move)
            window.Labtour->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                              .arg(kPressedKeyText.name(), kPressedKeyBackground.name()));
        else if (event.kind == app::MouseEvent::Click)
            action();
    });
}

} // namespace numbers
