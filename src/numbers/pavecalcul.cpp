#include "numbers/pavecalcul.h"
#include "app/palette.h"
#include "app/fenetretour.h"
#include "numbers/analysis.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "platform/surface.h"
#include <QPlainTextEdit>

namespace numbers {

namespace {

const QColor kDarkRed(64, 0, 0);
const QColor kHoverBackground(231, 232, 196);
const QColor kClearHoverBackground(50, 200, 20);
const char* const kBackgroundProperty = "keyBackground";

// Captions of Laboperateur 0 to 4.
const char* const kOperatorCaptions[5] = {"/", "+", "X", "-", "="};

void showMessage(const CalculatorMessage& message)
{
    if (platform::Dialogs* dialogs = platform::services().dialogs)
        dialogs->msgBox(message.prompt, message.style, message.title);
}

} // namespace

QString resultLineHeading(int line)
{
    static const QString headings[5] = {
        QStringLiteral("Votre nombre est :"), QStringLiteral("Votre nombre est divisible ?"),
        QStringLiteral("Votre nombre inversé :"), QStringLiteral("Soustraire le plus petit au plus grand :"),
        QStringLiteral("Addition des chiffres du nombre :")};
    return line >= 0 && line < 5 ? headings[line] : QString();
}

PaveCalculControls layOutPaveCalcul(platform::Surface* page, const KeypadStyle& style)
{
    PaveCalculControls c;
    c.page = page;
    auto label = [page](const QString& name, const QString& text, int x, int y) {
        auto* l = new platform::Label(page);
        l->setObjectName(name);
        l->setText(text);
        l->move(x, y);
        return l;
    };
    auto key = [&](const QString& name, const QString& text, int x, int y) {
        platform::Label* k = label(name, text, x, y);
        k->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 18, true));
        k->setFrameShape(QFrame::Box);
        k->setAlignment(Qt::AlignCenter);
        k->resize(60, style.keyHeight);
        return k;
    };

    c.Lecture = label(QStringLiteral("Lecture"), QStringLiteral("0,"), 175, 20);
    c.Lecture->resize(270, 40);
    c.Lecture->setFrameShape(QFrame::Box);
    c.Lecture->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.Lecture->setFont(style.displayFont);
    c.Lecture->setStyleSheet(QStringLiteral("color: #ff0000; background: transparent;"));

    c.Text1 = new QPlainTextEdit(page);
    c.Text1->setObjectName(QStringLiteral("Text1"));
    c.Text1->setGeometry(70, 70, 97, 190);

    c.Imaglogo = new platform::ImageControl(page);
    c.Imaglogo->setObjectName(QStringLiteral("Imaglogo"));
    c.Imaglogo->setGeometry(72, 4, 99, 66);

    const int columns[] = {175, 245, 315, 385};
    c.Labannuler = key(QStringLiteral("Labannuler"), QStringLiteral("A"), columns[0], 70);
    c.labannulerentree = key(QStringLiteral("labannulerentrée"), QStringLiteral("AE"), columns[1], 70);
    c.Labpourcentage = key(QStringLiteral("Labpourcentage"), QStringLiteral("%"), columns[3], 70);
    const struct { int digit, column, y; } digits[] = {
        {7, 0, 110}, {8, 1, 110}, {9, 2, 110}, {4, 0, 150}, {5, 1, 150},
        {6, 2, 150}, {1, 0, 190}, {2, 1, 190}, {3, 2, 190}, {0, 0, 230}};
    for (const auto& d : digits)
        c.Labnombre[d.digit] = key(QStringLiteral("Labnombre%1").arg(d.digit), QString::number(d.digit),
                                   columns[d.column], d.y);
    c.LabDecimal = key(QStringLiteral("LabDécimal"), QStringLiteral(","), columns[1], 230);
    const struct { int index, column, y; } operators[] = {
        {0, 3, 110}, {2, 3, 150}, {3, 3, 190}, {4, 2, 230}, {1, 3, 230}};
    for (const auto& o : operators)
        c.Laboperateur[o.index] = key(QStringLiteral("Laboperateur%1").arg(o.index),
                                      QString::fromLatin1(kOperatorCaptions[o.index]), columns[o.column], o.y);

    const QFont resultFont = platform::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    c.Labcalculs = label(QStringLiteral("Labcalculs"), QStringLiteral("calculs additifs"), 75, 270);
    c.Labcalculs->setFont(resultFont);
    c.Labcalculs->resize(230, 20);
    c.Labcalculs->setAlignment(Qt::AlignCenter);
    c.Labtour = label(QStringLiteral("Labtour"), QStringLiteral("     ?    "), 315, 270);
    c.Labtour->setFont(resultFont);
    c.Labtour->adjustSize();

    platform::Label** lines[] = {&c.LabnombreA, &c.Labdivisible, &c.LabnombreB, &c.Labsoustraire,
                                 &c.Labajoutchiffres};
    const char* names[] = {"LabnombreA", "Labdivisible", "LabnombreB", "Labsoustraire", "Labajoutchiffres"};
    for (int i = 0; i < 5; ++i) {
        *lines[i] = label(QString::fromLatin1(names[i]), resultLineHeading(i), 75, 290 + 20 * i);
        (*lines[i])->setFont(resultFont);
        (*lines[i])->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(app::palette::pageText.name()));
        (*lines[i])->adjustSize();
    }
    for (int i = 0; i < 5; ++i) {
        c.Labaffichercalculs[i] = label(QStringLiteral("Labaffichercalculs%1").arg(i), QStringLiteral("?"), 0, 0);
        c.Labaffichercalculs[i]->hide();
    }
    return c;
}

PaveCalcul::PaveCalcul(const PaveCalculControls& controls, CalculatorState& state, int resultDecimals)
    : c_(controls), calculator_(state, resultDecimals)
{
    calculator_.setDisplayFits([display = c_.Lecture](const QString& text) { return display->showsWhole(text); });
    for (int digit = 0; digit < 10; ++digit) {
        setColours(c_.Labnombre[digit], Qt::black, kKeyGrey);
        wireKey(c_.Labnombre[digit], QString::number(digit), QColor(255, 0, 0), kHoverBackground);
    }
    setColours(c_.LabDecimal, Qt::black, kKeyGrey);
    wireKey(c_.LabDecimal, QStringLiteral(","), QColor(250, 0, 0), kHoverBackground);
    for (platform::Label* key : {c_.Labannuler, c_.labannulerentree, c_.Labpourcentage})
        setColours(key, Qt::black, kOperatorGrey);
    wireKey(c_.Labannuler, QStringLiteral("A"), QColor(250, 0, 0), kClearHoverBackground);
    wireKey(c_.labannulerentree, QStringLiteral("AE"), QColor(250, 0, 0), kClearHoverBackground);
    wireKey(c_.Labpourcentage, QStringLiteral("%"), QColor(192, 0, 0), QColor());
    for (int i = 0; i < 5; ++i) {
        setColours(c_.Laboperateur[i], Qt::black, kOperatorGrey);
        wireKey(c_.Laboperateur[i], QString::fromLatin1(kOperatorCaptions[i]), QColor(255, 0, 0),
                kHoverBackground);
    }
    loadColours();

    platform::MouseHandlers& analysis = c_.Labcalculs->mouse();
    analysis.click = [this] { showAnalysis(); };
    analysis.mouseMove = [this](int, int, int, int) { setColours(c_.Labcalculs, kPressedKeyText, kPressedKeyBackground); };
    analysis.mouseDown = [this](int, int, int, int) { setColours(c_.Labcalculs, kPressedKeyText, kPressedKeyBackground); };
    analysis.mouseUp = [this](int, int, int, int) { setColours(c_.Labcalculs, Qt::black, kPaleGreen); };

    if (c_.page) {
        platform::chainBefore(c_.page->mouse().mouseMove, [this](int, int, int, int) { restColours(); });
    }
}

void PaveCalcul::wireKey(platform::Label* key, const QString& caption, const QColor& hoverText,
                         const QColor& hoverBackground)
{
    key->mouse().click = [this, caption] { press(caption); };
    key->mouse().mouseMove = [this, key, hoverText, hoverBackground](int, int, int, int) {
        setColours(key, hoverText, hoverBackground);
    };
}

void PaveCalcul::setColours(platform::Label* label, const QColor& text, const QColor& background)
{
    // An invalid background keeps the one the label has.
    QColor fill = background.isValid() ? background : label->property(kBackgroundProperty).value<QColor>();
    label->setProperty(kBackgroundProperty, fill);
    label->setStyleSheet(QStringLiteral("color: %1; background-color: %2;").arg(text.name(), fill.name()));
}

void PaveCalcul::press(const QString& caption)
{
    calculator_.setDisplay(c_.Lecture->text());
    const std::optional<CalculatorMessage> message = calculator_.press(caption);
    c_.Lecture->setText(calculator_.display());
    if (message)
        showMessage(*message);
    if (caption == QLatin1String("A") && afterClearAll)
        afterClearAll();
}

void PaveCalcul::showAnalysis()
{
    const auto outcome = analyseDisplay(c_.Lecture->text());
    if (const auto* message = std::get_if<CalculatorMessage>(&outcome)) {
        showMessage(*message);
        return;
    }
    const auto* analysis = std::get_if<AdditiveAnalysis>(&outcome);
    if (!analysis)
        return;
    for (int i = 0; i < 5; ++i)
        c_.Labaffichercalculs[i]->setText(analysis->values[i]);
    const std::pair<platform::Label*, const QString*> lines[] = {
        {c_.LabnombreA, &analysis->number}, {c_.LabnombreB, &analysis->reversed},
        {c_.Labajoutchiffres, &analysis->digitSum}, {c_.Labsoustraire, &analysis->difference},
        {c_.Labdivisible, &analysis->divisibility}};
    for (const auto& [label, text] : lines) {
        label->setText(*text);
        label->adjustSize();
    }
}

void PaveCalcul::restColours()
{
    for (platform::Label* key : c_.Labnombre)
        setColours(key, kDarkRed, kKeyGrey);
    setColours(c_.LabDecimal, kDarkRed, kKeyGrey);
    for (platform::Label* key : c_.Laboperateur)
        setColours(key, kDarkRed, kOperatorGrey);
    setColours(c_.Labannuler, kDarkRed, kOperatorGrey);
    setColours(c_.labannulerentree, kDarkRed, kOperatorGrey);
    setColours(c_.Labpourcentage, kDarkRed, QColor());
    loadColours();
}

void PaveCalcul::darkRedCaptions()
{
    std::vector<platform::Label*> keys(c_.Labnombre.begin(), c_.Labnombre.end());
    keys.insert(keys.end(), c_.Laboperateur.begin(), c_.Laboperateur.end());
    keys.insert(keys.end(), {c_.Labannuler, c_.labannulerentree, c_.LabDecimal, c_.Labpourcentage, c_.Labcalculs});
    for (platform::Label* key : keys)
        setColours(key, kDarkRed, QColor());
}

void PaveCalcul::loadColours()
{
    setColours(c_.Labcalculs, Qt::black, kPaleGreen);
    setColours(c_.Labtour, Qt::black, kPaleGreen);
}

} // namespace numbers
