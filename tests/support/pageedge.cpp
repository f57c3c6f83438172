#include "support/pageedge.h"
#include "support/printlog.h"
#include <QStringList>

namespace testsupport {

QString pastThePageEdge(const QString& text, const QRect& ink, const QRect& page)
{
    QStringList edges;
    if (ink.left() < page.left())
        edges << QStringLiteral("left");
    if (ink.top() < page.top())
        edges << QStringLiteral("top");
    if (ink.right() > page.right())
        edges << QStringLiteral("right");
    if (ink.bottom() > page.bottom())
        edges << QStringLiteral("bottom");
    if (edges.isEmpty())
        return {};
    const QString edge = edges.size() == 1 ? QStringLiteral("edge") : QStringLiteral("edges");
    return QStringLiteral("\"%1\" at (%2, %3)-(%4, %5) runs past the page's %6 %7")
        .arg(text)
        .arg(ink.left())
        .arg(ink.top())
        .arg(ink.left() + ink.width())
        .arg(ink.top() + ink.height())
        .arg(edges.join(QStringLiteral(" and ")), edge);
}

::testing::AssertionResult printsInsideThePage(const app::FenetreTour& fenetre)
{
    const platform::Surface& page = *fenetre.page;
    QStringList faults;
    for (const platform::Surface::PrintedText& printed : page.printed())
        if (readable(page, printed))
            if (const QString fault = pastThePageEdge(printed.text, inkBox(printed), page.rect()); !fault.isEmpty())
                faults << fault;
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "N°" << fenetre.runningTrick() << " \"" << fenetre.titrefenetre().toStdString() << "\" prints past its "
           << page.width() << " x " << page.height() << " page:\n    "
           << faults.join(QStringLiteral("\n    ")).toStdString();
}

} // namespace testsupport
