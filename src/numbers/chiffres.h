#pragma once
// chiffres: the number-trick window, the frame plus the trick calculator laid on its page
// (labels for the display, keys and result lines). The window places them and shows or
// hides them; pavecalcul gives the keys their behaviour.
#include "app/fenetretour.h"
#include "numbers/calculator.h"
#include "numbers/pavecalcul.h"
#include <memory>

class QPlainTextEdit;

namespace numbers {

const app::WindowProfile& chiffresProfile();

// Its calculator's controls (Lecture, Labnombre, Labtour...) are the window's own.
class Chiffres : public app::FenetreTour, public PaveCalculLabels {
    Q_OBJECT
public:
    explicit Chiffres(QWidget* parent = nullptr);

    CalculatorState& calculatorState;
    // The keys' behaviour over the labels above; the number tricks press keys through it.
    std::unique_ptr<PaveCalcul> pavecalcul;
    PaveCalculControls paveCalculControls() const;

    // Every control of the in-page calculator that a trick screen shows.
    std::vector<QWidget*> calculatorControls() const;

    void preparerpage() override;

private:
    void placeCalculator();
};

} // namespace numbers
