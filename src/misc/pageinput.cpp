#include "misc/pageinput.h"
#include "app/magneto.h"
#include "misc/form2.h"
#include "platform/events.h"
#include "platform/surface.h"
#include <QCursor>

namespace misc {

namespace {

void applyDrawingState(platform::Surface& page, const DrawingState& state)
{
    if (state.fillStyle)
        page.setFillStyle(*state.fillStyle);
    if (state.fillColor)
        page.setFillColor(*state.fillColor);
    if (state.foreColor)
        page.setForeColor(*state.foreColor);
    if (state.drawWidth)
        page.setDrawWidth(*state.drawWidth);
}

// 1 for the left button alone, 2 for the right one alone; 0 otherwise.
int buttonNumber(int button)
{
    if (button == platform::LeftButton)
        return 1;
    if (button == platform::RightButton)
        return 2;
    return 0;
}

void onPagePress(Form2& window, int button, int x, int y)
{
    // The middle button does nothing, not even the hand-over.
    if (buttonNumber(button) == 0)
        return;
    window.CurrentX = float(x);
    window.CurrentY = float(y);
}

void onPageMove(Form2& window, int x, int y)
{
    window.CurrentX = float(x);
    window.CurrentY = float(y);
    // A trick that shows another pointer over part of its screen sets it after this.
    window.page->setPointer(QCursor(Qt::ArrowCursor));
    if (window.compteurson == QLatin1String("0"))
        app::showMagnetoNormal(window);
}

} // namespace

bool strictlyInside(const QRect& zone, float x, float y)
{
    return x > zone.left() && x < zone.right() && y > zone.top() && y < zone.bottom();
}

void addPageClick(Form2& window, int number, PageClick click, std::function<void()> reaction)
{
    auto play = [&window, number, click = std::move(click), reaction = std::move(reaction)](const app::MouseEvent& event) {
        if (event.kind != app::MouseEvent::Down || buttonNumber(event.button) != click.button)
            return;
        // The page's play never runs on a text page (the bibliography page keeps the caption).
        if (!window.titrepage.isEmpty())
            return;
        const app::TrickInfo* row = window.trickInfo(number);
        if (!row || window.titrefenetre() != (click.caption.isEmpty() ? row->startCaption : click.caption))
            return;
        applyDrawingState(*window.page, click.state);
        reaction();
    };
    platform::chainAfter(window.trick(number).page, std::move(play));
}

void installPageInput(Form2& window)
{
    Form2* f = &window;
    platform::MouseHandlers& mouse = window.page->mouse();
    // Before the running trick's hook, which reads the click point.
    platform::chainBefore(mouse.mouseDown,
                          [f](int button, int, int x, int y) { onPagePress(*f, button, x, y); });
    platform::chainAfter(mouse.mouseMove, [f](int, int, int x, int y) { onPageMove(*f, x, y); });
}

} // namespace misc
