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

class Chiffres : public app::FenetreTour {
    Q_OBJECT
public:
    explicit Chiffres(QWidget* parent = nullptr);

    platform::Label* Lecture = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    platform::ImageControl* Imaglogo = nullptr;
    platform::Label* Labannuler = nullptr;
    platform::Label* labannulerentree = nullptr;   // "labannulerentrée"
    platform::Label* Labpourcentage = nullptr;
    platform::Label* LabDecimal = nullptr;         // "LabDécimal"
    std::array<platform::Label*, 10> Labnombre{};
    std::array<platform::Label*, 5> Laboperateur{};
    platform::Label* Labcalculs = nullptr;
    platform::Label* Labtour = nullptr;
    platform::Label* LabnombreA = nullptr;
    platform::Label* Labdivisible = nullptr;
    platform::Label* LabnombreB = nullptr;
    platform::Label* Labsoustraire = nullptr;
    platform::Label* Labajoutchiffres = nullptr;
    std::array<platform::Label*, 5> Labaffichercalculs{};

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
