#include "app/accessibility.h"
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace app {

namespace {

// The control arrays of the windows are created as name + index ("Imagebottom9").
QString nomDansLeCode(const QString& objectName)
{
    static const QRegularExpression tableau(QStringLiteral(
        "^(Command3DLEFT|Command3DTOP|Imagebottom|bordure|Labnombre|Laboperateur|Labaffichercalculs)(\\d+)$"));
    const QRegularExpressionMatch m = tableau.match(objectName);
    return m.hasMatch() ? QStringLiteral("%1(%2)").arg(m.captured(1), m.captured(2)) : objectName;
}

void nommer(QWidget* widget)
{
    // A window is read by its caption, which names the screen it shows and changes with it.
    if (widget->objectName().isEmpty() || widget->isWindow())
        return;
    if (!widget->toolTip().isEmpty())
        widget->setAccessibleName(widget->toolTip());
    else if (auto* label = qobject_cast<QLabel*>(widget); !label || label->text().isEmpty())
        widget->setAccessibleName(nomDansLeCode(widget->objectName()));
}

} // namespace

void nameForAccessibility(QWidget* root)
{
    nommer(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        nommer(child);
}

} // namespace app
