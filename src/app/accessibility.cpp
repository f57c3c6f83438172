#include "app/accessibility.h"
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace app {

namespace {

// The control arrays of the windows are created as name + index ("Imagebottom9") and read
// as the code names them ("Imagebottom(9)").
QString nameInCode(const QString& objectName)
{
    static const QLatin1String arrays[] = {
        QLatin1String("Command3DLEFT"), QLatin1String("Command3DTOP"), QLatin1String("Imagebottom"),
        QLatin1String("bordure"), QLatin1String("Labnombre"), QLatin1String("Laboperateur"),
        QLatin1String("Labaffichercalculs")};
    for (const QLatin1String array : arrays) {
        if (objectName.size() <= array.size() || !objectName.startsWith(array))
            continue;
        const QStringView index = QStringView(objectName).sliced(array.size());
        if (std::all_of(index.begin(), index.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return QStringLiteral("%1(%2)").arg(array, index);
    }
    return objectName;
}

void giveName(QWidget* widget)
{
    // A window is read by its caption, which names the screen it shows and changes with it.
    if (widget->objectName().isEmpty() || widget->isWindow())
        return;
    if (!widget->toolTip().isEmpty())
        widget->setAccessibleName(widget->toolTip());
    else if (auto* label = qobject_cast<QLabel*>(widget); !label || label->text().isEmpty())
        widget->setAccessibleName(nameInCode(widget->objectName()));
}

} // namespace

void nameForAccessibility(QWidget* root)
{
    giveName(root);
    for (QWidget* child : root->findChildren<QWidget*>())
        giveName(child);
}

} // namespace app
