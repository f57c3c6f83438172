#pragma once
// FORM2: the miscellaneous-trick window, the program's first window: the frame plus
// nine court-card images that its tricks use as tiles, banknotes, hats or photographs,
// and the month calendar.
//
// How a trick plugs in (one file, src/misc/tours/tour<N>.cpp, and its row in
// tricktable.cpp naming its installer):
//
// - Start. The installer attaches the trick's start to its Tours item:
//       fenetre.setTrickStart(N, [&fenetre] { fenetre.commonStart(N); ...scene... });
//   commonStart() runs the common start from the trick's row of tricktable.cpp (code,
//   caption, style, empty heading, page reset, page items, check mark, strip, click
//   sound). A trick whose row names no installer starts on that alone, on an empty page.
//   The previous/next commands, the restart button and the strip all run this start.
// - Page clicks (pageinput.h). Each click a trick plays on its page is registered from
//   its installer, with its button, its screen and the drawing state it prepares:
//       addPageClick(fenetre, N, {.button = 1, .state = {.foreColor = rouge}}, [&fenetre] { ... });
//   The click point is in CurrentX/CurrentY before any trick hook runs; the reaction runs
//   after the trick's own fenetre.trick(N).page.
// - Keys (pagekeys.h). addPageKey(fenetre, N, reaction) gives the trick's page-key hook
//   the key code of each key pressed on its trick screen; the animated tricks
//   give Pause and Enter to the trick timer with app::addTimerKeys(fenetre, N).
// - Timer. app::addTimerStep(fenetre, N, step) runs step at every tick of Timer1 while the
//   trick screen is shown; a trick that also acts on one of its text pages chains onto
//   fenetre.trick(N).timer1 itself.
// - Forcing strip (app/forcingstrip.h). fenetre.trick(N).forcedScreen draws the forced
//   outcome after the frame has put the trick screen back (caption, style, page reset, check
//   mark, click sound); the frame hides the strip afterwards. A strip trick without one
//   restarts.
// - Parts. The page buttons, where no text page turns, go to fenetre.trick(N).partButtons
//   (a trick played over two screens switches them there).
// - Everything else of a trick screen (page MouseUp, imagepage, the court-card images,
//   boutonson1) goes through the frame's per-trick hooks, fenetre.trick(N).page/.imagepage/
//   .image/.boutonson1, which run for the running trick only; guard them with onStartScreen()
//   where they belong to the trick screen.
#include "app/fenetretour.h"

#include "platform/calendar.h"
#include <QColor>

namespace misc {

const app::WindowProfile& form2Profile();

class Form2 : public app::FenetreTour {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    // "cardjd", "cardjh", "cardjs", "cardqd", "cardqh", "cardqs", "cardkc", "cardkh",
    // "cardks"; nullptr for any other name.
    platform::ImageControl* card(const QString& name) const;
    static const QStringList& cardNames();

    platform::LazyWidget<platform::MonthCalendar> calendrier1;

    // The window's own current position: the last point moved over or clicked on the
    // page, in page pixels, apart from the page's print position. The click reactions
    // read the click point here.
    float CurrentX = 0;
    float CurrentY = 0;
    // The foreground colour of the hidden label compteurdejeu (a board trick keeps its
    // current colour there).
    QColor compteurdejeuColour = Qt::black;

protected:
    void pageResetOwnSteps() override;

private:
    std::map<QString, platform::ImageControl*> cards_;
};

// Shows another screen of the running trick: its caption, the style, no heading, the page
// reset and the trick's item checked again (parts, forced screens).
void showTrickScreen(Form2& window, int number, const QString& caption,
                     const QString& style = QStringLiteral("BC"));

// The frame's guard under the names the miscellaneous tricks use: the trick's start
// screen, or one of its screens by its caption (a part, a step).
inline bool onStartScreen(const Form2& window, int number) { return window.onTrickScreen(number); }
inline bool onScreen(const Form2& window, int number, const QString& caption)
{
    return !caption.isEmpty() && window.onTrickScreen(number, caption);
}

} // namespace misc
