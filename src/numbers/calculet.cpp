#include "numbers/calculet.h"
#include "app/accessibilite.h"
#include "app/windowstack.h"
#include "platform/bitmaps.h"
#include <QCloseEvent>

namespace numbers {

Calculet::Calculet(QWidget* parent) : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Calculet"));
    setWindowTitle(QStringLiteral("Calculatrice "));
    setWindowIcon(platform::icon(102));
    resize(330, 330);
}

void Calculet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    app::nommerPourAccessibilite(this);
}

void Calculet::closeEvent(QCloseEvent* event)
{
    app::WindowStack& stack = app::WindowStack::instance();
    if (stack.window(app::WindowId::Calculet) == this) {
        event->accept();
        stack.unload(this);
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace numbers
