#include "platform/startupprobe.h"
#include <QApplication>
#include <QWindow>
#include <ctime>
#include <cstdio>

namespace platform {
namespace {

class FirstExposure : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !seen_) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                seen_ = true;
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("exposed %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                // Once the window has drawn itself: a start-up ends with a visible window.
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

void quitWhenFirstShownIfAsked(QApplication& application)
{
    if (qEnvironmentVariableIsEmpty("TOURS_EXIT_WHEN_SHOWN"))
        return;
    application.installEventFilter(new FirstExposure(&application));
}

} // namespace platform
