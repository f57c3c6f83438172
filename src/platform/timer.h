#pragma once
// A window timer: interval, enabled, tick on the UI thread. In manual mode (tests) no
// real timer runs and ticks are raised by hand with fire().
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int intervalMs = 1000, QObject* parent = nullptr);
    void setInterval(int ms);
    int interval() const;
    void setEnabled(bool on);
    bool isEnabled() const;
    void fire();                       // one tick now, if enabled
    std::function<void()> tick;

    static void setManualMode(bool manual);
    static bool manualMode();

private:
    QTimer timer_;
    bool enabled_ = false;
};

} // namespace platform
