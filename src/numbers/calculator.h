#pragma once
// The trick calculator's logic, apart from any widget: keys go in by their captions, the
// display text comes out. Both copies of the calculator (on the number window's page and
// in the calculator window) run one of these over their own state; the labels that draw
// them are bound in pavecalcul.h.
#include <QString>
#include <functional>
#include <optional>

namespace numbers {

// The calculator's state. It lives outside the windows: a window's load sets the four
// entry variables again, while resultat and nombre2 carry over for the whole run.
struct CalculatorState {
    double resultat = 0;   // the first operand, then the running result; read by "%"
    double nombre2 = 0;    // the second operand of the operation being completed
    int virgule = 0;       // -1 once the comma has been typed in the current entry
    int nbnombres = 0;     // operands entered: 0, 1, or 2 while an operator completes one
    // "AUCUNE" nothing typed since the load or "A", "NOMBS" a number being typed, "OPS" an
    // operator key was the last key, "AE" the entry was cleared.
    QString etatsaisie = QStringLiteral("AUCUNE");
    QString operateur;     // "" or the last operator key: "/", "X", "-", "+", "="

    // What the window's load (and "A") sets: the entry variables, not the operands.
    void resetEntry();
};

// The number window's copy and the calculator window's copy, each for the whole run.
CalculatorState& chiffresCalculator();
CalculatorState& calculetCalculator();

// A message box the calculator asks its window to show; the key's work is already done.
struct CalculatorMessage {
    QString prompt;
    int style = 0;
    QString title;
};

class Calculator {
public:
    // Operator results keep up to 6 decimals on the number window, 4 in the calculator
    // window; "%" keeps 4 in both.
    static constexpr int kChiffresDecimals = 6;
    static constexpr int kCalculetDecimals = 4;
    static constexpr int kPercentDecimals = 4;

    Calculator(CalculatorState& state, int resultDecimals);

    // The display. The binding hands over what its label shows before each key, since the
    // page reset and the tricks write the label too, and shows display() after it.
    void setDisplay(const QString& text) { display_ = text; }
    const QString& display() const { return display_; }
    // What the display can show whole; unset, any text. A result that does not fit loses
    // decimals, then is written with fewer significant digits and an exponent
    // ("9,99999999998E23"), never cut; an entry takes no digit past what fits.
    void setDisplayFits(std::function<bool(const QString&)> fits) { fits_ = std::move(fits); }

    // One key by its caption: "0".."9", ",", "AE", "A", "/", "+", "X", "-", "=", "%".
    // An unknown caption does nothing. Returns the message to show, if any: division by
    // zero, or a number too large (an operand or a result that a double cannot hold).
    std::optional<CalculatorMessage> press(const QString& caption);

    void enterDigit(int digit);                       // 0..9
    void enterComma();
    void clearEntry();                                // "AE"
    void clearAll();                                  // "A"
    std::optional<CalculatorMessage> applyOperator(const QString& caption);
    std::optional<CalculatorMessage> percent();

    CalculatorState& state() { return state_; }
    const CalculatorState& state() const { return state_; }

    // The value of a display text: "-5,5" -5.5, ",25" 0.25, "8," 8, "" 0, "1,5E20" 1.5e20.
    // Empty when the text holds a number too large for a double. Never throws.
    static std::optional<double> valeurlecture(const QString& text);
    // A value in the result format: minus sign, whole part without leading zero (nothing
    // when 0), always the comma, then up to `decimals` decimals without trailing zeros:
    // 8 "8,", 2/3 ",6667" (4), -0.25 "-,25", 0 ",".
    static QString formatResult(double value, int decimals);
    // The value with `significant` digits and its power of ten: 9.99e23 at 3 "9,99E23",
    // 1e20 "1E20", -1.5e-9 "-1,5E-9".
    static QString formatScientific(double value, int significant);

    static const CalculatorMessage& divisionByZeroMessage();
    static const CalculatorMessage& overflowMessage();

private:
    // Whether a digit or the comma goes on with the number on the display rather than
    // starting a new one.
    bool typing() const;
    bool shows(const QString& text) const;
    // A result in the result format if the display shows it whole, else in a shorter form.
    QString fitted(double value, int decimals) const;

    CalculatorState& state_;
    int resultDecimals_;
    QString display_;
    std::function<bool(const QString&)> fits_;
};

} // namespace numbers
