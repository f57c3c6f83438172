/*
 * Lights the picture buttons and puts them back, driven by constant tables of bitmap numbers and
 * status texts. installHover chains a step in front of the controls' own mouse handlers; a move
 * over a button typically swaps its picture, writes the status line and sets Labelallboutons to
 * "on". A move over a surface reads that flag, restores the panels it names and sets the flag to
 * "out", so later moves leave the pictures alone. The controls must exist before installHover
 * runs, since it dereferences them at once.
 */
#include "app/hover.h"
#include "app/fenetretour.h"
#include "platform/controls.h"
#include <QAction>
#include <QEvent>
#include <QMenu>

namespace app {

namespace {

struct LeftButton {
    int index;
    int normal;
    int lit;
    const char* status;
    int partner;   // the other button of its pair, -1 when none
};

const LeftButton kLeftPanelButtons[] = {
    {0, 135, 136, "Description du tour (effet)", -1},
    {1, 146, 147, "Le secret du tour (secret)", -1},
    {2, 156, 157, "Le tour précédent", 3},
    {3, 154, 155, "Le tour suivant", 2},
    {5, 142, 143, "Page précédente", 6},
    {6, 140, 141, "Page suivante", 5},
};

constexpr int kCurtainClosed = 159;
constexpr int kCurtainOpen = 158;

struct TopButton {
    int normal;
    int lit;
    const char* status;
};

// The top panel's button that leads to each trick window, in WindowId order.
const TopButton kWindowButtons[] = {
    {202, 203, "Tours de cartes"},
    {200, 201, "Tours divers"},
    {210, 211, "La brivane des chiffres"},
    {206, 207, "Les dés à jouer"},
};

// A target beyond the four rows gets bitmap 0 and an empty status instead of a read past the
// table.
TopButton windowButton(WindowId target)
{
    const auto index = std::size_t(target);
    return index < std::size(kWindowButtons) ? kWindowButtons[index] : TopButton{0, 0, ""};
}
const TopButton kQuitButton = {208, 209, "Quitter"};

// Command3DTOP 0, 1, 3 and 5: the three other windows, then leaving.
const int kTopIndexes[] = {0, 1, 3, 5};

// The button's index is not the slot of its target: index 3 reads topTargets[2], and 5, like any
// index not listed, gives the quit button.
TopButton topButton(const FenetreTour& window, int index)
{
    switch (index) {
    case 0: return windowButton(window.profile().topTargets[0]);
    case 1: return windowButton(window.profile().topTargets[1]);
    case 3: return windowButton(window.profile().topTargets[2]);
    default: return kQuitButton;
    }
}

enum class When { Always, SoundOn, SoundOff };

struct BottomButton {
    int index;
    int normal;
    int lit;
    const char* status;
    When when;
};

// Button 8, the padlock, is apart: its picture shows the lock, not the pointer.
const BottomButton kBottomButtons[] = {
    {0, 131, 132, "Plein écran", When::Always},
    {1, 150, 151, "Son ON", When::SoundOn},
    {5, 152, 153, "Son OFF", When::SoundOff},
    {2, 128, 129, "A propos de l'auteur...", When::Always},
    {3, 125, 126, "Afficher la calculatrice", When::Always},
    {4, 133, 134, "Ecran normal", When::Always},
    {6, 123, 124, "Applaudissez", When::Always},
};

bool soundIsOn(const FenetreTour& window)
{
    return window.compteurson == QLatin1String("0");
}

// compteurson holds text: "0" is sound on and "1" sound off, so with any other value neither sound
// button answers the pointer.
bool holds(const FenetreTour& window, When when)
{
    switch (when) {
    case When::Always: return true;
    case When::SoundOn: return window.compteurson == QLatin1String("0");
    case When::SoundOff: return window.compteurson == QLatin1String("1");
    }
    return false;
}

bool buttonLit(const FenetreTour& window)
{
    return window.Labelallboutons == QLatin1String("on");
}

// The pointer may go from button 2 to 3 without crossing a surface, so the partner is put back
// here: 3 shows 155 and 2 returns to 156. With a partner of -1 the other buttons keep their
// pictures.
void lightLeftButton(FenetreTour& window, const LeftButton& button)
{
    writeStatus(window, QString::fromUtf8(button.status));
    window.Command3DLEFT[button.index]->setBitmap(button.lit);
    if (button.partner >= 0)
        for (const LeftButton& other : kLeftPanelButtons)
            if (other.index == button.partner)
                window.Command3DLEFT[other.index]->setBitmap(other.normal);
}

// The three other buttons are reset at every move, so going directly from one to the next does not
// leave two lit.
void hoverTopButton(FenetreTour& window, int index)
{
    const TopButton button = topButton(window, index);
    writeStatus(window, QString::fromUtf8(button.status));
    window.Command3DTOP[index]->setBitmap(button.lit);
    for (int other : kTopIndexes)
        if (other != index)
            window.Command3DTOP[other]->setBitmap(topButton(window, other).normal);
    window.Labelallboutons = QStringLiteral("on");
}

// A sound button that does not match the present state is ignored whole: with compteurson at "0",
// a move over button 5 changes neither its picture, nor the status line, nor the flag.
void hoverBottomButton(FenetreTour& window, const BottomButton& button)
{
    if (!holds(window, button.when))
        return;
    window.Imagebottom[button.index]->setBitmap(button.lit);
    writeStatus(window, QString::fromUtf8(button.status));
    window.Labelallboutons = QStringLiteral("on");
}

// The text follows the SECRET menu's enabled state, which showLock sets, so the padlock's message
// and the menu agree.
void hoverPadlock(FenetreTour& window)
{
    const bool visible = window.SECRET->menuAction()->isEnabled();
    writeStatus(window, visible ? QStringLiteral("Rubrique secret visible") : QStringLiteral("Rubrique secret invisible"));
    window.Labelallboutons = QStringLiteral("on");
}

// When the profile leaves the flag alone, a following move over a surface returns early in
// hoverSurface and the curtain stays open, unless another button had set the flag.
void hoverCurtain(FenetreTour& window)
{
    window.AFFICHERTOUR->setBitmap(kCurtainOpen);
    writeStatus(window, QStringLiteral("Refaire le tour"));
    // Only the miscellaneous window counts its curtain as a lit button.
    if (window.profile().restartHoverLights)
        window.Labelallboutons = QStringLiteral("on");
}

// What a pointer move over one of the surfaces around the buttons does.
struct Surface {
    bool clearsStatus;
    bool left, top, bottom;   // the panels it puts back when a button was lit
};

// The pictures are set only while the flag says "on", which spares setting them again at every
// move. kLeftBorder names no panel, so it returns before the flag is lowered and the next surface
// can still do the restore.
void hoverSurface(FenetreTour& window, const Surface& surface)
{
    if (surface.clearsStatus)
        writeStatus(window, QString());
    if (!buttonLit(window) || !(surface.left || surface.top || surface.bottom))
        return;
    if (surface.left)
        restoreLeftPanel(window);
    if (surface.top)
        restoreTopPanel(window);
    if (surface.bottom)
        restoreBottomPanel(window);
    window.Labelallboutons = QStringLiteral("out");
}

const Surface kWindowSurface = {true, true, true, true};
const Surface kLeftPanel = {true, true, false, false};
const Surface kTopPanel = {false, false, true, false};
const Surface kBottomPanel = {true, false, false, true};
const Surface kTopBorder = {true, false, true, false};
const Surface kBottomBorder = {true, false, false, true};
const Surface kLeftBorder = {true, false, false, false};

// Adds a step before what the handler already did.
void beforeMove(platform::MouseHandlers& handlers, std::function<void()> step)
{
    platform::chainBefore(handlers.mouseMove, [step = std::move(step)](int, int, int, int) { step(); });
}

void beforePress(platform::MouseHandlers& handlers, std::function<void()> step)
{
    platform::chainBefore(handlers.mouseDown, [step = std::move(step)](int, int, int, int) { step(); });
}

// The window's own surface is a plain widget: its moves are watched.
class WindowHover : public QObject {
public:
    // The window is the filter's QObject parent and deletes it. client must already be set, as its
    // pointer is copied here.
    explicit WindowHover(FenetreTour& window)
        : QObject(&window), window_(window), client_(window.client) {}

protected:
    // The filter still sees events while the window's children are being destroyed, when
    // the window is no longer a FenetreTour: only the remembered client is compared then.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && watched == client_)
            hoverSurface(window_, kWindowSurface);
        return false;
    }

private:
    FenetreTour& window_;
    const QObject* client_;
};

} // namespace

int windowButtonBitmap(WindowId target)
{
    return windowButton(target).normal;
}

// The label is resized after its text is set, so it fits a long text and shrinks again for a short
// one.
void writeStatus(FenetreTour& window, const QString& text)
{
    window.LABELPANEL3DBOTTOM->setText(text);
    window.LABELPANEL3DBOTTOM->adjustSize();
}

// The curtain goes back with the left buttons, to 159 whatever the profile's restartBitmapAtLoad
// says.
void restoreLeftPanel(FenetreTour& window)
{
    for (const LeftButton& button : kLeftPanelButtons)
        window.Command3DLEFT[button.index]->setBitmap(button.normal);
    window.AFFICHERTOUR->setBitmap(kCurtainClosed);
}

void restoreTopPanel(FenetreTour& window)
{
    for (int index : kTopIndexes)
        window.Command3DTOP[index]->setBitmap(topButton(window, index).normal);
}

// The loop skips buttons 1 and 5, and only the one matching compteurson is redrawn. 150 and 152
// repeat the normal pictures of their table rows and must change with them.
void restoreBottomPanel(FenetreTour& window)
{
    for (const BottomButton& button : kBottomButtons)
        if (button.when == When::Always)
            window.Imagebottom[button.index]->setBitmap(button.normal);
    if (soundIsOn(window))
        window.Imagebottom[1]->setBitmap(150);
    else if (window.compteurson == QLatin1String("1"))
        window.Imagebottom[5]->setBitmap(152);
}

void hoverPage(FenetreTour& window)
{
    hoverSurface(window, kWindowSurface);
}

void installHover(FenetreTour& window)
{
    FenetreTour* f = &window;
    for (const LeftButton& button : kLeftPanelButtons) {
        platform::MouseHandlers& mouse = window.Command3DLEFT[button.index]->mouse();
        // button refers to an element of a constant table that lives for the whole run, so the
        // handler may keep the reference; one to a local copy would dangle.
        beforeMove(mouse, [f, &button] {
            lightLeftButton(*f, button);
            f->Labelallboutons = QStringLiteral("on");
        });
        // A press lights the button without counting it as hovered.
        beforePress(mouse, [f, &button] {
            lightLeftButton(*f, button);
            const bool page = button.index == 0 || button.index == 1;
            if (page && f->profile().pageCommandsResetPageButtons) {
                f->Command3DLEFT[5]->setBitmap(142);
                f->Command3DLEFT[6]->setBitmap(140);
            }
        });
    }
    beforeMove(window.AFFICHERTOUR->mouse(), [f] { hoverCurtain(*f); });
    beforePress(window.AFFICHERTOUR->mouse(), [f] { f->AFFICHERTOUR->setBitmap(kCurtainOpen); });

    for (int index : kTopIndexes)
        beforeMove(window.Command3DTOP[index]->mouse(), [f, index] { hoverTopButton(*f, index); });

    for (const BottomButton& button : kBottomButtons)
        beforeMove(window.Imagebottom[button.index]->mouse(), [f, &button] { hoverBottomButton(*f, button); });
    beforeMove(window.Imagebottom[8]->mouse(), [f] { hoverPadlock(*f); });

    const std::pair<platform::Surface*, const Surface*> surfaces[] = {
        {window.Panel3DLEFT, &kLeftPanel}, {window.Panel3DTOP, &kTopPanel},
        {window.Panel3DBOTTOM, &kBottomPanel},  {window.bordure[0], &kTopBorder},
        {window.bordure[1], &kBottomBorder},     {window.bordure[2], &kLeftBorder},
    };
    // The array ends with this function, but the pointers copied into the handlers lead to
    // constants that outlast it.
    for (const auto& [widget, surface] : surfaces)
        beforeMove(widget->mouse(), [f, surface = surface] { hoverSurface(*f, *surface); });
    beforeMove(window.page->mouse(), [f] { hoverPage(*f); });
    window.client->installEventFilter(new WindowHover(window));
}

} // namespace app
