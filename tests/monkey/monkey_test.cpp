// A spectator let loose on the program: random clicks (left, right, double), pointer
// moves, keys, menu commands, timer ticks and closed windows over every window and trick,
// every box answered at random (empty, letters, huge, negative, decimal comma, 500
// characters...). Nothing may crash, trip a sanitizer or hang.
//
// The generator is seeded, so a run replays: a failure prints the seed and the step.
//   TOURS_MONKEY_ACTIONS=100000 [TOURS_MONKEY_SEED=n] [TOURS_MONKEY_TRACE=1]
//   build-tests/tests/test_monkey --gtest_filter=Monkey.LongRun
// runs the long monkey (seed from the clock when none is given); TOURS_MONKEY_TRACE
// prints every action, to see the way to a failure.
#include "support/windowharness.h"
#include "platform/timer.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <exception>
#include <mutex>
#include <random>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define TOURS_HAS_SANITIZER 1
#endif

namespace {

using app::WindowId;

// Where the run stands, for the messages written when it dies.
struct Whereabouts {
    std::uint64_t seed = 0;
    std::atomic<long> step{0};
    char action[512] = "";
};
Whereabouts whereabouts;

void printWhereabouts()
{
    std::fprintf(stderr, "\nmonkey: seed %llu, step %ld, action: %s\n",
                 static_cast<unsigned long long>(whereabouts.seed), whereabouts.step.load(),
                 whereabouts.action);
    std::fflush(stderr);
}

void onFatalSignal(int signal)
{
    printWhereabouts();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Says where the run stands when it dies, whichever way.
void installDeathReports()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
#ifdef TOURS_HAS_SANITIZER
    __sanitizer_set_death_callback(printWhereabouts);
#endif
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onFatalSignal);
    std::set_terminate([] {
        printWhereabouts();
        std::abort();
    });
}

// Aborts the run when one action takes longer than any action may (a hang), saying where.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              long seen = -1;
              while (!done_) {
                  if (wake_.wait_for(lock, limit, [this] { return done_; }))
                      return;
                  const long now = whereabouts.step.load();
                  if (now == seen) {
                      std::fprintf(stderr, "\nmonkey: no progress for %lld s, a hang\n",
                                   static_cast<long long>(limit.count()));
                      printWhereabouts();
                      std::abort();
                  }
                  seen = now;
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

class Monkey;

// Boxes answered as a spectator might: any button the box has, any text.
class RandomDialogs : public platform::Dialogs {
public:
    explicit RandomDialogs(Monkey& monkey) : monkey_(monkey) {}
    void beep() override {}

protected:
    int showMsgBox(const QString& prompt, int style, const QString& title) override;
    QString showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                         std::optional<QPoint> at) override;
    QString showSecretInputBox(const QString& prompt, const QString& title) override;

private:
    Monkey& monkey_;
};

// Draws in [0, 1) from the monkey's generator, so the tricks' own draws replay too.
class SeededRandom : public platform::Random {
public:
    explicit SeededRandom(std::mt19937_64& generator) : generator_(generator) {}
    double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }
    void randomize() override {}

private:
    std::mt19937_64& generator_;
};

class Monkey {
public:
    Monkey(std::uint64_t seed, bool trace)
        : generator_(seed), trace_(trace), dialogs_(*this), random_(generator_)
    {
        whereabouts.seed = seed;
        whereabouts.step = 0;
        harness_.services.dialogs.cancelUnscripted();
        platform::services().dialogs = &dialogs_;
        platform::services().random = &random_;
    }

    void run(long actions)
    {
        // A popup menu (the calendar's month list) waits in a loop of its own until it is
        // closed: the spectator closes it, as he would pick from it or press Escape.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        closer.start(20);
        const WindowId first[] = {WindowId::Form2, WindowId::Cartes, WindowId::Chiffres, WindowId::Deajouer};
        harness_.open(first[pick(4)]);
        for (long step = 1; step <= actions; ++step) {
            whereabouts.step = step;
            if (app::WindowStack::instance().empty()) {
                // The last window was closed: the magician starts the program again.
                note("program started again");
                harness_.open(first[pick(4)]);
                continue;
            }
            act();
            harness_.settle();
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(generator_); }

    int answerButton(int style)
    {
        // Closing a box answers Cancel whatever its buttons.
        if (style == 35) {
            const int answers[] = {platform::AnswerYes, platform::AnswerNo, platform::AnswerCancel};
            return answers[pick(3)];
        }
        return chance(0.8) ? platform::AnswerOk : platform::AnswerCancel;
    }

    QString answerText()
    {
        switch (pick(12)) {
        case 0: return {};
        case 1: return QString::number(pick(10));
        case 2: return QString::number(pick(100));
        case 3: return QString::number(1 + pick(52));
        case 4: return QStringLiteral("-%1").arg(pick(1000));
        case 5: return QStringLiteral("%1,%2").arg(pick(100)).arg(pick(100));
        case 6: return QStringLiteral("99999999999999999999999999999999");
        case 7: return QStringLiteral("1e308");
        case 8: return letters(1 + pick(12));
        case 9: return letters(500);
        case 10: {
            const char* odd[] = {" 12 ", "0", "-0", "2147483648", "-2147483649", "3.5", "NaN", "inf",
                                 "%s%n", "'", "\"", "\\", "12abc", "é", "ÀÉœ…", "\t", "0x10", "+7"};
            return QString::fromUtf8(odd[pick(int(std::size(odd)))]);
        }
        default: return QString::number(pick(20000));
        }
    }

    void note(const QString& action)
    {
        const QByteArray text = action.toUtf8();
        std::snprintf(whereabouts.action, sizeof whereabouts.action, "%s", text.constData());
        if (trace_) {
            std::fprintf(stderr, "monkey %ld: %s\n", whereabouts.step.load(), text.constData());
            std::fflush(stderr);
        }
    }

private:
    QString letters(int n)
    {
        static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ éèàçœ");
        QString text;
        for (int i = 0; i < n; ++i)
            text += alphabet[pick(int(alphabet.size()))];
        return text;
    }

    QWidget* top() const { return harness_.topWidget(); }

    // What a person can see and point at in the window.
    QList<QWidget*> visibleControls(QWidget* window) const
    {
        QList<QWidget*> shown;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible() && child->window() == window && !child->rect().isEmpty())
                shown << child;
        return shown;
    }

    // Every menu command a person could choose now: visible and enabled, in a menu that is.
    void collectCommands(const QList<QAction*>& actions, QList<QAction*>& commands) const
    {
        for (QAction* action : actions) {
            if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
                continue;
            if (QMenu* menu = action->menu())
                collectCommands(menu->actions(), commands);
            else
                commands << action;
        }
    }

    QString describe(QWidget* widget) const
    {
        QString name = widget->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(widget->metaObject()->className());
        return name + QStringLiteral(" of ") + widget->window()->windowTitle();
    }

    void act()
    {
        QWidget* window = top();
        const int kind = pick(100);
        if (kind < 22)
            menuCommand(window);
        else if (kind < 62)
            mouse(window);
        else if (kind < 80)
            key(window);
        else if (kind < 92)
            ticks(window);
        else if (kind < 97)
            hover(window);
        else {
            note(QStringLiteral("close box of ") + window->windowTitle());
            window->close();
        }
    }

    void menuCommand(QWidget* window)
    {
        QList<QAction*> commands;
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuBar()->isVisible())
            collectCommands(main->menuBar()->actions(), commands);
        if (commands.isEmpty())
            return mouse(window);
        QAction* command = commands[pick(int(commands.size()))];
        note(QStringLiteral("menu %1 \"%2\"").arg(command->objectName(), command->text()));
        command->trigger();
    }

    // A point of the window: over one of its controls most of the time, else anywhere.
    QPoint somewhere(QWidget* window, QString& over)
    {
        const QList<QWidget*> controls = visibleControls(window);
        if (!controls.isEmpty() && chance(0.7)) {
            QWidget* control = controls[pick(int(controls.size()))];
            const QPoint inside(pick(control->width()), pick(control->height()));
            over = describe(control);
            return control->mapTo(window, inside);
        }
        over = window->windowTitle();
        return QPoint(pick(std::max(1, window->width())), pick(std::max(1, window->height())));
    }

    void mouse(QWidget* window)
    {
        QString over;
        const QPoint at = somewhere(window, over);
        const int gesture = pick(10);
        const Qt::MouseButton button = gesture < 6 ? Qt::LeftButton : gesture < 8 ? Qt::RightButton : Qt::LeftButton;
        const bool twice = gesture >= 8;
        const Qt::KeyboardModifiers modifiers = chance(0.1) ? Qt::ShiftModifier : Qt::NoModifier;
        note(QStringLiteral("%1 %2click at %3,%4 over %5")
                 .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"),
                      twice ? QStringLiteral("double ") : QString())
                 .arg(at.x())
                 .arg(at.y())
                 .arg(over));
        QWindow* handle = window->windowHandle();
        if (!handle)
            return;
        if (twice)
            QTest::mouseDClick(handle, button, modifiers, at);
        else
            QTest::mouseClick(handle, button, modifiers, at);
    }

    void hover(QWidget* window)
    {
        QString over;
        const QPoint at = somewhere(window, over);
        note(QStringLiteral("pointer to %1,%2 over %3").arg(at.x()).arg(at.y()).arg(over));
        if (QWindow* handle = window->windowHandle())
            QTest::mouseMove(handle, at);
    }

    void key(QWidget* window)
    {
        static const Qt::Key keys[] = {
            Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
            Qt::Key_8, Qt::Key_9, Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_N, Qt::Key_O, Qt::Key_R,
            Qt::Key_Z, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace,
            Qt::Key_Delete, Qt::Key_Tab, Qt::Key_Pause, Qt::Key_F1, Qt::Key_F8, Qt::Key_F9, Qt::Key_Left,
            Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Minus, Qt::Key_Comma, Qt::Key_Period,
            Qt::Key_Eacute};
        const Qt::Key k = keys[pick(int(std::size(keys)))];
        // To the control that has the focus, or to one the pointer brought it to.
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window || chance(0.5)) {
            const QList<QWidget*> controls = visibleControls(window);
            target = controls.isEmpty() ? window : controls[pick(int(controls.size()))];
        }
        const Qt::KeyboardModifiers modifiers = chance(0.1) ? Qt::ShiftModifier
                                                : chance(0.05)  ? Qt::ControlModifier
                                                                : Qt::NoModifier;
        note(QStringLiteral("key %1 (modifiers %2) to %3").arg(int(k)).arg(int(modifiers)).arg(describe(target)));
        QTest::keyClick(target, k, modifiers);
    }

    void ticks(QWidget* window)
    {
        QList<platform::Timer*> running;
        for (platform::Timer* timer : window->findChildren<platform::Timer*>())
            if (timer->isEnabled())
                running << timer;
        if (running.isEmpty())
            return mouse(window);
        platform::Timer* timer = running[pick(int(running.size()))];
        const int count = 1 + pick(30);
        note(QStringLiteral("%1 ticks of %2").arg(count).arg(timer->objectName()));
        // The window may go, and its timers with it, under a tick.
        QPointer<platform::Timer> alive(timer);
        for (int i = 0; i < count && alive && alive->isEnabled(); ++i) {
            alive->fire();
            harness_.settle();
        }
    }

    std::mt19937_64 generator_;
    bool trace_;
    RandomDialogs dialogs_;
    SeededRandom random_;
    // Last, so that its windows go while the doubles they may still call are there.
    testsupport::WindowHarness harness_;
};

int RandomDialogs::showMsgBox(const QString& prompt, int style, const QString& title)
{
    return monkey_.answerButton(style);
}

QString RandomDialogs::showInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                    std::optional<QPoint>)
{
    return monkey_.chance(0.05) ? defaultText : monkey_.answerText();
}

QString RandomDialogs::showSecretInputBox(const QString& prompt, const QString& title)
{
    return monkey_.answerText();
}

void runMonkey(std::uint64_t seed, long actions)
{
    installDeathReports();
    std::printf("monkey: seed %llu, %ld actions\n", static_cast<unsigned long long>(seed), actions);
    std::fflush(stdout);
    // Far more than any action takes, even under the sanitizers on a busy machine.
    Watchdog watchdog(std::chrono::seconds(120));
    Monkey monkey(seed, !qEnvironmentVariableIsEmpty("TOURS_MONKEY_TRACE"));
    SCOPED_TRACE(::testing::Message() << "monkey seed " << seed);
    monkey.run(actions);
}

// A short run of fixed seeds in the suite: each case runs in a shard of its own.
class MonkeyShort : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyShort, SurvivesRandomActions)
{
    runMonkey(GetParam(), 700);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyShort, ::testing::Values(1, 2, 3, 4));

TEST(Monkey, LongRun)
{
    const long actions = qEnvironmentVariableIntValue("TOURS_MONKEY_ACTIONS");
    if (actions <= 0)
        GTEST_SKIP() << "set TOURS_MONKEY_ACTIONS to run the long monkey";
    bool given = false;
    const std::uint64_t seed = qEnvironmentVariable("TOURS_MONKEY_SEED").toULongLong(&given);
    runMonkey(given ? seed : std::uint64_t(std::random_device{}()), actions);
}

} // namespace
