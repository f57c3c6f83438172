#pragma once
// deajouer: the dice window, the frame plus three dice (picture boxes on the page) and
// their launchers.
#include "app/fenetretour.h"
#include <QPoint>

namespace dice {

// The die points: window variables, so they outlive an unload.
struct DeajouerVariables {
    float pointsde1 = 0;
    float pointsde2 = 0;
    float pointsde3 = 0;
    float totalpoints = 0;
};
DeajouerVariables& deajouerVariables();

const app::WindowProfile& deajouerProfile();

class Deajouer : public app::FenetreTour {
    Q_OBJECT
public:
    explicit Deajouer(QWidget* parent = nullptr);

    platform::Surface* dice1 = nullptr;
    platform::Surface* dice2 = nullptr;
    platform::Surface* dice3 = nullptr;
    platform::ImageControl* Image1 = nullptr;
    platform::ImageControl* Image2 = nullptr;
    platform::ImageControl* Image3 = nullptr;

    DeajouerVariables& points;

    // The last pointer position over the page or over a picture a trick lays on it, in that
    // control's pixels: a trick that plays what lies under a click reads it here.
    QPoint pointerPosition;

    // Puts the dice and their launchers at their places on the page (load and reset).
    void placeDice();

protected:
    void pageResetOwnSteps() override;
};

} // namespace dice
