#pragma once
// Calculet: the trick calculator window, opened above the miscellaneous and dice windows
// by their calculator command. It carries the calculator's second copy, with its own state.
#include "numbers/pavecalcul.h"
#include <QWidget>
#include <memory>

namespace numbers {

class Calculet : public QWidget {
    Q_OBJECT
public:
    explicit Calculet(QWidget* parent = nullptr);
    ~Calculet() override;

    platform::Surface* page = nullptr;
    PaveCalcul& pavecalcul() { return *pave_; }
    const PaveCalculControls& controls() const { return pave_->controls(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The window's load: the entry state, the controls' places and captions, the colours
    // of "calculs additifs" and the trick key. The key "A" runs it again.
    void load();
    void offerToClose();

    std::unique_ptr<PaveCalcul> pave_;
};

} // namespace numbers
