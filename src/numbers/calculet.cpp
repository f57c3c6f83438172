/*
 * Builds the calculator window: one white page carries the keypad's labels, and a PaveCalcul
 * drives them over the state returned by calculetCalculator(). The constructor creates the
 * controls once, then load() resets the entry and puts the controls in place. load() is also
 * hooked to afterClearAll, so it has to stay repeatable: it moves and recaptions controls but
 * creates none. Closing goes through the window stack as long as the stack holds this window.
 */
#include "numbers/calculet.h"
#include "app/accessibility.h"
#include "app/fenetretour.h"
#include "app/windowstack.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "platform/surface.h"
#include <QCloseEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace numbers {

namespace {

const QColor kWindowColour(64, 0, 0);
// The page lies partly left of the window, so that its left margin is cut off.
const QPoint kPagePosition(-61, 0);
// From x = -61 the page reaches x = 402, past the client width of 385, and its 417 rows pass the
// 390 of the client height. It therefore covers the whole client area.
const QSize kPageSize(463, 417);
// 391 x 415 outside, less the single border and the caption bar.
const QSize kClientSize(385, 390);

// The logo shown above the notepad: the calculator's name on its keys' pale green.
QImage calculatorLogo()
{
    QImage logo(99, 66, QImage::Format_RGB32);
    logo.fill(QColor(192, 254, 203));
    QPainter painter(&logo);
    // A one-pixel pen draws a rectangle one pixel wider and higher than asked, so 98 by 65
    // outlines the full 99 by 66 image.
    painter.setPen(kWindowColour);
    painter.drawRect(0, 0, 98, 65);
    painter.setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 18, true));
    painter.drawText(QRect(0, 0, 99, 40), Qt::AlignCenter, QStringLiteral("+ - X /"));
    painter.setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    painter.drawText(QRect(0, 36, 99, 28), Qt::AlignCenter, QStringLiteral("Calculatrice"));
    return logo;
}

} // namespace

Calculet::Calculet(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Calculet"));
    setWindowTitle(QStringLiteral("Calculatrice "));
    setFixedSize(kClientSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    setPalette(palette);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent()
    // would miss plain hovering.
    setMouseTracking(true);

    page = new platform::Surface(this);
    page->setObjectName(QStringLiteral("page"));
    page->setGeometry(QRect(kPagePosition, kPageSize));
    page->setBackColor(Qt::white);
    page->setForeColor(Qt::black);

    KeypadStyle style;
    style.keyHeight = 30;
    style.displayFont = platform::screenFont(QStringLiteral("MS Sans Serif"), 24, true);
    // pave_ must exist before load() runs, since load() takes the controls from it.
    pave_ = std::make_unique<PaveCalcul>(layOutPaveCalcul(page, style), calculetCalculator(),
                                         Calculator::kCalculetDecimals);
    pave_->controls().Text1->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    pave_->controls().Imaglogo->setStretch(true);
    pave_->controls().Imaglogo->setPicture(calculatorLogo());
    pave_->controls().Imaglogo->mouse().click = [this] { offerToClose(); };
    pave_->afterClearAll = [this] { load(); };
    load();
}

Calculet::~Calculet() = default;

// Positions are in page coordinates, and the page starts 61 pixels left of the window: x = 75 here
// appears at x = 14.
void Calculet::load()
{
    setWindowIcon(platform::icon(102));
    calculetCalculator().resetEntry();
    const PaveCalculControls& c = pave_->controls();
    c.Imaglogo->move(72, 4);
    c.Text1->setGeometry(70, 70, c.Text1->width(), 190);
    c.Lecture->move(175, 20);
    c.Labtour->move(315, 270);
    c.Labtour->setText(QStringLiteral("     ?    "));
    c.Labtour->adjustSize();
    c.Labcalculs->move(75, 270);
    pave_->loadColours();
    platform::Label* lines[] = {c.LabnombreA, c.Labdivisible, c.LabnombreB, c.Labsoustraire, c.Labajoutchiffres};
    // The five result lines stand 20 pixels apart, at y = 290, 310, 330, 350 and 370.
    for (int i = 0; i < 5; ++i)
        lines[i]->move(75, 290 + 20 * i);
}

void Calculet::offerToClose()
{
    // With no dialog service, the question is skipped and the window stays open.
    platform::Dialogs* dialogs = platform::services().dialogs;
    if (dialogs && dialogs->msgBox(QStringLiteral(" Voulez-vous fermer la calculatrice ?"), 33,
                                   QStringLiteral("Information")) == platform::AnswerOk)
        close();
}

void Calculet::mouseMoveEvent(QMouseEvent* event)
{
    pave_->darkRedCaptions();
    QWidget::mouseMoveEvent(event);
}

void Calculet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    app::nameForAccessibility(this);
}

void Calculet::closeEvent(QCloseEvent* event)
{
    app::WindowStack& stack = app::WindowStack::instance();
    if (stack.window(app::WindowId::Calculet) == this) {
        // The stack hides the window itself, at once or once the boxes beneath have closed.
        event->ignore();
        // The event is already ignored, so Qt leaves the window visible until the stack acts. A
        // window the stack does not hold takes the ordinary close below.
        stack.unload(this);
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace numbers
