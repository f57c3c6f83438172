/*
 * Sets up the number window: its profile, the calculator laid on its page, and the page reset that
 * switches between calculator and text screens. The constructor's order matters: the labels are
 * placed first, PaveCalcul is then built over them, and the tricks, navigation and page commands
 * are installed last. The window and PaveCalcul hold pointers to the same labels, so what
 * preparerpage() writes or hides is what the keys work on. The calculator's state lives outside
 * the window, in a static object.
 */
#include "numbers/chiffres.h"
#include "app/palette.h"
#include "numbers/chiffrespages.h"
#include "numbers/pavecalcul.h"
#include "numbers/navigation.h"
#include "numbers/trickscreen.h"
#include "numbers/tricktable.h"
#include "platform/controls.h"
#include "platform/documentviewer.h"
#include "platform/events.h"
#include "platform/surface.h"
#include <QGuiApplication>
#include <QAction>
#include <QPlainTextEdit>

namespace numbers {

// The static is built at the first call and outlives the windows, so the reference each Chiffres
// keeps stays valid and a later window finds the operands of an earlier one.
CalculatorState& chiffresCalculator()
{
    static CalculatorState state;
    return state;
}

// Built once, at the first call, and then shared by reference. The system window colour is read at
// that moment, so a later palette change does not alter the profile.
const app::WindowProfile& chiffresProfile()
{
    static const app::WindowProfile profile = [] {
        app::WindowProfile p;
        p.id = app::WindowId::Chiffres;
        p.name = QStringLiteral("chiffres");
        p.caption = QStringLiteral("La brivane des chiffres");
        p.statusAtLoad = QStringLiteral("La brivane générale");
        p.tricks = &trickTable();
        p.firstInSuite1 = 104;
        p.trickHeading = QStringLiteral("CALCULER :");
        p.effectCaptions = {QStringLiteral("Page 1"), QStringLiteral("Page 2")};
        // Gives "Page 1" to "Page 5", matching the five secret items set in
        // installChiffresPages(). The page buttons find the secret page by its exact caption, so
        // the wording matters.
        for (int k = 1; k <= 5; ++k)
            p.secretCaptions << QStringLiteral("Page %1").arg(k);
        p.otherWindows = {{{QStringLiteral("TOURSDECARTES"), QStringLiteral("Tours de &cartes"), app::WindowId::Cartes},
                           {QStringLiteral("TOURSDIVERS"), QStringLiteral("Tours di&vers"), app::WindowId::Form2},
                           {QStringLiteral("DESAJOUER"), QStringLiteral("Les &dés à jouer"), app::WindowId::Deajouer}}};
        p.menuSwitchUnloadsFirst = false;
        p.quitItemName = QStringLiteral("QUITTER");
        p.separator1 = QStringLiteral("SEP1");
        p.separator2 = QStringLiteral("SEP2");
        p.topTargets = {app::WindowId::Cartes, app::WindowId::Form2, app::WindowId::Deajouer};
        // The first three tips follow the order of topTargets; the fourth, for quitting, has no
        // target window.
        p.topToolTips = {QStringLiteral("Brivane des cartes"), QStringLiteral("Tours divers"),
                         QStringLiteral("Brivane des dés"), QStringLiteral("Quitter la brivane des chiffres")};
        p.adviceItemName = QStringLiteral("OPTIONSCONSEIL");
        p.calculatorItemAtLoad = false;
        p.welcomeBitmap = 0;
        // The number window is designed in the system window colour, not white.
        p.windowColourAtLoad = QGuiApplication::palette().color(QPalette::Window);
        p.leftButtonsAutoSize = true;
        p.hidesPageDuringReset = false;
        p.stopsTimer1OnReset = false;
        p.startHidesCalculatorItem = true;
        p.printButton = true;
        p.middleButtonPrints = true;
        p.printButtonStatus = QStringLiteral("imprimer le tour");
        return p;
    }();
    return profile;
}

Chiffres::Chiffres(QWidget* parent)
    : app::FenetreTour(chiffresProfile(), parent), calculatorState(chiffresCalculator())
{
    // Must come before paveCalculControls(), which copies the label pointers this call fills in.
    placeCalculator();
    pavecalcul = std::make_unique<PaveCalcul>(paveCalculControls(), calculatorState, Calculator::kChiffresDecimals);
    // Only the entry variables are reset; resultat and nombre2 keep their values from earlier use.
    calculatorState.virgule = 0;
    calculatorState.nbnombres = 0;
    calculatorState.etatsaisie = QStringLiteral("AUCUNE");
    calculatorState.operateur.clear();
    boutonson1->raise();
    // The trick key's pointer moves and clicks reach the running trick, as an image's do.
    platform::MouseHandlers& trickKey = Labtour->mouse();
    platform::chainAfter(trickKey.mouseMove, [this](int b, int s, int x, int y) {
        imageEvent(QStringLiteral("Labtour"), {app::MouseEvent::Move, b, s, x, y});
    });
    // Unlike a move, a click passes on no button, shift state or position, so a trick cannot rely
    // on them here.
    platform::chainAfter(trickKey.click, [this] { imageEvent(QStringLiteral("Labtour"), {app::MouseEvent::Click}); });
    installTricks();
    installNavigation(*this);
    installChiffresPages(*this);
}

void Chiffres::placeCalculator()
{
    // The calculator's own layout, with taller keys and a fixed-pitch display; it shows
    // only on the white screen.
    KeypadStyle style;
    style.keyHeight = 31;
    style.displayFont = platform::screenFont(QStringLiteral("Courier New"), 24, true);
    // The cast limits the assignment to the label members, leaving the frame's part of the window
    // untouched.
    static_cast<PaveCalculLabels&>(*this) = layOutPaveCalcul(page, style);
    for (QWidget* control : calculatorControls())
        control->hide();
    // Labdivisible is not in calculatorControls(), so each place that shows or hides the
    // calculator must handle it separately.
    Labdivisible->hide();
}

// Copies the window's label pointers and adds the page. No widget is created, so the result is
// meaningful only once placeCalculator() has run.
PaveCalculControls Chiffres::paveCalculControls() const
{
    PaveCalculControls c;
    static_cast<PaveCalculLabels&>(c) = *this;
    c.page = page;
    return c;
}

std::vector<QWidget*> Chiffres::calculatorControls() const
{
    std::vector<QWidget*> controls = {Lecture, Text1, Labannuler, labannulerentree, LabDecimal,
                                      Labpourcentage, Labtour, Imaglogo, Labcalculs, LabnombreA,
                                      LabnombreB, Labsoustraire, Labajoutchiffres};
    controls.insert(controls.end(), Labnombre.begin(), Labnombre.end());
    controls.insert(controls.end(), Laboperateur.begin(), Laboperateur.end());
    return controls;
}

// Resets the page, then chooses by titrepage: the calculator heading shows the keypad, a text
// heading hides it and draws the heading, and another value leaves the keypad's visibility as it
// was. The click sound and the imagepage reset follow in each case.
void Chiffres::preparerpage()
{
    // The number window keeps its page visible: the new background colour wipes it.
    page->setPicture(QImage());
    // The binding reads this label before each key, so the next key starts from an empty display.
    // The calculator's state is not reset along with it.
    Lecture->setText(QString());
    Text1->clear();
    RichTextBox1.hide();
    applyStyle();
    resetCounters();
    compteurtimer1 = QStringLiteral("0");
    compteurapplause = QStringLiteral("0");
    page->setDrawWidth(1);
    page->setDrawStyle(0);
    applause->hide();

    // Headings are compared whole, including the blank before the colon; one that differs by a
    // character is not recognised as a text page.
    static const QStringList textHeadings = {
        QStringLiteral("EFFET :"), QStringLiteral("SECRET :"), QStringLiteral("SECRET (suite) :"),
        QStringLiteral("SECRET (fin) :"), QStringLiteral("BIBLIOGRAPHIE :")};
    // The same text as trickHeading in chiffresProfile(); changing one without the other would
    // keep the calculator from appearing.
    if (titrepage == QLatin1String("CALCULER :")) {
        for (QWidget* control : calculatorControls())
            control->show();
        Labtour->setText(QStringLiteral("?"));
        LabnombreA->setText(QStringLiteral("Votre nombre est :"));
        LabnombreB->setText(QStringLiteral("Votre nombre inversé :"));
        Labsoustraire->setText(QStringLiteral("Soustraire le plus petit au plus grand :"));
        Labajoutchiffres->setText(QStringLiteral("Addition des chiffres du nombre :"));
        // Sizes are adjusted after the captions are set, because they are computed from the text.
        for (platform::Label* l : {LabnombreA, LabnombreB, Labsoustraire, Labajoutchiffres})
            l->adjustSize();
        Labdivisible->show();
        for (platform::Label* holder : Labaffichercalculs)
            holder->hide();
        untickTrickItems();
        // These follow applyStyle(), so on the calculator screen they have the last word on the
        // page's font and colour.
        page->setFontName(QStringLiteral("Times New Roman"));
        page->setFontSize(16);
        page->setForeColor(app::palette::pageText);
    } else if (textHeadings.contains(titrepage)) {
        for (QWidget* control : calculatorControls())
            control->hide();
        Labdivisible->hide();
        for (platform::Label* holder : Labaffichercalculs)
            holder->hide();
        drawHeading();
    }
    boutonson1->hide();
    playSound(profile().clickSound);
    imagepage->hide();
    imagepage->setDrawWidth(1);
    imagepage->resize(73, 98);
    imagepage->setPicture(QImage());
}

} // namespace numbers
