#include "support/windowharness.h"
#include "trickwindows.h"
#include <QAction>
#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <ostream>

namespace app {

void PrintTo(WindowId id, std::ostream* out)
{
    *out << testsupport::windowName(id);
}

} // namespace app

namespace testsupport {

const char* windowName(app::WindowId id)
{
    switch (id) {
    case app::WindowId::Cartes: return "Cards";
    case app::WindowId::Form2: return "Misc";
    case app::WindowId::Chiffres: return "Numbers";
    case app::WindowId::Deajouer: return "Dice";
    case app::WindowId::Calculet: return "Calculator";
    }
    return "Unknown";
}

WindowHarness::WindowHarness()
{
    app::WindowStack& stack = app::WindowStack::instance();
    stack.clear();
    settle();
    app::registerTrickWindows();
    stack.onEmpty = [this] { ++programEnds_; };
}

WindowHarness::~WindowHarness()
{
    app::WindowStack& stack = app::WindowStack::instance();
    stack.onEmpty = nullptr;
    stack.clear();
    settle();
}

app::FenetreTour* WindowHarness::open(app::WindowId id)
{
    app::WindowStack::instance().push(id);
    settle();
    return dynamic_cast<app::FenetreTour*>(app::WindowStack::instance().window(id));
}

app::FenetreTour* WindowHarness::top() const
{
    return dynamic_cast<app::FenetreTour*>(topWidget());
}

QWidget* WindowHarness::topWidget() const
{
    return app::WindowStack::instance().top();
}

std::vector<app::WindowId> WindowHarness::chain() const
{
    return app::WindowStack::instance().ids();
}

void WindowHarness::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int WindowHarness::takeSounds(const QString& path)
{
    int count = 0;
    const auto& played = services.sounds->played;
    for (std::size_t i = soundsSeen_; i < played.size(); ++i)
        if (played[i].path == path)
            ++count;
    soundsSeen_ = played.size();
    return count;
}

void triggerItem(app::FenetreTour& window, const QString& item)
{
    QAction* action = window.item(item);
    ASSERT_NE(action, nullptr) << item.toStdString();
    action->trigger();
}

std::vector<int> trickNumbers(const app::TrickTable& table)
{
    std::vector<int> numbers;
    for (const app::TrickInfo& row : table)
        numbers.push_back(row.number);
    return numbers;
}

::testing::AssertionResult coversEveryTrick(const app::TrickTable& table, std::vector<int> cases)
{
    std::vector<int> tricks = trickNumbers(table);
    std::sort(tricks.begin(), tricks.end());
    std::sort(cases.begin(), cases.end());
    if (cases == tricks)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    std::vector<int> missing, unknown;
    std::set_difference(tricks.begin(), tricks.end(), cases.begin(), cases.end(), std::back_inserter(missing));
    std::set_difference(cases.begin(), cases.end(), tricks.begin(), tricks.end(), std::back_inserter(unknown));
    for (int number : missing)
        failure << "N°" << number << " has no case. ";
    for (int number : unknown)
        failure << "N°" << number << " is no trick of the window. ";
    if (missing.empty() && unknown.empty())
        failure << "a trick has two cases.";
    return failure;
}

void startTrick(app::FenetreTour& window, int number)
{
    triggerItem(window, QStringLiteral("TOURSTOUR%1").arg(number));
}

} // namespace testsupport
