#pragma once
// The miscellaneous window opened through the window stack as the program opens it, with
// the service doubles and the page fixture every trick window shares; tricks are started by
// their Tours menu items, as the magician does, and whatever a trick's scene asks is
// answered Cancel: these tests look at the frame.
#include "misc/form2.h"
#include "misc/tricktable.h"
#include "support/mouse.h"
#include "support/pagewindowtest.h"
#include <QAction>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace misctests {

class MiscWindowTest : public testsupport::PageWindowTest<misc::Form2, app::WindowId::Form2> {
protected:
    // The tricks ticked in the Tours menu.
    QStringList coches() const
    {
        QStringList items;
        for (const app::TrickInfo& row : misc::trickTable())
            if (item(QStringLiteral("TOURSTOUR%1").arg(row.number))->isChecked())
                items << QString::number(row.number);
        return items;
    }
    // Number of items of a page menu shown from item 1 on, and whether they make one run.
    int itemsVisibles(const char* prefix, int count) const
    {
        int shown = 0;
        for (int k = 1; k <= count; ++k)
            if (item(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(k))->isVisible())
                shown = shown == k - 1 ? k : -1;
        return shown;
    }
    // A press and release of a mouse button on the page at (x, y), as a person clicks.
    void cliquerPage(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(fenetre->page, button, Qt::NoModifier, QPoint(x, y));
    }
    void survolerPage(int x, int y) { QTest::mouseMove(fenetre->page, QPoint(x, y)); }
    void touche(int key) { QTest::keyClick(fenetre->page, Qt::Key(key)); }
    void boutonGauche(int index) { testsupport::clickCentre(fenetre->Command3DLEFT[std::size_t(index)]); }
};

} // namespace misctests
