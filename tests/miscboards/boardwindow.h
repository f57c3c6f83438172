#pragma once
// The miscellaneous window opened through the window stack with the service doubles; the
// board tricks are started by their Tours menu items and played by clicks on the page.
#include "misc/miscwindow.h"
#include "support/pixels.h"
#include <QImage>

namespace boardtests {

class BoardTest : public misctests::MiscWindowTest {
protected:
    QImage pageVue() const { return fenetre->page->snapshot(); }
    QColor pixel(QPoint p) const { return pageVue().pixelColor(p); }
    // A press and release at a point of the page, sent to the window so that Qt finds what
    // lies in front there, as it does for a person.
    void clic(QPoint pointPage, Qt::MouseButton bouton = Qt::LeftButton)
    {
        const QPoint at = fenetre->page->mapTo(fenetre, pointPage);
        QTest::mousePress(fenetre->windowHandle(), bouton, {}, at);
        QTest::mouseRelease(fenetre->windowHandle(), bouton, {}, at);
    }
    void droit(QPoint pointPage) { clic(pointPage, Qt::RightButton); }
    void touche(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(fenetre->page, key, modifiers);
    }
    // The hidden strip's click, where the magician makes it: the top edge of the restart
    // button.
    void clicBande() { testsupport::clickOver(fenetre, fenetre->MASQUEAFFICHERTOUR); }
    // How many times this sound was asked for since the last call.
    int sons(const QString& path) { return harness.takeSounds(path); }
};

// The same, opened on trick N's screen.
template <int N>
class BoardOf : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        demarrer(N);
    }
};

} // namespace boardtests
