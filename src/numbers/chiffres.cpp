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
#include <QLabel>
#include <QPlainTextEdit>

namespace numbers {

namespace {

void colourLabel(QLabel* label, const QColor& text, const QColor& background)
{
    QString style = QStringLiteral("color: %1;").arg(text.name());
    style += background.isValid() ? QStringLiteral(" background-color: %1;").arg(background.name())
                                  : QStringLiteral(" background: transparent;");
    label->setStyleSheet(style);
}

} // namespace

CalculatorState& chiffresCalculator()
{
    static CalculatorState state;
    return state;
}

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
    placeCalculator();
    pavecalcul = std::make_unique<PaveCalcul>(paveCalculControls(), calculatorState, Calculator::kChiffresDecimals);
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
    platform::chainAfter(trickKey.click, [this] { imageEvent(QStringLiteral("Labtour"), {app::MouseEvent::Click}); });
    installTricks();
    installNavigation(*this);
    installChiffresPages(*this);
}

void Chiffres::placeCalculator()
{
    auto label = [this](const QString& name, const QString& text, int x, int y) {
        auto* l = new platform::Label(page);
        l->setObjectName(name);
        l->setText(text);
        l->move(x, y);
        l->hide();
        return l;
    };
    auto key = [&](const QString& name, const QString& text, int x, int y, const QColor& background) {
        platform::Label* k = label(name, text, x, y);
        k->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 18, true));
        k->setFrameShape(QFrame::Box);
        k->setAlignment(Qt::AlignCenter);
        k->resize(60, 31);
        colourLabel(k, Qt::black, background);
        return k;
    };

    Lecture = label(QStringLiteral("Lecture"), QStringLiteral("0,"), 175, 20);
    Lecture->resize(270, 40);
    Lecture->setFrameShape(QFrame::Box);
    Lecture->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lecture->setFont(platform::screenFont(QStringLiteral("Courier New"), 24, true));
    colourLabel(Lecture, QColor(255, 0, 0), QColor());

    Text1 = new QPlainTextEdit(page);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(70, 70, 97, 190);
    Text1->hide();

    Imaglogo = new platform::ImageControl(page);
    Imaglogo->setObjectName(QStringLiteral("Imaglogo"));
    Imaglogo->setGeometry(72, 4, 99, 66);
    Imaglogo->hide();

    const int columns[] = {175, 245, 315, 385};
    Labannuler = key(QStringLiteral("Labannuler"), QStringLiteral("A"), columns[0], 70, kOperatorGrey);
    labannulerentree = key(QStringLiteral("labannulerentrée"), QStringLiteral("AE"), columns[1], 70, kOperatorGrey);
    Labpourcentage = key(QStringLiteral("Labpourcentage"), QStringLiteral("%"), columns[3], 70, kOperatorGrey);
    const struct { int digit, column, y; } digits[] = {
        {7, 0, 110}, {8, 1, 110}, {9, 2, 110}, {4, 0, 150}, {5, 1, 150},
        {6, 2, 150}, {1, 0, 190}, {2, 1, 190}, {3, 2, 190}, {0, 0, 230}};
    for (const auto& d : digits)
        Labnombre[d.digit] = key(QStringLiteral("Labnombre%1").arg(d.digit), QString::number(d.digit),
                                 columns[d.column], d.y, kKeyGrey);
    LabDecimal = key(QStringLiteral("LabDécimal"), QStringLiteral(","), columns[1], 230, kKeyGrey);
    const struct { int index; const char* text; int column, y; } operators[] = {
        {0, "/", 3, 110}, {2, "X", 3, 150}, {3, "-", 3, 190}, {4, "=", 2, 230}, {1, "+", 3, 230}};
    for (const auto& o : operators)
        Laboperateur[o.index] = key(QStringLiteral("Laboperateur%1").arg(o.index), QString::fromLatin1(o.text),
                                    columns[o.column], o.y, kOperatorGrey);

    const QFont resultFont = platform::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Labcalculs = label(QStringLiteral("Labcalculs"), QStringLiteral("calculs additifs"), 75, 270);
    Labcalculs->setFont(resultFont);
    Labcalculs->resize(230, 20);
    Labcalculs->setAlignment(Qt::AlignCenter);
    colourLabel(Labcalculs, Qt::black, kPaleGreen);
    Labtour = label(QStringLiteral("Labtour"), QStringLiteral("     ?    "), 315, 270);
    Labtour->setFont(resultFont);
    colourLabel(Labtour, Qt::black, kPaleGreen);
    Labtour->adjustSize();

    struct Line { platform::Label** label; const char* name; QString text; int y; };
    const Line lines[] = {
        {&LabnombreA, "LabnombreA", QStringLiteral("Votre nombre est :"), 290},
        {&Labdivisible, "Labdivisible", resultLineHeading(1), 310},
        {&LabnombreB, "LabnombreB", QStringLiteral("Votre nombre inversé :"), 330},
        {&Labsoustraire, "Labsoustraire", QStringLiteral("Soustraire le plus petit au plus grand :"), 350},
        {&Labajoutchiffres, "Labajoutchiffres", QStringLiteral("Addition des chiffres du nombre :"), 370}};
    for (const Line& line : lines) {
        *line.label = label(QString::fromLatin1(line.name), line.text, 75, line.y);
        (*line.label)->setFont(resultFont);
        colourLabel(*line.label, app::palette::pageText, QColor());
        (*line.label)->adjustSize();
    }
    for (int i = 0; i < 5; ++i)
        Labaffichercalculs[i] = label(QStringLiteral("Labaffichercalculs%1").arg(i), QStringLiteral("?"), 0, 0);
}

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

void Chiffres::preparerpage()
{
    // The number window keeps its page visible: the new background colour wipes it.
    page->setPicture(QImage());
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

    static const QStringList textHeadings = {
        QStringLiteral("EFFET :"), QStringLiteral("SECRET :"), QStringLiteral("SECRET (suite) :"),
        QStringLiteral("SECRET (fin) :"), QStringLiteral("BIBLIOGRAPHIE :")};
    if (titrepage == QLatin1String("CALCULER :")) {
        for (QWidget* control : calculatorControls())
            control->show();
        Labtour->setText(QStringLiteral("?"));
        LabnombreA->setText(QStringLiteral("Votre nombre est :"));
        LabnombreB->setText(QStringLiteral("Votre nombre inversé :"));
        Labsoustraire->setText(QStringLiteral("Soustraire le plus petit au plus grand :"));
        Labajoutchiffres->setText(QStringLiteral("Addition des chiffres du nombre :"));
        for (platform::Label* l : {LabnombreA, LabnombreB, Labsoustraire, Labajoutchiffres})
            l->adjustSize();
        Labdivisible->show();
        for (platform::Label* holder : Labaffichercalculs)
            holder->hide();
        untickTrickItems();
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
