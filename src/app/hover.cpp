#include "app/hover.h"
#include "app/fenetretour.h"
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

TopButton windowButton(WindowId target)
{
    const auto index = std::size_t(target);
    return index < std::size(kWindowButtons) ? kWindowButtons[index] : TopButton{0, 0, ""};
}
const TopButton kQuitButton = {208, 209, "Quitter"};

// Command3DTOP 0, 1, 3 and 5: the three other windows, then leaving.
const int kTopIndexes[] = {0, 1, 3, 5};

TopButton topButton(const FenetreTour& fenetre, int index)
{
    switch (index) {
    case 0: return windowButton(fenetre.profile().topTargets[0]);
    case 1: return windowButton(fenetre.profile().topTargets[1]);
    case 3: return windowButton(fenetre.profile().topTargets[2]);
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

bool soundIsOn(const FenetreTour& fenetre)
{
    return fenetre.compteurson == QLatin1String("0");
}

bool holds(const FenetreTour& fenetre, When when)
{
    switch (when) {
    case When::Always: return true;
    case When::SoundOn: return fenetre.compteurson == QLatin1String("0");
    case When::SoundOff: return fenetre.compteurson == QLatin1String("1");
    }
    return false;
}

bool buttonLit(const FenetreTour& fenetre)
{
    return fenetre.Labelallboutons == QLatin1String("on");
}

void lightLeftButton(FenetreTour& fenetre, const LeftButton& bouton)
{
    writeStatus(fenetre, QString::fromUtf8(bouton.status));
    fenetre.Command3DLEFT[bouton.index]->setBitmap(bouton.lit);
    if (bouton.partner >= 0)
        for (const LeftButton& autre : kLeftPanelButtons)
            if (autre.index == bouton.partner)
                fenetre.Command3DLEFT[autre.index]->setBitmap(autre.normal);
}

void hoverTopButton(FenetreTour& fenetre, int index)
{
    const TopButton bouton = topButton(fenetre, index);
    writeStatus(fenetre, QString::fromUtf8(bouton.status));
    fenetre.Command3DTOP[index]->setBitmap(bouton.lit);
    for (int autre : kTopIndexes)
        if (autre != index)
            fenetre.Command3DTOP[autre]->setBitmap(topButton(fenetre, autre).normal);
    fenetre.Labelallboutons = QStringLiteral("on");
}

void hoverBottomButton(FenetreTour& fenetre, const BottomButton& bouton)
{
    if (!holds(fenetre, bouton.when))
        return;
    fenetre.Imagebottom[bouton.index]->setBitmap(bouton.lit);
    writeStatus(fenetre, QString::fromUtf8(bouton.status));
    fenetre.Labelallboutons = QStringLiteral("on");
}

void hoverPadlock(FenetreTour& fenetre)
{
    const bool visible = fenetre.SECRET->menuAction()->isEnabled();
    writeStatus(fenetre, visible ? QStringLiteral("Rubrique secret visible") : QStringLiteral("Rubrique secret invisible"));
    fenetre.Labelallboutons = QStringLiteral("on");
}

void hoverCurtain(FenetreTour& fenetre)
{
    fenetre.AFFICHERTOUR->setBitmap(kCurtainOpen);
    writeStatus(fenetre, QStringLiteral("Refaire le tour"));
    // Only the miscellaneous window counts its curtain as a lit button.
    if (fenetre.profile().restartHoverLights)
        fenetre.Labelallboutons = QStringLiteral("on");
}

// What a pointer move over one of the surfaces around the buttons does.
struct Surface {
    bool clearsStatus;
    bool left, top, bottom;   // the panels it puts back when a button was lit
};

void hoverSurface(FenetreTour& fenetre, const Surface& surface)
{
    if (surface.clearsStatus)
        writeStatus(fenetre, QString());
    if (!buttonLit(fenetre) || !(surface.left || surface.top || surface.bottom))
        return;
    if (surface.left)
        restoreLeftPanel(fenetre);
    if (surface.top)
        restoreTopPanel(fenetre);
    if (surface.bottom)
        restoreBottomPanel(fenetre);
    fenetre.Labelallboutons = QStringLiteral("out");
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
    explicit WindowHover(FenetreTour& fenetre)
        : QObject(&fenetre), window_(fenetre), client_(fenetre.client) {}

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

void writeStatus(FenetreTour& fenetre, const QString& text)
{
    fenetre.LABELPANEL3DBOTTOM->setText(text);
    fenetre.LABELPANEL3DBOTTOM->adjustSize();
}

void restoreLeftPanel(FenetreTour& fenetre)
{
    for (const LeftButton& bouton : kLeftPanelButtons)
        fenetre.Command3DLEFT[bouton.index]->setBitmap(bouton.normal);
    fenetre.AFFICHERTOUR->setBitmap(kCurtainClosed);
}

void restoreTopPanel(FenetreTour& fenetre)
{
    for (int index : kTopIndexes)
        fenetre.Command3DTOP[index]->setBitmap(topButton(fenetre, index).normal);
}

void restoreBottomPanel(FenetreTour& fenetre)
{
    for (const BottomButton& bouton : kBottomButtons)
        if (bouton.when == When::Always)
            fenetre.Imagebottom[bouton.index]->setBitmap(bouton.normal);
    if (soundIsOn(fenetre))
        fenetre.Imagebottom[1]->setBitmap(150);
    else if (fenetre.compteurson == QLatin1String("1"))
        fenetre.Imagebottom[5]->setBitmap(152);
}

void hoverPage(FenetreTour& fenetre)
{
    hoverSurface(fenetre, kWindowSurface);
}

void installHover(FenetreTour& fenetre)
{
    FenetreTour* f = &fenetre;
    for (const LeftButton& bouton : kLeftPanelButtons) {
        platform::MouseHandlers& souris = fenetre.Command3DLEFT[bouton.index]->mouse();
        beforeMove(souris, [f, &bouton] {
            lightLeftButton(*f, bouton);
            f->Labelallboutons = QStringLiteral("on");
        });
        // A press lights the button without counting it as hovered.
        beforePress(souris, [f, &bouton] {
            lightLeftButton(*f, bouton);
            const bool page = bouton.index == 0 || bouton.index == 1;
            if (page && f->profile().pageCommandsResetPageButtons) {
                f->Command3DLEFT[5]->setBitmap(142);
                f->Command3DLEFT[6]->setBitmap(140);
            }
        });
    }
    beforeMove(fenetre.AFFICHERTOUR->mouse(), [f] { hoverCurtain(*f); });
    beforePress(fenetre.AFFICHERTOUR->mouse(), [f] { f->AFFICHERTOUR->setBitmap(kCurtainOpen); });

    for (int index : kTopIndexes)
        beforeMove(fenetre.Command3DTOP[index]->mouse(), [f, index] { hoverTopButton(*f, index); });

    for (const BottomButton& bouton : kBottomButtons)
        beforeMove(fenetre.Imagebottom[bouton.index]->mouse(), [f, &bouton] { hoverBottomButton(*f, bouton); });
    beforeMove(fenetre.Imagebottom[8]->mouse(), [f] { hoverPadlock(*f); });

    const std::pair<platform::Surface*, const Surface*> surfaces[] = {
        {fenetre.Panel3DLEFT, &kLeftPanel}, {fenetre.Panel3DTOP, &kTopPanel},
        {fenetre.Panel3DBOTTOM, &kBottomPanel},  {fenetre.bordure[0], &kTopBorder},
        {fenetre.bordure[1], &kBottomBorder},     {fenetre.bordure[2], &kLeftBorder},
    };
    for (const auto& [widget, surface] : surfaces)
        beforeMove(widget->mouse(), [f, surface = surface] { hoverSurface(*f, *surface); });
    beforeMove(fenetre.page->mouse(), [f] { hoverPage(*f); });
    fenetre.client->installEventFilter(new WindowHover(fenetre));
}

} // namespace app
