#pragma once
// Calculet: the trick calculator window, opened above the miscellaneous and dice windows
// by their calculator command. Its keys come with the calculator itself.
#include <QWidget>

namespace numbers {

class Calculet : public QWidget {
    Q_OBJECT
public:
    explicit Calculet(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace numbers
