#include "numbers/tours.h"
#include "numbers/chiffres.h"

namespace numbers {

namespace {

const QColor kToucheAllumee(255, 0, 0);
const QColor kFondToucheAllumee(208, 208, 255);

} // namespace

void masquerCalculatrice(Chiffres& fenetre)
{
    for (QWidget* control : fenetre.calculatorControls())
        control->hide();
    fenetre.Labdivisible->hide();
    for (platform::Label* holder : fenetre.Labaffichercalculs)
        holder->hide();
}

void ajouterToucheDuTour(Chiffres& fenetre, int number, std::function<void()> action)
{
    platform::MouseHandlers& touche = fenetre.Labtour->mouse();
    platform::chainAfter(touche.mouseMove, [&fenetre, number](int, int, int, int) {
        if (fenetre.onTrickScreen(number))
            fenetre.Labtour->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                               .arg(kToucheAllumee.name(), kFondToucheAllumee.name()));
    });
    platform::chainAfter(touche.click, [&fenetre, number, action = std::move(action)] {
        if (fenetre.onTrickScreen(number))
            action();
    });
}

} // namespace numbers
