#include "app/fenetretour.h"
#include "app/accessibility.h"
#include "app/applause.h"
#include "app/commands.h"
#include "app/palette.h"
#include "app/magneto.h"
#include "app/hover.h"
#include "app/lock.h"
#include "app/pagefonts.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include "platform/documentviewer.h"
#include "platform/services.h"
#include "platform/surface.h"
#include "platform/timer.h"
#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTextEdit>

namespace app {

namespace {

const QColor kPanelGrey(192, 192, 192);
const QString kTrickItemPrefix = QStringLiteral("TOURSTOUR");

struct Place {
    int left, top, width, height;
};

// Left panel, twips inside the panel.
const std::array<Place, 7> kLeftButtons = {{
    {165, 750, 1200, 1200},   // 0 Effet
    {165, 2600, 1200, 1200},  // 1 Secret
    {165, 4000, 550, 550},    // 2 previous trick
    {815, 4000, 550, 550},    // 3 next trick
    {165, 6200, 1200, 600},   // 4 disabled
    {165, 2000, 550, 550},    // 5 previous page
    {815, 2000, 550, 550},    // 6 next page
}};
const Place kRestart{165, 4800, 1200, 1200};
const Place kForcingStrip{165, 4800, 1200, 195};
// Top panel: buttons 0, 1, 2, 3, 5 (4 and 6 keep their design places, hidden).
const std::array<int, 7> kTopLefts = {3606, 4796, 5966, 7136, 8306, 9491, 10676};
// Bottom panel: the left edge of each Imagebottom (5 shares 1's place).
const std::array<int, 10> kBottomLefts = {4050, 3480, 7470, 5190, 4620, 3480, 5760, 6330, 6900, 11430};

const std::array<int, 7> kLeftNormal = {135, 146, 156, 154, 0, 142, 140};
const std::array<int, 10> kBottomNormal = {131, 150, 128, 125, 133, 152, 123, 144, 161, 130};
const std::array<QString, 7> kLeftToolTips = {
    QStringLiteral("Effet"), QStringLiteral("Secret"), QStringLiteral("Tour précédent"),
    QStringLiteral("Tour suivant"), QString(), QStringLiteral("Page précédente"),
    QStringLiteral("Page suivante")};

void setGeometryTwips(QWidget* w, const Place& p)
{
    w->setGeometry(twips(p.left), twips(p.top), twips(p.width), twips(p.height));
}

bool isTextPageHeading(const QString& heading, const QString& style)
{
    static const QStringList effect = {QStringLiteral("EFFET :"), QStringLiteral("EFFET (suite) :"),
                                       QStringLiteral("EFFET (fin) :"), QStringLiteral("BIBLIOGRAPHIE :")};
    static const QStringList secret = {QStringLiteral("SECRET :"), QStringLiteral("SECRET (suite) :"),
                                       QStringLiteral("SECRET (fin) :"), QStringLiteral("BIBLIOGRAPHIE :")};
    if (style == QLatin1String("EF"))
        return effect.contains(heading);
    if (style == QLatin1String("ST"))
        return secret.contains(heading);
    return false;
}

} // namespace

WindowVariables& windowVariables(WindowId id)
{
    static std::map<WindowId, WindowVariables> variables;
    return variables[id];
}

FenetreTour::FenetreTour(const WindowProfile& profile, QWidget* parent)
    : QMainWindow(parent),
      titrepage(windowVariables(profile.id).titrepage),
      stylepage(windowVariables(profile.id).stylepage),
      textemessage(windowVariables(profile.id).textemessage),
      profile_(profile)
{
    setObjectName(profile_.name);
    // The window without a title bar, FORM2, stays out of the task bar too: the task bar
    // leaves tool windows out.
    if (!profile_.titleBar)
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildControls();
    buildMenus();
    load();
    // The frame's own commands; a window's pages may take some items over afterwards.
    installHover(*this);
    installCommands(*this);
    installApplause(*this);
    if (profile_.resetStopsMagneto)
        installMagnetoFaces(*this);
    showLock(*this);
}

FenetreTour::~FenetreTour() = default;

QString FenetreTour::titrefenetre() const
{
    return windowTitle();
}

void FenetreTour::setTitrefenetre(const QString& caption)
{
    setWindowTitle(caption);
}

// --- Building ------------------------------------------------------------------------

void FenetreTour::buildControls()
{
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    client->setMouseTracking(true);
    client->installEventFilter(this);
    setCentralWidget(client);

    page = new platform::Surface(client);
    page->setObjectName(QStringLiteral("page"));
    applause = new platform::Surface(client);
    applause->setObjectName(QStringLiteral("applause"));
    imagepage = new platform::Surface(client);
    imagepage->setObjectName(QStringLiteral("imagepage"));
    imagepage->setFontBold(true);   // all text on the picture box is bold

    auto panel = [this](QWidget* parent, const QString& name, const QColor& colour) {
        auto* p = new platform::Surface(parent);
        p->setObjectName(name);
        p->setBackColor(colour);
        return p;
    };
    bordure[0] = panel(client, QStringLiteral("bordure0"), profile_.borderColour);
    bordure[1] = panel(client, QStringLiteral("bordure1"), profile_.borderColour);
    Panel3DTOP = panel(client, QStringLiteral("Panel3DTOP"), kPanelGrey);
    Panel3DLEFT = panel(client, QStringLiteral("Panel3DLEFT"), kPanelGrey);
    Panel3DBOTTOM = panel(client, QStringLiteral("Panel3DBOTTOM"), kPanelGrey);
    bordure[2] = panel(Panel3DLEFT, QStringLiteral("bordure2"), profile_.borderColour);

    for (int i = 0; i < 7; ++i) {
        auto* button = new platform::Surface(Panel3DLEFT);
        button->setObjectName(QStringLiteral("Command3DLEFT%1").arg(i));
        button->setBackColor(kPanelGrey);
        button->setAutoSize(profile_.leftButtonsAutoSize);
        button->setToolTip(kLeftToolTips[i]);
        Command3DLEFT[i] = button;
    }
    AFFICHERTOUR = new platform::ImageControl(Panel3DLEFT);
    AFFICHERTOUR->setObjectName(QStringLiteral("AFFICHERTOUR"));
    AFFICHERTOUR->setStretch(true);
    AFFICHERTOUR->setToolTip(QStringLiteral("Refaire le tour"));
    MASQUEAFFICHERTOUR = new platform::ImageControl(Panel3DLEFT);
    MASQUEAFFICHERTOUR->setObjectName(QStringLiteral("MASQUEAFFICHERTOUR"));
    MASQUEAFFICHERTOUR->setStretch(true);

    for (int i = 0; i < 7; ++i) {
        auto* button = new platform::Surface(Panel3DTOP);
        button->setObjectName(QStringLiteral("Command3DTOP%1").arg(i));
        button->setBackColor(kPanelGrey);
        Command3DTOP[i] = button;
    }
    for (int i = 0; i < 10; ++i) {
        auto* button = new platform::ImageControl(Panel3DBOTTOM);
        button->setObjectName(QStringLiteral("Imagebottom%1").arg(i));
        Imagebottom[i] = button;
    }
    LABELPANEL3DBOTTOM = new QLabel(Panel3DBOTTOM);
    LABELPANEL3DBOTTOM->setObjectName(QStringLiteral("LABELPANEL3DBOTTOM"));
    LABELPANEL3DBOTTOM->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25));
    LABELPANEL3DBOTTOM->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Labimagedates = new QLabel(Panel3DBOTTOM);
    Labimagedates->setObjectName(QStringLiteral("Labimagedates"));
    Labimagedates->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 12));
    Labimagedates->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); background: transparent;"));

    boutonson1 = new platform::ImageControl(page);
    boutonson1->setObjectName(QStringLiteral("boutonson1"));
    boutonson1->setToolTip(QStringLiteral("Magnéto"));
    boutonson1->resize(17, 17);

    RichTextBox1.prepare(page, [](platform::DocumentViewer& viewer) {
        viewer.setObjectName(QStringLiteral("RichTextBox1"));
        viewer.setReadOnly(true);
        QFont viewerFont = viewer.font();
        viewerFont.setPointSize(10);
        viewer.setFont(viewerFont);
        viewer.move(450, 885);
    });

    Timer1 = new platform::Timer(profile_.trickTimerInterval, this);
    Timer2 = new platform::Timer(2000, this);
    tmrsignal = new platform::Timer(250, this);
    if (platform::services().newSoundPlayer)
        player = platform::services().newSoundPlayer();

    // Where the controls overlap: the bottom panel over the left panel, the left panel
    // over both border strips, imagepage over the overlay, the overlay over the page.
    page->raise();
    applause->raise();
    imagepage->raise();
    bordure[0]->raise();
    bordure[1]->raise();
    Panel3DTOP->raise();
    Panel3DLEFT->raise();
    Panel3DBOTTOM->raise();

    // Events: the frame's part, then the running trick's hook.
    auto& pm = page->mouse();
    pm.mouseDown = [this](int b, int s, int x, int y) { pageEvent({MouseEvent::Down, b, s, x, y}); };
    pm.mouseUp = [this](int b, int s, int x, int y) { pageEvent({MouseEvent::Up, b, s, x, y}); };
    pm.mouseMove = [this](int b, int s, int x, int y) { pageEvent({MouseEvent::Move, b, s, x, y}); };
    pm.click = [this] { pageEvent({MouseEvent::Click}); };
    pm.dblClick = [this] { pageEvent({MouseEvent::DblClick}); };
    pm.takesDoubleClick = [this] { return takesDoubleClick(page->objectName()); };
    page->keys.keyDown = [this](int key, int shift) {
        if (TrickHooks* hooks = runningHooks(); hooks && hooks->pageKeyDown)
            hooks->pageKeyDown(key, shift);
    };
    page->keys.keyPress = [this](QChar c) {
        if (TrickHooks* hooks = runningHooks(); hooks && hooks->pageKeyPress)
            hooks->pageKeyPress(c);
    };
    auto forward = [this](QWidget* control, platform::MouseHandlers& handlers,
                          std::function<std::function<void(const MouseEvent&)>*(TrickHooks&)> pick) {
        auto send = [this, pick](const MouseEvent& event) {
            if (TrickHooks* hooks = runningHooks()) {
                auto* hook = pick(*hooks);
                if (hook && *hook)
                    (*hook)(event);
            }
        };
        handlers.mouseDown = [send](int b, int s, int x, int y) { send({MouseEvent::Down, b, s, x, y}); };
        handlers.mouseUp = [send](int b, int s, int x, int y) { send({MouseEvent::Up, b, s, x, y}); };
        handlers.mouseMove = [send](int b, int s, int x, int y) { send({MouseEvent::Move, b, s, x, y}); };
        handlers.click = [send] { send({MouseEvent::Click}); };
        handlers.dblClick = [send] { send({MouseEvent::DblClick}); };
        handlers.takesDoubleClick = [this, name = control->objectName()] { return takesDoubleClick(name); };
    };
    forward(imagepage, imagepage->mouse(), [](TrickHooks& h) { return &h.imagepage; });
    forward(boutonson1, boutonson1->mouse(), [](TrickHooks& h) { return &h.boutonson1; });
    imagepage->keys.keyDown = [this](int key, int shift) {
        if (TrickHooks* hooks = runningHooks(); hooks && hooks->imagepageKeyDown)
            hooks->imagepageKeyDown(key, shift);
    };
    imagepage->keys.takesRepeat = [this] {
        const TrickHooks* hooks = runningHooks();
        return !hooks || hooks->imagepageKeyRepeats;
    };
    // The page buttons also step a trick's part screens; a trick whose parts go one way
    // only takes a double click there as one step.
    for (platform::Surface* button : {Command3DLEFT[5], Command3DLEFT[6]})
        button->mouse().takesDoubleClick = [this, name = button->objectName()] { return takesDoubleClick(name); };
    MASQUEAFFICHERTOUR->mouse().click = [this] { clickForcingStrip(*this); };
    Timer1->tick = [this] {
        if (TrickHooks* hooks = runningHooks(); hooks && hooks->timer1)
            hooks->timer1();
    };

    // The window buttons act on the release of any mouse button pressed on them.
    for (int i : {0, 1, 3}) {
        const int slot = i == 3 ? 2 : i;
        Command3DTOP[i]->mouse().mouseUp = [this, slot](int, int, int, int) {
            openWindow(profile_.topTargets[slot], true);
        };
    }
    Command3DTOP[5]->mouse().mouseUp = [this](int, int, int, int) { quit(); };
}

void FenetreTour::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto addItem = [this](QMenu* menu, const QString& name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        items_[name] = action;
        connect(action, &QAction::triggered, this, [this, name] { click(name); });
        return action;
    };
    auto addSeparator = [this](QMenu* menu, const QString& name) {
        QAction* action = menu->addSeparator();
        action->setObjectName(name);
        items_[name] = action;
    };
    auto addMenu = [this](auto* parent, const QString& name, const QString& caption) {
        QMenu* menu = parent->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        menus_[name] = menu;
        return menu;
    };

    TOURS = addMenu(bar, QStringLiteral("TOURS"), QStringLiteral("&Tours"));
    addItem(TOURS, QStringLiteral("TOURTOURDAVANT"), QStringLiteral("Tour d'avant"))
        ->setShortcut(QKeySequence(Qt::Key_F8));
    addItem(TOURS, QStringLiteral("TOURPROCHAINTOUR"), QStringLiteral("Tour suivant"))
        ->setShortcut(QKeySequence(Qt::Key_F9));
    QMenu* list = addMenu(TOURS, QStringLiteral("LISTEDESTOURS"), QStringLiteral("&Liste des tours"));
    QMenu* target = list;
    QMenu* suite1 = nullptr;
    QMenu* suite2 = nullptr;
    if (profile_.tricks) {
        for (const TrickInfo& row : *profile_.tricks) {
            if (profile_.firstInSuite1 && row.number >= profile_.firstInSuite1 && !suite1)
                target = suite1 = addMenu(list, QStringLiteral("LISTEDESTOURSSUITE1"), QStringLiteral("Suite..."));
            if (profile_.firstInSuite2 && row.number >= profile_.firstInSuite2 && !suite2)
                target = suite2 = addMenu(suite1, QStringLiteral("LISTEDESTOURSSUITE2"), QStringLiteral("Suite..."));
            const QString name = kTrickItemPrefix + QString::number(row.number);
            addItem(target, name, row.menuCaption)->setCheckable(true);
            const int number = row.number;
            setCommand(name, [this, number] { startTrick(number); });
        }
    }
    addSeparator(TOURS, profile_.separator1);
    for (const WindowLink& link : profile_.otherWindows) {
        addItem(TOURS, link.itemName, link.caption);
        const WindowId targetId = link.target;
        setCommand(link.itemName, [this, targetId] { openWindow(targetId, profile_.menuSwitchUnloadsFirst); });
    }
    addSeparator(TOURS, profile_.separator2);
    addItem(TOURS, profile_.quitItemName, QStringLiteral("&Quitter Alt + F4"));
    setCommand(profile_.quitItemName, [this] { quit(); });

    EFFET = addMenu(bar, QStringLiteral("EFFET"), QStringLiteral("&Effet"));
    for (int k = 0; k < profile_.effectCaptions.size(); ++k)
        addItem(EFFET, QStringLiteral("EFFETPAGE%1").arg(k + 1), profile_.effectCaptions[k]);
    SECRET = addMenu(bar, QStringLiteral("SECRET"), QStringLiteral("&Secret"));
    for (int k = 0; k < profile_.secretCaptions.size(); ++k)
        addItem(SECRET, QStringLiteral("SECRETPAGE%1").arg(k + 1), profile_.secretCaptions[k]);

    OPTIONS = addMenu(bar, QStringLiteral("OPTIONS"), QStringLiteral("O&ptions"));
    addItem(OPTIONS, QStringLiteral("OPTIONINTRODUCTION"), QStringLiteral("Choses à savoir sur ce logiciel"));
    addItem(OPTIONS, profile_.adviceItemName, profile_.adviceCaption);
    addItem(OPTIONS, QStringLiteral("OPTIONSCALCULATRICE"), QStringLiteral("Afficher la calculatrice"))
        ->setVisible(profile_.calculatorItemAtLoad);
    addItem(OPTIONS, QStringLiteral("OPTIONSCONFIDENTIEL"), QStringLiteral("Confidentialité"));
    addItem(OPTIONS, QStringLiteral("OPTIONSPLEINECRAN"), QStringLiteral("Plein Ecran"));
    addItem(OPTIONS, QStringLiteral("OPTIONSSONON"), QStringLiteral("Mettre le son"))->setVisible(false);
    addItem(OPTIONS, QStringLiteral("OPTIONSSONOFF"), QStringLiteral("Supprimer le son"));
    addItem(OPTIONS, QStringLiteral("OPTIONSAPPLAUDISSEZ"), QStringLiteral("Applaudissez"));
    addItem(OPTIONS, QStringLiteral("OPTIONSBIBLIO"), QStringLiteral("Sources bibliographiques"));
    addItem(OPTIONS, QStringLiteral("OPTIONSPRINTBIBLIO"), QStringLiteral("Imprimer toute la bibliographie"))
        ->setVisible(false);
    addItem(OPTIONS, QStringLiteral("OPTIONSPRINTTOUR"), profile_.printTrickCaption)->setVisible(false);
    addItem(OPTIONS, QStringLiteral("OPTIONSCOPYRIGHT"), QStringLiteral("A propos de ..."));
    addSeparator(OPTIONS, QStringLiteral("SEP5"));
    addItem(OPTIONS, QStringLiteral("OPTIONSCONTACTQUORVEL"), QStringLiteral("Contacter l'auteur (Quorvel Magic Show)"));
    addItem(OPTIONS, QStringLiteral("OPTIONSSITINTERNET"), QStringLiteral("Visiter le site du magicien (Quorvel Magic Show)"));
}

// --- Load and layout -----------------------------------------------------------------

void FenetreTour::load()
{
    const platform::Services& services = platform::services();
    if (!services.programFolder.isEmpty())
        QDir::setCurrent(services.programFolder);

    setWindowTitle(profile_.caption);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, profile_.windowColourAtLoad);
    client->setPalette(palette);

    // The window covers the screen; centred, it stands at the screen's corner.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    setGeometry(screen.x() + (screen.width() - screen.width()) / 2,
                screen.y() + (screen.height() - screen.height()) / 2, screen.width(), screen.height());
    setWindowIcon(platform::icon(102));

    const int innerWidth = width();
    const int innerHeight = height() - menuBar()->sizeHint().height();
    client->resize(innerWidth, innerHeight);
    page->setGeometry(innerWidth / 2 - 263, innerHeight / 2 - 215, 626, 430);
    page->setBackColor(Qt::white);
    page->setForeColor(Qt::black);

    // The panels' design heights, then the left panel from them.
    Panel3DTOP->setGeometry(0, 0, innerWidth, profile_.topPanelHeight);
    Panel3DBOTTOM->setGeometry(0, innerHeight - profile_.bottomPanelHeight, innerWidth, profile_.bottomPanelHeight);
    layOutLeftPanel();
    for (int i = 0; i < 7; ++i)
        setGeometryTwips(Command3DLEFT[i], kLeftButtons[i]);
    setGeometryTwips(AFFICHERTOUR, kRestart);
    setGeometryTwips(MASQUEAFFICHERTOUR, kForcingStrip);
    MASQUEAFFICHERTOUR->hide();
    for (int i = 0; i < 7; ++i)
        if (i != 4)
            Command3DLEFT[i]->setBitmap(kLeftNormal[i]);
    Command3DLEFT[4]->setEnabled(false);
    AFFICHERTOUR->setBitmap(profile_.restartBitmapAtLoad);

    // The strip along the left panel's right edge: the panel's height, counted in twips.
    bordure[2]->setGeometry(twips(1485), twips(75), twips(90), Panel3DLEFT->height() / 15);

    Panel3DTOP->resize(innerWidth, 45);
    for (int i = 0; i < 7; ++i)
        Command3DTOP[i]->setGeometry(twips(kTopLefts[i]), twips(60), twips(1200), twips(540));
    for (int slot = 0; slot < 3; ++slot) {
        const int i = slot == 2 ? 3 : slot;
        Command3DTOP[i]->setBitmap(windowButtonBitmap(profile_.topTargets[slot]));
        Command3DTOP[i]->setToolTip(profile_.topToolTips[slot]);
    }
    Command3DTOP[5]->setBitmap(208);
    Command3DTOP[5]->setToolTip(profile_.topToolTips[3]);
    Command3DTOP[2]->setBitmap(204);
    Command3DTOP[2]->setEnabled(false);
    for (int i : {2, 4, 6})
        Command3DTOP[i]->hide();

    Panel3DBOTTOM->setGeometry(0, innerHeight - 35, innerWidth, 35);
    for (int i = 0; i < 10; ++i) {
        Imagebottom[i]->setGeometry(twips(kBottomLefts[i]), twips(60), twips(405), twips(405));
        Imagebottom[i]->setBitmap(kBottomNormal[i]);
    }
    const std::array<QString, 10> bottomTips = {
        QStringLiteral("Plein écran"), QStringLiteral("Son ON/OFF"), QStringLiteral("A propos de l'auteur"),
        profile_.calculatorToolTip, QStringLiteral("Ecran normal"), QStringLiteral("Son ON/OFF"),
        QStringLiteral("Applaudissez"), profile_.printToolTip, QString(), QString()};
    for (int i = 0; i < 10; ++i)
        Imagebottom[i]->setToolTip(bottomTips[i]);
    Imagebottom[1]->show();
    Imagebottom[5]->hide();
    Imagebottom[7]->hide();
    Imagebottom[9]->setEnabled(false);
    placeAligned();

    LABELPANEL3DBOTTOM->setText(profile_.statusAtLoad);
    LABELPANEL3DBOTTOM->move(twips(240), twips(120));
    LABELPANEL3DBOTTOM->adjustSize();
    const QDate today = services.clock ? services.clock->today() : QDate::currentDate();
    Labimagedates->setText(today.toString(QStringLiteral("dd-MM-yyyy")));
    Labimagedates->move(twips(10100), twips(120));
    Labimagedates->adjustSize();

    // The picture box sizes itself to its picture on every window.
    imagepage->setAutoSize(true);
    imagepage->move(page->x() + 317, page->y() + 49);
    if (profile_.welcomeBitmap) {
        imagepage->setBitmap(profile_.welcomeBitmap);
        imagepage->show();
    } else {
        imagepage->hide();
    }
    boutonson1->hide();

    applause->setGeometry(page->geometry());
    applause->hide();

    RichTextBox1.hide();

    // The page's font is bold from the design; only its name and size change later.
    page->setFontName(QStringLiteral("MS Sans Serif"));
    page->setFontSize(8.25);
    page->setFontBold(true);
    page->setFontName(QStringLiteral("Times New Roman"));
    if (profile_.pageFontSizeAtLoad)
        page->setFontSize(16);

    Timer1->setInterval(profile_.trickTimerInterval);
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
    tmrsignal->setEnabled(true);

    compteur = QStringLiteral("0");
    compteurson = QStringLiteral("0");
}

void FenetreTour::placeAligned()
{
    if (!client)
        return;
    const int w = client->width();
    const int h = client->height();
    Panel3DTOP->setGeometry(0, 0, w, Panel3DTOP->height());
    bordure[0]->setGeometry(0, Panel3DTOP->height(), w, 6);
    Panel3DBOTTOM->setGeometry(0, h - Panel3DBOTTOM->height(), w, Panel3DBOTTOM->height());
    bordure[1]->setGeometry(0, Panel3DBOTTOM->y() - 6, w, 6);
}

void FenetreTour::layOutLeftPanel()
{
    // The height mixes units as the original does: the window's height in twips less the
    // panels' heights in pixels, taken as pixels. The panel runs past the bottom edge,
    // where the window clips it and the bottom panel covers it.
    const int outerHeight = frameGeometry().height();
    const int height = outerHeight * 15 - Panel3DTOP->height() - Panel3DBOTTOM->height();
    Panel3DLEFT->setGeometry(Panel3DTOP->x(), Panel3DTOP->y() + Panel3DTOP->height() - 5, 105, std::max(height, 1));
}

void FenetreTour::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Named when shown, so that the controls each window adds to the frame are named too.
    nameForAccessibility(this);
    preparePageFontsOnceShown();
}

void FenetreTour::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!client || windowState() & Qt::WindowMinimized)
        return;
    layOutLeftPanel();
}

void FenetreTour::closeEvent(QCloseEvent* event)
{
    WindowStack& stack = WindowStack::instance();
    if (stack.window(id()) == this) {
        // The stack hides the window itself, at once or once the boxes of its running
        // trick have closed.
        event->ignore();
        stack.unload(this);
        return;
    }
    QMainWindow::closeEvent(event);
}

bool FenetreTour::eventFilter(QObject* watched, QEvent* event)
{
    // The panels aligned to the top and bottom edges follow the window's inner area.
    if (watched == client && event->type() == QEvent::Resize)
        placeAligned();
    return QMainWindow::eventFilter(watched, event);
}

// --- Menus -----------------------------------------------------------------------------

QAction* FenetreTour::item(const QString& name) const
{
    auto found = items_.find(name);
    if (found != items_.end())
        return found->second;
    auto menu = menus_.find(name);
    return menu != menus_.end() ? menu->second->menuAction() : nullptr;
}

QMenu* FenetreTour::menuNamed(const QString& name) const
{
    auto found = menus_.find(name);
    return found != menus_.end() ? found->second : nullptr;
}

void FenetreTour::setCommand(const QString& itemName, std::function<void()> command)
{
    commands_[itemName] = std::move(command);
}

void FenetreTour::click(const QString& itemName)
{
    auto found = commands_.find(itemName);
    if (found != commands_.end() && found->second) {
        // Copy: the command may replace itself or unload the window.
        auto command = found->second;
        command();
    }
}

// --- Tricks ----------------------------------------------------------------------------

void FenetreTour::installTricks()
{
    if (!profile_.tricks)
        return;
    for (const TrickInfo& row : *profile_.tricks) {
        const int number = row.number;
        setTrickStart(number, [this, number] { commonStart(number); });
        if (row.installer) {
            installing_ = number;
            row.installer(*this);
            installing_ = 0;
        }
    }
}

void FenetreTour::setTrickStart(int number, std::function<void()> start)
{
    trick(number).start = std::move(start);
}

TrickHooks& FenetreTour::trick(int number)
{
    if (installing_ != 0)
        hookedBy_[installing_].insert(number);
    return tricks_[number];
}

std::set<int> FenetreTour::numbersHookedBy(int number) const
{
    auto found = hookedBy_.find(number);
    return found != hookedBy_.end() ? found->second : std::set<int>{};
}

void FenetreTour::startTrick(int number)
{
    auto found = tricks_.find(number);
    if (found != tricks_.end() && found->second.start) {
        auto start = found->second.start;
        start();
    }
}

const TrickInfo* FenetreTour::trickInfo(int number) const
{
    if (!profile_.tricks)
        return nullptr;
    for (const TrickInfo& row : *profile_.tricks)
        if (row.number == number)
            return &row;
    return nullptr;
}

int FenetreTour::runningTrick() const
{
    if (!compteur.startsWith(QLatin1Char('A')))
        return 0;
    return compteur.mid(1).toInt();
}

bool FenetreTour::onTrickScreen(int number, const QString& caption) const
{
    const TrickInfo* row = trickInfo(number);
    return row && codetour == row->code() && titrefenetre() == (caption.isEmpty() ? row->startCaption : caption)
        && titrepage == profile_.trickHeading;
}

void FenetreTour::timerKey(int keyCode)
{
    constexpr int pause = 19;
    constexpr int enter = 13;
    if (keyCode == pause)
        Timer1->setEnabled(false);
    else if (keyCode == enter)
        Timer1->setEnabled(true);
}

TrickHooks* FenetreTour::runningHooks()
{
    const int number = runningTrick();
    if (number == 0)
        return nullptr;
    auto found = tricks_.find(number);
    return found != tricks_.end() ? &found->second : nullptr;
}

void FenetreTour::commonStart(int number, const std::function<void()>& beforeClick)
{
    const TrickInfo* found = trickInfo(number);
    if (!found)
        return;
    const TrickInfo& row = *found;
    compteur = row.code();
    setTitrefenetre(row.startCaption);
    stylepage = row.style;
    titrepage = profile_.trickHeading;
    preparerpage();
    if (profile_.startHidesCalculatorItem)
        item(QStringLiteral("OPTIONSCALCULATRICE"))->setVisible(false);
    item(QStringLiteral("OPTIONSBIBLIO"))->setVisible(row.bibliography);
    for (int k = 1; k <= profile_.effectCaptions.size(); ++k)
        item(QStringLiteral("EFFETPAGE%1").arg(k))->setVisible(k <= row.effectPages);
    for (int k = 1; k <= profile_.secretCaptions.size(); ++k)
        item(QStringLiteral("SECRETPAGE%1").arg(k))->setVisible(k <= row.secretPages);
    if (QAction* own = item(kTrickItemPrefix + QString::number(row.number)))
        own->setChecked(true);
    imagepage->hide();
    // The forcing strip is offered only by the tricks that force an outcome with it.
    MASQUEAFFICHERTOUR->setVisible(row.forcingStrip);
    if (beforeClick)
        beforeClick();
    playSound(profile_.clickSound);
}

void FenetreTour::pageEvent(const MouseEvent& event)
{
    if (event.kind == MouseEvent::Move) {
        abscisse = QString::number(event.x);
        ordonnee = QString::number(event.y);
    }
    if (TrickHooks* hooks = runningHooks(); hooks && hooks->page)
        hooks->page(event);
    // On any screen, at the page's text position.
    if (event.kind == MouseEvent::Down && (event.button & platform::MiddleButton) && profile_.middleButtonPrints)
        page->print(QStringLiteral("bouton central"));
}

void FenetreTour::imageEvent(const QString& control, const MouseEvent& event)
{
    if (TrickHooks* hooks = runningHooks(); hooks && hooks->image)
        hooks->image(control, event);
}

void FenetreTour::routeImage(platform::MouseHandlers& handlers, const QString& control)
{
    handlers.mouseDown = [this, control](int b, int s, int x, int y) { imageEvent(control, {MouseEvent::Down, b, s, x, y}); };
    handlers.mouseUp = [this, control](int b, int s, int x, int y) { imageEvent(control, {MouseEvent::Up, b, s, x, y}); };
    handlers.mouseMove = [this, control](int b, int s, int x, int y) { imageEvent(control, {MouseEvent::Move, b, s, x, y}); };
    handlers.click = [this, control] { imageEvent(control, {MouseEvent::Click}); };
    handlers.dblClick = [this, control] { imageEvent(control, {MouseEvent::DblClick}); };
    handlers.takesDoubleClick = [this, control] { return takesDoubleClick(control); };
}

void addDoubleClicks(TrickHooks& hooks, std::function<bool(const QString& control)> controls)
{
    hooks.doubleClicks = [before = std::move(hooks.doubleClicks), controls = std::move(controls)](const QString& control) {
        return (before && before(control)) || controls(control);
    };
}

bool FenetreTour::takesDoubleClick(const QString& control)
{
    TrickHooks* hooks = runningHooks();
    return hooks && hooks->doubleClicks && hooks->doubleClicks(control);
}

// --- Page reset ------------------------------------------------------------------------

void FenetreTour::applyStyle()
{
    QColor windowColour;
    QColor pageColour;
    if (stylepage == QLatin1String("BC") || stylepage == QLatin1String("ST")) {
        windowColour = pageColour = Qt::white;
    } else if (stylepage == QLatin1String("NO")) {
        windowColour = pageColour = Qt::black;
    } else if (stylepage == QLatin1String("TR")) {
        windowColour = pageColour = QColor(40, 94, 34);
    } else if (stylepage == QLatin1String("EF")) {
        windowColour = Qt::white;
        pageColour = profile_.efPageColour;
    }
    if (windowColour.isValid()) {
        QPalette palette = client->palette();
        palette.setColor(QPalette::Window, windowColour);
        client->setPalette(palette);
        page->setBackColor(pageColour);
    }
    if (profile_.resetStopsMagneto)
        showMagnetoNormal(*this);
    if (!isTextPageHeading(titrepage, stylepage))
        return;
    // The white band behind a text page's heading (it shows on the tinted effect page).
    int right = 250;
    if (profile_.headingBandFitsHeading) {
        if (stylepage == QLatin1String("EF"))
            page->filledBox(120, 10, 250, 34, Qt::white);
        if (titrepage.endsWith(QLatin1String("(suite) :")))
            right = 380;
        else if (titrepage.endsWith(QLatin1String("(fin) :")))
            right = 350;
        else if (titrepage == QLatin1String("BIBLIOGRAPHIE :"))
            right = 360;
    }
    page->filledBox(120, 10, right, 34, Qt::white);
}

void FenetreTour::drawHeading()
{
    page->setFontName(QLatin1String(kHeadingFont.name));
    page->setFontSize(kHeadingFont.points);
    if (profile_.headingUnderlineOff)
        page->setFontUnderline(false);
    // Red with a black shadow one pixel right and down; each print ends its line.
    page->setForeColor(Qt::black);
    page->setCurrent(133, 10);
    page->print(titrepage);
    page->setForeColor(QColor(255, 0, 0));
    page->setCurrent(132, 9);
    page->print(titrepage);
    page->setFontName(QLatin1String(kTextFont.name));
    page->setFontSize(kTextFont.points);
    page->setForeColor(palette::pageText);
}

void FenetreTour::resetCounters()
{
    compteurdejeu = QStringLiteral("0");
    compteur1 = QStringLiteral("0");
    compteur2 = QStringLiteral("0");
    compteur3 = QStringLiteral("0");
    compteur4 = QStringLiteral("0");
}

void FenetreTour::untickTrickItems()
{
    if (!profile_.tricks)
        return;
    for (const TrickInfo& row : *profile_.tricks)
        if (QAction* action = item(kTrickItemPrefix + QString::number(row.number)))
            action->setChecked(false);
}

void FenetreTour::preparerpage()
{
    // The page is hidden for the whole redraw, so that the new screen appears at once.
    if (profile_.hidesPageDuringReset)
        page->hide();
    page->cls();
    page->setPicture(QImage());
    applyStyle();
    if (profile_.headingsDrawn.isEmpty() || profile_.headingsDrawn.contains(titrepage))
        drawHeading();
    resetCounters();
    page->setDrawWidth(1);
    // An invisible line style left by one screen must not blank the next ones.
    page->setDrawStyle(0);
    compteurapplause = QStringLiteral("0");
    applause->hide();
    imagepage->hide();
    if (profile_.stopsTimer1OnReset)
        Timer1->setEnabled(false);
    if (profile_.resetRestoresTimerInterval)
        Timer1->setInterval(profile_.trickTimerInterval);
    if (profile_.resetsCompteurtimer1)
        compteurtimer1 = QStringLiteral("0");
    RichTextBox1.hide();
    boutonson1->hide();
    playSound(profile_.clickSound);
    if (titrepage == profile_.trickHeading)
        untickTrickItems();
    pageResetOwnSteps();
    page->show();
}

void FenetreTour::playSound(const QString& relativePath)
{
    if (compteurson == QLatin1String("0") && player)
        player->play(relativePath);
}

// --- Window switching --------------------------------------------------------------------

void FenetreTour::openWindow(WindowId target, bool unloadFirst)
{
    WindowStack& stack = WindowStack::instance();
    if (unloadFirst && stack.top() == this) {
        // The window vanishes first; the one shown next takes its place.
        stack.replaceTop(target);
        return;
    }
    stack.push(target);
}

void FenetreTour::quit()
{
    WindowStack::instance().unload(this);
}

} // namespace app
