// The start-up benchmark reads two moments of a start from the program's output: its first
// exposed window, and the idle time after it, once the work a start leaves for then (the page
// fonts) is done. That work is posted at low priority when the first window is exposed and
// may post more; the idle moment must come after all of it, whichever of the two saw the
// exposure first. Each case runs in a process of its own: the probe watches the whole
// application for good.
#include "platform/startupprobe.h"
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Three steps posted at low priority from the first exposure, each step posting the next.
class IdleWork : public QObject {
public:
    static constexpr int kSteps = 3;
    int done = 0;

    IdleWork() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !started_ && qobject_cast<QWindow*>(watched)) {
            started_ = true;
            postStep();
        }
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != step())
            return QObject::event(event);
        if (++done < kSteps)
            postStep();
        return true;
    }

private:
    static QEvent::Type step()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    void postStep() { QCoreApplication::postEvent(this, new QEvent(step()), Qt::LowEventPriority); }

    bool started_ = false;
};

// The first word of each line, "exposed idle" for two lines.
std::string momentsOf(const std::string& output)
{
    std::istringstream lines(output);
    std::string line, moments;
    while (std::getline(lines, line)) {
        if (!moments.empty())
            moments += ' ';
        moments += line.substr(0, line.find(' '));
    }
    return moments;
}

TEST(StartupProbe, EndsAtTheFirstExposureOrOnceTheIdleWorkIsDone)
{
    struct Case {
        const char* variable;
        bool probeFirst;  // the probe watches the application before the idle work does
        bool workFinished;
        const char* moments;
    };
    const Case cases[] = {
        {"TOURS_EXIT_WHEN_SHOWN", true, false, "exposed"},
        {"TOURS_EXIT_WHEN_IDLE", true, true, "exposed idle"},
        {"TOURS_EXIT_WHEN_IDLE", false, true, "exposed idle"},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + (c.probeFirst ? ", probe first" : ", work first"));
        EXPECT_EXIT(
            {
                qputenv(c.variable, "1");
                auto& application = *qobject_cast<QApplication*>(QCoreApplication::instance());
                std::unique_ptr<IdleWork> work;
                if (!c.probeFirst)
                    work = std::make_unique<IdleWork>();
                platform::quitWhenFirstShownIfAsked(application);
                if (c.probeFirst)
                    work = std::make_unique<IdleWork>();
                QWidget window;
                window.resize(200, 100);
                window.show();
                testing::internal::CaptureStdout();
                application.exec();
                const std::string moments = momentsOf(testing::internal::GetCapturedStdout());
                if ((work->done == IdleWork::kSteps) == c.workFinished && moments == c.moments)
                    std::_Exit(0);
                std::fprintf(stderr, "work steps done: %d, moments written: %s\n", work->done, moments.c_str());
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
