#include "dice/dice.h"
#include "app/randomdraw.h"
#include "dice/deajouer.h"
#include "platform/controls.h"
#include "platform/services.h"
#include <algorithm>
#include <array>
#include <vector>
#include <cmath>

namespace dice {

namespace {

struct Pip {
    double x;   // fractions of the die's width and height
    double y;
};

// Pip centres of each face, in drawing order.
const std::array<std::vector<Pip>, 6> kFaces = {{
    {{0.5, 0.5}},
    {{0.25, 0.25}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.75}, {0.5, 0.5}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}, {0.5, 0.5}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.5}, {0.75, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
}};

constexpr int kPipRadius = 10;
const QColor kPipRing(255, 0, 0);

constexpr int kLauncherRest = 212;
constexpr int kLauncherPressed = 213;
constexpr int kLaunchFrame1 = 214;
constexpr int kLaunchFrame2 = 215;

// The running trick's hooks call this for the tricks played on rolled dice only.
bool diceRollOn(const Deajouer& window, const QString& caption)
{
    // A text page resets the page but may keep the trick screen's caption.
    if (!window.titrepage.isEmpty())
        return false;
    return caption.isEmpty() || window.titrefenetre() == caption;
}

// "dice2" -> 2, "Image3" -> 3; 0 for any other control.
int dieNumber(const QString& control, const QString& prefix)
{
    if (!control.startsWith(prefix) || control.size() != prefix.size() + 1)
        return 0;
    const int number = control.back().digitValue();
    return number >= 1 && number <= 3 ? number : 0;
}

void releaseLauncher(Deajouer& window, int number, int button)
{
    platform::ImageControl* image = launcher(window, number);
    if (button == platform::LeftButton && window.compteur3.toInt() == 0) {
        for (int bitmap : {kLaunchFrame1, kLaunchFrame2, kLauncherRest})
            image->setBitmap(bitmap);
        window.imageEvent(QStringLiteral("dice%1").arg(number), {app::MouseEvent::Click});
    } else if (button == platform::RightButton) {
        // The die leaves the game, and with it every launch until the next screen.
        platform::Surface* removed = die(window, number);
        removed->hide();
        removed->setEnabled(false);
        image->setEnabled(false);
        window.compteur3 = QStringLiteral("1");
    }
}

} // namespace

platform::Surface* die(Deajouer& window, int number)
{
    switch (number) {
    case 1: return window.dice1;
    case 2: return window.dice2;
    case 3: return window.dice3;
    default: return nullptr;
    }
}

platform::ImageControl* launcher(Deajouer& window, int number)
{
    switch (number) {
    case 1: return window.Image1;
    case 2: return window.Image2;
    case 3: return window.Image3;
    default: return nullptr;
    }
}

float& diePoints(Deajouer& window, int number)
{
    switch (number) {
    case 1: return window.points.pointsde1;
    case 2: return window.points.pointsde2;
    default: return window.points.pointsde3;
    }
}

QColor pipColour(int number)
{
    switch (number) {
    case 1: return QColor(0, 0, 255);
    case 2: return QColor(255, 255, 0);
    default: return QColor(0, 255, 0);
    }
}

void dessinerde(Deajouer& window, int number, float value)
{
    platform::Surface* surface = die(window, number);
    if (!surface)
        return;
    surface->setDrawWidth(1);
    surface->setFillStyle(0);
    surface->setFillColor(pipColour(number));
    const bool face = value >= 1 && value <= 6 && std::floor(value) == value;
    if (!face)
        return;
    surface->cls();
    for (const Pip& pip : kFaces[static_cast<int>(value) - 1])
        surface->circle(qRound(pip.x * surface->width()), qRound(pip.y * surface->height()), kPipRadius, kPipRing);
}

void rollDie(Deajouer& window, int number)
{
    if (!die(window, number))
        return;
    const int value = app::randomDraw(6);
    diePoints(window, number) = static_cast<float>(value);
    dessinerde(window, number, static_cast<float>(value));
    window.playSound(QStringLiteral("sound\\dice%1.WAV").arg(value));
}

void reactToDice(Deajouer& window, const QString& control, const app::MouseEvent& event, const QString& caption)
{
    if (const int number = dieNumber(control, QStringLiteral("dice"))) {
        if (event.kind == app::MouseEvent::Click && diceRollOn(window, caption))
            rollDie(window, number);
        return;
    }
    const int number = dieNumber(control, QStringLiteral("Image"));
    if (!number)
        return;
    if (event.kind == app::MouseEvent::Down)
        launcher(window, number)->setBitmap(kLauncherPressed);
    else if (event.kind == app::MouseEvent::Up)
        releaseLauncher(window, number, event.button);
}

void showDice(Deajouer& window, const std::vector<int>& numbers)
{
    for (int number = 1; number <= 3; ++number) {
        const bool shown = std::find(numbers.begin(), numbers.end(), number) != numbers.end();
        for (QWidget* control : {static_cast<QWidget*>(die(window, number)), static_cast<QWidget*>(launcher(window, number))}) {
            control->setVisible(shown);
            control->setEnabled(shown);
        }
    }
}

void addRollingDice(Deajouer& window, int number, std::vector<int> numbers, const QString& caption)
{
    Deajouer* f = &window;
    window.setTrickStart(number, [f, number, numbers = std::move(numbers)] {
        f->commonStart(number);
        showDice(*f, numbers);
    });
    platform::chainAfter(window.trick(number).image, [f, caption](const QString& control, const app::MouseEvent& event) {
        reactToDice(*f, control, event, caption);
    });
}

} // namespace dice
