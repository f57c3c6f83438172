#include "platform/modalscope.h"
#include <QCoreApplication>
#include <deque>

namespace platform {
namespace {

int openBoxes = 0;
std::deque<std::function<void()>> waiting;
bool runQueued = false;

void runWaiting();

// The run goes through the event queue: it comes after the handler that closed the last
// box has returned, unless that handler opens another box first.
void queueRun()
{
    if (runQueued || waiting.empty() || !QCoreApplication::instance())
        return;
    runQueued = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), runWaiting, Qt::QueuedConnection);
}

void runWaiting()
{
    runQueued = false;
    // A box opened since: its closing queues the run again.
    while (openBoxes == 0 && !waiting.empty()) {
        std::function<void()> action = std::move(waiting.front());
        waiting.pop_front();
        action();
    }
}

} // namespace

ModalScope::ModalScope()
{
    ++openBoxes;
}

ModalScope::~ModalScope()
{
    if (--openBoxes == 0)
        queueRun();
}

int ModalScope::depth()
{
    return openBoxes;
}

void whenNoBoxOpen(std::function<void()> action)
{
    if (!action)
        return;
    waiting.push_back(std::move(action));
    queueRun();
}

} // namespace platform
