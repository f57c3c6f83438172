#include "support/pagewindowtest.h"
#include "app/lock.h"
#include "platform/surface.h"
#include "support/mouse.h"
#include <QApplication>
#include <QImage>
#include <QTest>

namespace testsupport {

void PageWindow::prepare(app::FenetreTour* window)
{
    window_ = window;
    app::resetLock();
    services_.dialogs.cancelUnscripted();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void PageWindow::finish() { app::resetLock(); }

void PageWindow::ouvrirTour(int number)
{
    startTrick(*window_, number);
    ASSERT_EQ(window_->codetour, QStringLiteral("A%1").arg(number)) << "the trick did not start";
    takeInformation();
}

void PageWindow::ouvrirSecret(int number, int k)
{
    ouvrirTour(number);
    menu(QStringLiteral("SECRETPAGE%1").arg(k));
}

void PageWindow::pageSuivante() const { clickCentre(window_->Command3DLEFT[6]); }
void PageWindow::pagePrecedente() const { clickCentre(window_->Command3DLEFT[5]); }

QStringList PageWindow::takeInformation()
{
    QStringList shown;
    for (const DialogCall& box : services_.dialogs.calls())
        if (box.kind == DialogKind::MsgBox && box.style == 64 && box.title == QLatin1String("Information!"))
            shown << box.prompt;
    services_.dialogs.clear();
    return shown;
}

int PageWindow::textPixels(int top, int bottom, const QColor& colour) const
{
    const QImage shot = window_->page->snapshot();
    int count = 0;
    for (int y = std::max(0, top); y < std::min(bottom, shot.height()); ++y)
        for (int x = 0; x < shot.width(); ++x)
            count += shot.pixelColor(x, y) == colour;
    return count;
}

} // namespace testsupport
