#pragma once
// The number window opened through the window stack as the program opens it, with the
// service doubles; tricks are started by their Tours menu items, as the magician does.
#include "numbers/chiffres.h"
#include "numbers/tricktable.h"
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/windowharness.h"
#include <QAction>
#include <algorithm>
#include <map>
#include <QImage>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace numbertests {

class NumberWindowTest : public testsupport::WindowTest<numbers::Chiffres, app::WindowId::Chiffres> {
protected:
    void menu(const char* item) { testsupport::triggerItem(*fenetre, QString::fromLatin1(item)); }
    QAction* item(const QString& name) const { return fenetre->item(name); }

    // The tricks ticked in the Tours menu.
    QStringList cochés() const
    {
        QStringList items;
        for (const app::TrickInfo& row : numbers::trickTable())
            if (item(QStringLiteral("TOURSTOUR%1").arg(row.number))->isChecked())
                items << QString::number(row.number);
        return items;
    }
    // The calculator's controls that show, by name.
    QStringList calculatriceVisible() const
    {
        QStringList visibles;
        std::vector<QWidget*> controls = fenetre->calculatorControls();
        controls.push_back(fenetre->Labdivisible);
        controls.insert(controls.end(), fenetre->Labaffichercalculs.begin(), fenetre->Labaffichercalculs.end());
        for (QWidget* control : controls)
            if (control->isVisible())
                visibles << control->objectName();
        visibles.sort();
        return visibles;
    }
    // The pointer comes onto the control from elsewhere: a move to where the pointer already
    // stands (as the last test left it) would be no move at all.
    void survoler(QWidget* control)
    {
        QTest::mouseMove(fenetre->windowHandle(), QPoint(1, 1));
        testsupport::hoverOver(fenetre, control);
    }
    QImage pageVue() const { return fenetre->page->snapshot(); }
    // The colour a person sees most of on a label: its background.
    static QColor fondDe(QWidget* label)
    {
        const QImage vue = label->grab().toImage();
        std::map<QRgb, int> compte;
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x)
                ++compte[vue.pixel(x, y)];
        const auto plus = std::max_element(compte.begin(), compte.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        return plus == compte.end() ? QColor() : QColor::fromRgb(plus->first);
    }
};

} // namespace numbertests
