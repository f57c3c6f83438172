#include "app/applause.h"
#include "app/fenetretour.h"
#include "app/settings.h"
#include "platform/controls.h"
#include "platform/surface.h"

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

void setTag(FenetreTour& fenetre, const QString& tag)
{
    fenetre.applause->setProperty(kTagProperty, tag);
}

void applauseTick(FenetreTour& fenetre)
{
    platform::Surface* overlay = fenetre.applause;
    if (overlay->isHidden())
        return;
    fenetre.tmrsignal->setEnabled(false);
    if (applauseTag(fenetre) != kApplauseTag)
        return;
    fenetre.Timer2->setInterval(2000);
    overlay->setFontName(QStringLiteral("Times New Roman"));
    overlay->setFontSize(36);
    overlay->setForeColor(QColor(255, 0, 0));
    overlay->raise();

    const int counter = fenetre.compteurapplause.toInt();
    if (counter == 4) {
        overlay->cls();
        fenetre.compteurapplause = QStringLiteral("5");
        overlay->hide();
        fenetre.Timer2->setEnabled(false);
        return;
    }
    for (const Step& step : kSteps) {
        if (counter != step.counter)
            continue;
        overlay->cls();
        overlay->setCurrent(120, 100);
        overlay->print(QString::fromUtf8(step.word));
        fenetre.playSound(QString::fromUtf8(step.sound));
        fenetre.compteurapplause = QString::number(counter + 1);
        return;
    }
}

// The box shows its text from the start, as a ticker does, not from the end where
// setting a text leaves the cursor.
void showFromStart(platform::TextBox* ligne, const QString& texte)
{
    ligne->setText(texte);
    ligne->setCursorPosition(0);
}

void tickerTick(FenetreTour& fenetre)
{
    fenetre.Timer2->setEnabled(false);
    fenetre.tmrsignal->setInterval(250);
    platform::TextBox* ligne = panneau(fenetre);
    ligne->show();
    const QString texte = ligne->text();
    if (!texte.isEmpty())
        showFromStart(ligne, texte.mid(1) + texte.front());
}

} // namespace

QString aboutLine()
{
    return QStringLiteral("    Tours de magie, une réalisation de ") + settings::marqueauteur()
           + QStringLiteral(". Version 2006/07. Website : ") + settings::adressesite()
           + QStringLiteral(". Courriel : ") + settings::adressecourriel()
           + QStringLiteral("  tél. : ") + settings::telephoneauteur();
}

QString applauseTag(const FenetreTour& fenetre)
{
    return fenetre.applause->property(kTagProperty).toString();
}

platform::TextBox* panneau(const FenetreTour& fenetre)
{
    return fenetre.applause->findChild<platform::TextBox*>(QStringLiteral("panneau"), Qt::FindDirectChildrenOnly);
}

void prepareApplause(FenetreTour& fenetre)
{
    fenetre.applause->setBitmap(kApplauseBitmap);
    setTag(fenetre, kApplauseTag);
}

// Both shows start on a clean overlay: a word left by an animation cut short (a click,
// a new screen) must not show over the next picture.
void showApplause(FenetreTour& fenetre)
{
    fenetre.applause->cls();
    fenetre.applause->setBitmap(kApplauseBitmap);
    fenetre.compteurapplause = QStringLiteral("0");
    setTag(fenetre, kApplauseTag);
    fenetre.applause->show();
    fenetre.Timer2->setEnabled(true);
    fenetre.tmrsignal->setEnabled(false);
    panneau(fenetre)->hide();
}

void showAbout(FenetreTour& fenetre)
{
    fenetre.applause->cls();
    fenetre.applause->setBitmap(kAboutBitmap);
    fenetre.tmrsignal->setEnabled(true);
    setTag(fenetre, kAboutTag);
    platform::TextBox* ligne = panneau(fenetre);
    ligne->setGeometry(60, 120, 290, 40);
    ligne->setFont(platform::screenFont(QStringLiteral("Times New Roman"), 24));
    ligne->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(255, 40, 40); background: rgb(192, 192, 192); border: none; }"));
    showFromStart(ligne, aboutLine());
    ligne->show();
    fenetre.applause->raise();
    fenetre.applause->show();
}

void installApplause(FenetreTour& fenetre)
{
    auto* ligne = new platform::TextBox(fenetre.applause);
    ligne->setObjectName(QStringLiteral("panneau"));
    ligne->setFrame(false);
    ligne->setAlignment(Qt::AlignCenter);
    // Shown, not edited: it takes neither the focus nor the keys.
    ligne->setEnabled(false);
    ligne->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(192, 192, 192); border: none; }"));
    ligne->setText(QStringLiteral("text"));
    ligne->show();

    FenetreTour* f = &fenetre;
    platform::chainAfter(fenetre.applause->mouse().click, [f] { f->applause->hide(); });
    fenetre.Timer2->tick = [f] { applauseTick(*f); };
    fenetre.tmrsignal->tick = [f] { tickerTick(*f); };
    fenetre.setCommand(QStringLiteral("OPTIONSAPPLAUDISSEZ"), [f] { showApplause(*f); });
    fenetre.setCommand(QStringLiteral("OPTIONSCOPYRIGHT"), [f] { showAbout(*f); });
}

} // namespace app
