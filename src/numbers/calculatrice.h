#pragma once
// The trick calculator's logic, apart from any widget: keys go in by their captions, the
// display text comes out. Both copies of the calculator (on the number window's page and
// in the calculator window) run one of these over their own state; the labels that draw
// them are bound in pavecalcul.h.
#include <QString>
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
    void reinitialiserSaisie();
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

class Calculatrice {
public:
    // Operator results keep up to 6 decimals on the number window, 4 in the calculator
    // window; "%" keeps 4 in both.
    static constexpr int kDecimalesChiffres = 6;
    static constexpr int kDecimalesCalculet = 4;
    static constexpr int kDecimalesPourcentage = 4;

    Calculatrice(CalculatorState& state, int resultDecimals);

    // The display. The binding hands over what its label shows before each key, since the
    // page reset and the tricks write the label too, and shows affichage() after it.
    void setAffichage(const QString& text) { affichage_ = text; }
    const QString& affichage() const { return affichage_; }

    // One key by its caption: "0".."9", ",", "AE", "A", "/", "+", "X", "-", "=", "%".
    // An unknown caption does nothing. Returns the message to show, if any: division by
    // zero, or a number too large (an operand or a result that a double cannot hold).
    std::optional<CalculatorMessage> touche(const QString& caption);

    void chiffre(int digit);                          // 0..9
    void virgule();
    void annulerEntree();                             // "AE"
    void annuler();                                   // "A"
    std::optional<CalculatorMessage> operateur(const QString& caption);
    std::optional<CalculatorMessage> pourcentage();

    CalculatorState& etat() { return state_; }
    const CalculatorState& etat() const { return state_; }

    // The value of a display text: "-5,5" -5.5, ",25" 0.25, "8," 8, "" 0. Empty when the
    // text holds a number too large for a double. Never throws.
    static std::optional<double> valeurlecture(const QString& text);
    // A value in the result format: minus sign, whole part without leading zero (nothing
    // when 0), always the comma, then up to `decimals` decimals without trailing zeros:
    // 8 "8,", 2/3 ",6667" (4), -0.25 "-,25", 0 ",".
    static QString formater(double value, int decimals);

    static const CalculatorMessage& messageDivisionParZero();
    static const CalculatorMessage& messageDepassement();

private:
    CalculatorState& state_;
    int resultDecimals_;
    QString affichage_;
};

} // namespace numbers
