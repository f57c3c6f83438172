#pragma once
// pavecalcul: binds one copy of the trick calculator's labels to a Calculator. The
// number window binds the labels it lays on its page; the calculator window lays its own
// with layOutPaveCalcul. Each copy keeps its own state.
#include "numbers/calculator.h"
#include <QColor>
#include <QFont>
#include <array>
#include <functional>

class QPlainTextEdit;
class QWidget;

namespace platform {
class Label;
class ImageControl;
class Surface;
} // namespace platform

namespace numbers {

// The controls of one copy, all on its page: the number window carries them as its own.
struct PaveCalculLabels {
    platform::Label* Lecture = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    platform::ImageControl* Imaglogo = nullptr;
    platform::Label* Labannuler = nullptr;
    platform::Label* labannulerentree = nullptr;   // "labannulerentrée"
    platform::Label* Labpourcentage = nullptr;
    platform::Label* LabDecimal = nullptr;         // "LabDécimal"
    std::array<platform::Label*, 10> Labnombre{};
    std::array<platform::Label*, 5> Laboperateur{};   // "/", "+", "X", "-", "="
    platform::Label* Labcalculs = nullptr;
    platform::Label* Labtour = nullptr;
    platform::Label* LabnombreA = nullptr;
    platform::Label* Labdivisible = nullptr;
    platform::Label* LabnombreB = nullptr;
    platform::Label* Labsoustraire = nullptr;
    platform::Label* Labajoutchiffres = nullptr;
    std::array<platform::Label*, 5> Labaffichercalculs{};
};

// Those controls and the page they lie on.
struct PaveCalculControls : PaveCalculLabels {
    platform::Surface* page = nullptr;
};

// The keys' colours, at rest (as laid out) and pressed.
inline const QColor kKeyGrey(224, 224, 224);        // digits and the decimal comma
inline const QColor kOperatorGrey(128, 128, 128);   // operators, "A", "AE" and "%"
inline const QColor kPaleGreen(192, 254, 203);      // "calculs additifs" and the trick key
inline const QColor kPressedKeyText(255, 0, 0);
inline const QColor kPressedKeyBackground(208, 208, 255);

// Lays a calculator's controls on a page at their places, captions at load, shown.
struct KeypadStyle {
    int keyHeight = 30;
    QFont displayFont;
};
PaveCalculControls layOutPaveCalcul(platform::Surface* page, const KeypadStyle& style);

// The headings the result lines show at rest.
QString resultLineHeading(int line);   // 0 LabnombreA .. 4 Labajoutchiffres, page order

class PaveCalcul {
public:
    // Wires the keys' clicks and hover colours and the page's pointer move (in front of
    // whatever the page's move did already).
    PaveCalcul(const PaveCalculControls& controls, CalculatorState& state, int resultDecimals);

    // A key as its click does, by caption ("7", ",", "AE", "A", "+", "%"...): the display
    // label is read, the key runs, the label shows the new display and a message box
    // (division by zero, number too large) is shown through the dialog service.
    void press(const QString& caption);
    // The "calculs additifs" key: analyses the display into the result lines.
    void showAnalysis();

    // Every key back to its rest colours (the pointer over the page under the keys).
    void restColours();
    // The captions of the keys in dark red (the calculator window's pointer over itself).
    void darkRedCaptions();
    // "calculs additifs" and the trick key in black on pale green, as the load sets them.
    void loadColours();

    // Run after "A" has done its work: the calculator window repeats its load there.
    std::function<void()> afterClearAll;

    Calculator& calculator() { return calculator_; }
    const PaveCalculControls& controls() const { return c_; }

private:
    void wireKey(platform::Label* key, const QString& caption, const QColor& hoverText,
                 const QColor& hoverBackground);
    void setColours(platform::Label* label, const QColor& text, const QColor& background);

    PaveCalculControls c_;
    Calculator calculator_;
};

} // namespace numbers
