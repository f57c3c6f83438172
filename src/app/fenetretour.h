#pragma once
// fenetretour: the trick window shared by the four trick windows (cartes, FORM2, chiffres,
// deajouer). One class, configured by a WindowProfile; each window's class adds its own
// images and its own steps of the page reset.
//
// How tricks plug in:
// - A trick attaches its start with setTrickStart(n, fn); the Click of TOURSTOURn runs it
//   (an item whose trick has no start does nothing). The start calls commonStart(n)
//   (code, caption, style, heading, page reset, page items, tick, click sound) and then
//   draws its scene.
// - Its reactions go in trick(n): every event of the page, of imagepage, of the window's
//   images (cards, court cards, dice, launchers: by control name), of boutonson1 and
//   the page's keys and Timer1's ticks run the frame's own part first, then the hook of the
//   running trick (the one whose code is codetour), if any. A click on the forcing strip
//   MASQUEAFFICHERTOUR brings back the running trick's forcedScreen (forcingstrip.h).
// - Any menu item's Click can be given a command with setCommand(name, fn); click(name)
//   runs it, as the menu and the panel buttons do.
//
// Nearly every file of the windows and their tricks reads this header, so it names the
// controls, timers and services it holds without their headers: a file that uses one
// includes that one's header.
#include "app/forcingstrip.h"
#include "app/trickinfo.h"
#include "app/windowstack.h"
#include "platform/events.h"
#include "platform/lazywidget.h"
#include "platform/surface.h"
#include <QColor>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>

class QAction;
class QLabel;
class QMenu;

namespace platform {
class DocumentViewer;
class ImageControl;
class SoundPlayer;
class Timer;
} // namespace platform

namespace app {

// One mouse event of a control, with the original's arguments.
struct MouseEvent {
    enum Kind { Down, Up, Move, Click, DblClick };
    Kind kind = Click;
    int button = 0;
    int shift = 0;
    int x = 0;
    int y = 0;
};

// A trick's reactions; each is optional.
struct TrickHooks {
    std::function<void()> start;
    std::function<void(const MouseEvent&)> page;
    std::function<void(int keyCode, int shift)> pageKeyDown;
    std::function<void(QChar character)> pageKeyPress;
    std::function<void(const MouseEvent&)> imagepage;
    std::function<void(int keyCode, int shift)> imagepageKeyDown;
    // false: a key held down on imagepage is one KeyDown, its repeats dropped, where each
    // press moves a script on to a screen the spectator cannot step back to.
    bool imagepageKeyRepeats = true;
    std::function<void(const QString& control, const MouseEvent&)> image;
    std::function<void(const MouseEvent&)> boutonson1;
    // The controls ("page", "imagepage", "boutonson1", an image's name or the page buttons
    // "Command3DLEFT5" and "Command3DLEFT6") where a quick second left press is this
    // trick's DblClick: where the trick gives the double click a meaning, and where a press
    // moves a script on by one screen the spectator cannot step back to, so that a habitual
    // double click is one step. Everywhere else, and when unset, it is one more press: a
    // spectator tapping a key or counting clicks at a brisk pace. Asked at the press.
    std::function<bool(const QString& control)> doubleClicks;
    ForcedScreen forcedScreen;
    std::function<void()> timer1;
    // The previous/next page buttons where no text page turns (next: "Page suivante"): a
    // trick played over several screens moves between them here.
    std::function<void(bool next)> partButtons;
};

// Adds these controls to those where the trick's quick second left press is a DblClick.
void addDoubleClicks(TrickHooks& hooks, std::function<bool(const QString& control)> controls);

// A Tours menu item that leads to another trick window.
struct WindowLink {
    QString itemName;
    QString caption;
    WindowId target;
};

struct WindowProfile {
    WindowId id = WindowId::Form2;
    QString name;                       // "cartes", "FORM2", "chiffres", "deajouer"
    QString caption;                    // caption at load
    bool titleBar = true;               // FORM2 has no title bar
    QString statusAtLoad;               // the status line's first text
    const TrickTable* tricks = nullptr; // in menu order
    int firstInSuite1 = 0;              // first trick number under "Suite..." (0: none)
    int firstInSuite2 = 0;              // first trick number under the second "Suite..."
    QString trickHeading;               // titrepage of a trick screen ("" or "CALCULER :")
    QStringList effectCaptions;         // EFFETPAGE1.. captions
    QStringList secretCaptions;         // SECRETPAGE1.. captions
    std::array<WindowLink, 3> otherWindows;
    bool menuSwitchUnloadsFirst = true; // false: the window stays open beneath
    QString quitItemName;               // QUITTER or TOURSQUITTER
    QString separator1, separator2;     // names of the Tours menu's separators
    std::array<WindowId, 3> topTargets; // Command3DTOP 0, 1 and 3
    std::array<QString, 4> topToolTips; // Command3DTOP 0, 1, 3 and 5
    QString adviceItemName = QStringLiteral("OPTIONSCONSEILS");
    QString adviceCaption = QStringLiteral("Les conseils du Magicien");
    QString printTrickCaption = QStringLiteral("Imprimer le tour");
    bool calculatorItemAtLoad = true;   // OPTIONSCALCULATRICE visible at load
    QString calculatorToolTip = QStringLiteral("Calculatrice");
    QString printToolTip;               // Imagebottom 7 (FORM2 only)
    int welcomeBitmap = 0;              // imagepage's picture at load; 0: none, stays hidden
    int restartBitmapAtLoad = 159;      // AFFICHERTOUR at load
    QColor borderColour = QColor(224, 224, 224);
    QColor windowColourAtLoad = Qt::white;
    QColor efPageColour = QColor(255, 255, 250);
    QString clickSound = QStringLiteral("sound\\click.wav");
    bool leftButtonsAutoSize = false;   // FORM2 and chiffres
    bool pageFontSizeAtLoad = false;    // FORM2 sets Times New Roman 16 at load
    bool hidesPageDuringReset = true;   // not chiffres
    bool stopsTimer1OnReset = true;     // cartes and FORM2
    bool resetsCompteurtimer1 = true;   // not deajouer
    int trickTimerInterval = 999;       // Timer1 at load (and after a reset on cartes)
    bool resetRestoresTimerInterval = false; // cartes: back to 999 at every reset
    int topPanelHeight = 43;            // FORM2: 45
    int bottomPanelHeight = 33;         // FORM2: 39
    bool startHidesCalculatorItem = false;  // chiffres: its calculator is drawn on the page
    bool resetStopsMagneto = false;     // cartes and FORM2 have recorded instructions
    bool headingUnderlineOff = false;   // FORM2: a trick's underline never reaches a heading
    // The white band behind a text page's heading is as wide as each heading (deajouer),
    // rather than one width for all.
    bool headingBandFitsHeading = false;
    QStringList headingsDrawn;          // the headings a reset draws; empty: every heading
    bool printButton = false;           // Imagebottom 7 prints the trick (FORM2, chiffres)
    QString printButtonStatus;          // the status line when it is pressed (chiffres)
    bool restartHoverLights = false;    // FORM2 counts its curtain as a lit button
    // Pressing Effet or Secret puts the page buttons back to their normal pictures.
    bool pageCommandsResetPageButtons = false;
    bool middleButtonPrints = false;    // a middle-button press prints "bouton central" on the page
    // The forcing strip brings the trick screen back as its start leaves it, its style and
    // its item ticked (FORM2), rather than in the style of the screen clicked on, unticked.
    bool forcedScreenIsStartScreen = false;
};

// The window variables: they outlive the window object, so an unloaded window finds
// them again when it is loaded anew.
struct WindowVariables {
    QString titrepage;
    QString stylepage;
    QString textemessage;
};
WindowVariables& windowVariables(WindowId id);

class FenetreTour : public QMainWindow {
    Q_OBJECT
public:
    explicit FenetreTour(const WindowProfile& profile, QWidget* parent = nullptr);
    ~FenetreTour() override;

    const WindowProfile& profile() const { return profile_; }
    WindowId id() const { return profile_.id; }

    // --- Controls ---------------------------------------------------------------
    QWidget* client = nullptr;                 // the window's surface under the menu bar
    platform::Surface* page = nullptr;         // 626 x 430 drawing surface
    platform::Surface* imagepage = nullptr;    // the picture box beside or over the page
    platform::Surface* applause = nullptr;     // overlay laid over the page
    platform::Surface* Panel3DTOP = nullptr;
    platform::Surface* Panel3DLEFT = nullptr;
    platform::Surface* Panel3DBOTTOM = nullptr;
    std::array<platform::Surface*, 3> bordure{};
    std::array<platform::Surface*, 7> Command3DLEFT{};
    std::array<platform::Surface*, 7> Command3DTOP{};
    platform::ImageControl* AFFICHERTOUR = nullptr;
    platform::ImageControl* MASQUEAFFICHERTOUR = nullptr;
    std::array<platform::ImageControl*, 10> Imagebottom{};
    QLabel* LABELPANEL3DBOTTOM = nullptr;      // the status line
    QLabel* Labimagedates = nullptr;
    platform::ImageControl* boutonson1 = nullptr;
    platform::LazyWidget<platform::DocumentViewer> RichTextBox1;   // the document viewer
    platform::Timer* Timer1 = nullptr;
    platform::Timer* Timer2 = nullptr;
    platform::Timer* tmrsignal = nullptr;
    std::unique_ptr<platform::SoundPlayer> player;

    // --- Hidden state labels (reset by every load) ------------------------------
    QString compteur = QStringLiteral("0");    // codetour
    QString& codetour = compteur;
    QString compteurdejeu = QStringLiteral("0");
    QString compteur1 = QStringLiteral("0");
    QString compteur2 = QStringLiteral("0");
    QString compteur3 = QStringLiteral("0");
    QString compteur4 = QStringLiteral("0");
    QString compteurtimer1 = QStringLiteral("0");
    QString compteurson = QStringLiteral("0");
    QString abscisse = QStringLiteral("0");
    QString ordonnee = QStringLiteral("0");
    QString Labelallboutons = QStringLiteral("out");
    QString compteurapplause = QStringLiteral("0");
    QString compteurcalculet = QStringLiteral("1");

    // --- Window variables (outlive an unload) -----------------------------------
    QString& titrepage;
    QString& stylepage;
    QString& textemessage;

    // The caption: the identity of the screen shown.
    QString titrefenetre() const;
    void setTitrefenetre(const QString& caption);

    // --- Menus -------------------------------------------------------------------
    QMenu* TOURS = nullptr;
    QMenu* EFFET = nullptr;
    QMenu* SECRET = nullptr;
    QMenu* OPTIONS = nullptr;
    QAction* item(const QString& name) const;    // by the system's item name; nullptr if none
    QMenu* menuNamed(const QString& name) const; // LISTEDESTOURS, LISTEDESTOURSSUITE1...
    void setCommand(const QString& itemName, std::function<void()> command);
    void click(const QString& itemName);         // the item's Click

    // --- Tricks --------------------------------------------------------------------
    // Gives every trick of the window's table the common start, then runs its row's
    // installer, which may replace that start with one that draws its scene after it.
    void installTricks();
    void setTrickStart(int number, std::function<void()> start);
    TrickHooks& trick(int number);
    // The numbers whose start or hooks the installer of trick N°number took while the window
    // installed it: its own alone, unless it reacts in another trick's place.
    std::set<int> numbersHookedBy(int number) const;
    void startTrick(int number);               // TOURSTOURn Click
    // The start sequence every trick shares, from its row of the trick table, run before it
    // draws its scene (nothing for a number the table lacks). beforeClick runs just before
    // the start's click sound: what a trick shows before it is heard.
    void commonStart(int number, const std::function<void()>& beforeClick = {});
    const TrickInfo* trickInfo(int number) const;
    TrickHooks* runningHooks();                  // the running trick's, null when none
    int runningTrick() const;                    // number from codetour, 0 when none
    // Whether trick N°number's screen is shown: the trick runs (codetour), the caption is
    // that screen's (the start caption unless one is given) and no text page covers it
    // (titrepage is the trick heading: the bibliography page keeps the screen's caption).
    bool onTrickScreen(int number, const QString& caption = {}) const;
    // The keys of the animated tricks: Pause stops Timer1, Enter starts it again.
    void timerKey(int keyCode);

    // --- Page reset and sound ------------------------------------------------------
    virtual void preparerpage();
    void playSound(const QString& relativePath); // plays only while compteurson is "0"

    // --- Window switching ------------------------------------------------------------
    void openWindow(WindowId target, bool unloadFirst);
    void quit();

    // Runs the frame's part of a page event, then the running trick's hook.
    void pageEvent(const MouseEvent& event);
    // The same for one of the window's named images.
    void imageEvent(const QString& control, const MouseEvent& event);
    // Routes an image control's mouse events to imageEvent under this name.
    void routeImage(platform::MouseHandlers& handlers, const QString& control);
    // Whether the running trick gives a double click on this control a meaning.
    bool takesDoubleClick(const QString& control);

protected:
    // Page reset, the core steps shared by the windows.
    void applyStyle();
    void drawHeading();          // heading box and heading, then the text font and colour
    void resetCounters();
    void untickTrickItems();
    // The window's own steps of the page reset (run before the page is shown again).
    virtual void pageResetOwnSteps() {}
    // Lays the left panel out (load and resize).
    void layOutLeftPanel();
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void load();
    void placeAligned();

    WindowProfile profile_;
    std::map<QString, QAction*> items_;
    std::map<QString, QMenu*> menus_;
    std::map<QString, std::function<void()>> commands_;
    std::map<int, TrickHooks> tricks_;
    int installing_ = 0;                       // the trick whose installer runs, 0 if none
    std::map<int, std::set<int>> hookedBy_;    // by installer, the numbers it hooked
};

// Twips of the panels to pixels (15 twips make a pixel).
constexpr int twips(int t) { return (t + 7) / 15; }

} // namespace app
