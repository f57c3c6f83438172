#include "app/applause.h"
#include "app/fenetretour.h"
#include "app/settings.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/timer.h"

namespace app {

namespace {

const QString kApplauseTag = QStringLiteral("Applaudissez");
const QString kAboutTag = QStringLiteral("A propos de l'auteur...");
constexpr int kApplauseBitmap = 216;
constexpr int kAboutBitmap = 117;
const char* const kTagProperty = "applauseTag";

struct Step {
    int counter;
    const char* word;
    const char* sound;
};
// Tested from the last step down, as each tick reads the counter anew.
const Step kSteps[] = {
    {3, "MERCI BIEN", "sound\\aplaud04.wav"},
    {2, "CELA SUFFIT", "sound\\aplaud03.wav"},
    {1, "PLUS FORT", "sound\\aplaud02.wav"},
    {0, "APPLAUDISSEZ", "sound\\aplaud01.wav"},
};

void setTag(FenetreTour& window, const QString& tag)
{
    window.applause->setProperty(kTagProperty, tag);
}

void applauseTick(FenetreTour& window)
{
    platform::Surface* overlay = window.applause;
    if (overlay->isHidden())
        return;
    window.tmrsignal->setEnabled(false);
    if (applauseTag(window) != kApplauseTag)
        return;
    window.Timer2->setInterval(2000);
    overlay->setFontName(QStringLiteral("Times New Roman"));
    overlay->setFontSize(36);
    overlay->setForeColor(QColor(255, 0, 0));
    overlay->raise();

    const int counter = window.compteurapplause.toInt();
    if (counter == 4) {
        overlay->cls();
        window.compteurapplause = QStringLiteral("5");
        overlay->hide();
        window.Timer2->setEnabled(false);
        return;
    }
    for (const Step& step : kSteps) {
        if (counter != step.counter)
            continue;
        overlay->cls();
        overlay->setCurrent(120, 100);
        overlay->print(QString::fromUtf8(step.word));
        window.playSound(QString::fromUtf8(step.sound));
        window.compteurapplause = QString::number(counter + 1);
        return;
    }
}

// The box shows its text from the start, as a ticker does, not from the end where
// setting a text leaves the cursor.
void showFromStart(platform::TextBox* line, const QString& text)
{
    line->setText(text);
    line->setCursorPosition(0);
}

void tickerTick(FenetreTour& window)
{
    window.Timer2->setEnabled(false);
    window.tmrsignal->setInterval(250);
    platform::TextBox* line = panneau(window);
    line->show();
    const QString text = line->text();
    if (!text.isEmpty())
        showFromStart(line, text.mid(1) + text.front());
}

} // namespace

QString aboutLine()
{
    return QStringLiteral("    Tours de magie, une réalisation de ") + settings::marqueauteur()
           + QStringLiteral(". Version 2006/07. Website : ") + settings::adressesite()
           + QStringLiteral(". Courriel : ") + settings::adressecourriel()
           + QStringLiteral("  tél. : ") + settings::telephoneauteur();
}

QString applauseTag(const FenetreTour& window)
{
    return window.applause->property(kTagProperty).toString();
}

platform::TextBox* panneau(const FenetreTour& window)
{
    return window.applause->findChild<platform::TextBox*>(QStringLiteral("panneau"), Qt::FindDirectChildrenOnly);
}

void prepareApplause(FenetreTour& window)
{
    window.applause->setBitmap(kApplauseBitmap);
    setTag(window, kApplauseTag);
}

// Both shows start on a clean overlay: a word left by an animation cut short (a click,
// a new screen) must not show over the next picture.
void showApplause(FenetreTour& window)
{
    window.applause->cls();
    window.applause->setBitmap(kApplauseBitmap);
    window.compteurapplause = QStringLiteral("0");
    setTag(window, kApplauseTag);
    window.applause->show();
    window.Timer2->setEnabled(true);
    window.tmrsignal->setEnabled(false);
    panneau(window)->hide();
}

void showAbout(FenetreTour& window)
{
    window.applause->cls();
    window.applause->setBitmap(kAboutBitmap);
    window.tmrsignal->setEnabled(true);
    setTag(window, kAboutTag);
    platform::TextBox* line = panneau(window);
    line->setGeometry(60, 120, 290, 40);
    line->setFont(platform::screenFont(QStringLiteral("Times New Roman"), 24));
    line->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(255, 40, 40); background: rgb(192, 192, 192); border: none; }"));
    showFromStart(line, aboutLine());
    line->show();
    window.applause->raise();
    window.applause->show();
}

void installApplause(FenetreTour& window)
{
    auto* line = new platform::TextBox(window.applause);
    line->setObjectName(QStringLiteral("panneau"));
    line->setFrame(false);
    line->setAlignment(Qt::AlignCenter);
    // Shown, not edited: it takes neither the focus nor the keys.
    line->setEnabled(false);
    line->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(192, 192, 192); border: none; }"));
    line->setText(QStringLiteral("text"));
    line->show();

    FenetreTour* f = &window;
    platform::chainAfter(window.applause->mouse().click, [f] { f->applause->hide(); });
    window.Timer2->tick = [f] { applauseTick(*f); };
    window.tmrsignal->tick = [f] { tickerTick(*f); };
    window.setCommand(QStringLiteral("OPTIONSAPPLAUDISSEZ"), [f] { showApplause(*f); });
    window.setCommand(QStringLiteral("OPTIONSCOPYRIGHT"), [f] { showAbout(*f); });
}

} // namespace app
