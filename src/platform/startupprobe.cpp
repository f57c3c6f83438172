#include "platform/startupprobe.h"
#include <QApplication>
#include <QWindow>
#include <ctime>
#include <cstdio>

namespace platform {
namespace {

void printMoment(const char* what)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", what, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

class StartupProbe : public QObject {
public:
    StartupProbe(QApplication& application, bool untilIdle) : QObject(&application), untilIdle_(untilIdle)
    {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !exposed_) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                exposed_ = true;
                printMoment("exposed");
                // Once the window has drawn itself: a start-up ends with a visible window.
                if (untilIdle_)
                    postIdleCheck();
                else
                    quitSoon();
            }
        } else if (watched != this) {
            ++eventsSinceCheck_;
        }
        return QObject::eventFilter(watched, event);
    }

    // The check goes behind every posted event, low-priority ones too. It finds the program
    // idle when nothing else was handled between its posting and its turn; otherwise the work
    // it waited for may have posted more, and it goes behind that.
    bool event(QEvent* event) override
    {
        if (event->type() != idleCheck())
            return QObject::event(event);
        if (eventsSinceCheck_ == 0) {
            printMoment("idle");
            quitSoon();
        } else {
            postIdleCheck();
        }
        return true;
    }

private:
    static QEvent::Type idleCheck()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    void postIdleCheck()
    {
        eventsSinceCheck_ = 0;
        QCoreApplication::postEvent(this, new QEvent(idleCheck()), Qt::LowEventPriority);
    }

    static void quitSoon()
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }

    bool untilIdle_;
    bool exposed_ = false;
    int eventsSinceCheck_ = 0;
};

} // namespace

void quitWhenFirstShownIfAsked(QApplication& application)
{
    const bool untilIdle = !qEnvironmentVariableIsEmpty("TOURS_EXIT_WHEN_IDLE");
    if (untilIdle || !qEnvironmentVariableIsEmpty("TOURS_EXIT_WHEN_SHOWN"))
        new StartupProbe(application, untilIdle);
}

} // namespace platform
