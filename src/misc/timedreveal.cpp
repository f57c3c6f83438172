#include "misc/timedreveal.h"
#include "misc/form2.h"
#include "platform/timer.h"
#include <QCursor>

namespace misc {

namespace {

constexpr int kRevealWait = 7000;

} // namespace

void startTimedReveal(Form2& window)
{
    window.compteurtimer1 = QStringLiteral("1");
    window.Timer1->setInterval(kRevealWait);
    window.Timer1->setEnabled(true);
}

// The later step is tested first, so that one tick moves one step.
void advanceTimedReveal(Form2& window, const std::function<void()>& reveal)
{
    if (window.compteurtimer1 == QLatin1String("2")) {
        window.page->setPointer(QCursor(Qt::ArrowCursor));
        window.compteurtimer1 = QStringLiteral("3");
        window.Timer1->setInterval(999);
    }
    if (window.compteurtimer1 == QLatin1String("1")) {
        window.Timer1->setInterval(kRevealWait);
        reveal();
        window.compteurtimer1 = QStringLiteral("2");
    }
}

} // namespace misc
