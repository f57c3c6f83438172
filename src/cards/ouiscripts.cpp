#include "cards/ouiscripts.h"
#include "platform/events.h"
#include "cards/cardevents.h"
#include "cards/cardpointer.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/scenes.h"
#include "platform/services.h"
#include "platform/programlocale.h"
#include <vector>

namespace cards {

namespace {

QString scriptState(int number)
{
    return QStringLiteral("instruction %1").arg(number);
}

QString todaysDate()
{
    const platform::Services& services = platform::services();
    const QDate today = services.clock ? services.clock->today() : QDate::currentDate();
    return platform::shortDate(today);
}

void showStep(Cartes& fenetre, const ScriptStep& step)
{
    platform::Surface& page = *fenetre.page;
    // The card images are controls over the page: they stay.
    page.cls();
    for (const ScriptLine& line : step.lines) {
        if (line.colour != 0)
            page.setForeColor(QColor::fromRgb(line.colour));
        if (line.fontSize != 0)
            page.setFontSize(line.fontSize);
        QString text = QString::fromUtf8(line.text);
        if (line.ending == FollowedByDate)
            text += todaysDate();
        page.printAt(10, line.y, text);
    }
    if (step.then)
        step.then(fenetre);
}

void pressOui(Cartes& fenetre, const Script& script)
{
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setForeColor(QColor::fromRgb(scriptTextColour));
    page.setFontSize(script.fontSize);
    // The normal face, even under the pointer.
    showOuiButton(fenetre, ouiButtonNormal);
    fenetre.playSound(QStringLiteral("sound\\ring02.wav"));
    const int count = int(script.steps.size());
    for (int k = count; k >= 1; --k) {
        if (fenetre.etattour == scriptState(k)) {
            showStep(fenetre, script.steps[std::size_t(k - 1)]);
            fenetre.etattour = scriptState(k + 1);
            break;
        }
    }
}

} // namespace

void addOuiScript(Cartes& fenetre, int number, const Script& script)
{
    Cartes* f = &fenetre;
    const Script* s = &script;
    app::TrickHooks& hooks = fenetre.trick(number);
    platform::chainAfter(hooks.imagepage, [f, s, number](const app::MouseEvent& event) {
        if (!f->onTrickScreen(number))
            return;
        if (event.kind == app::MouseEvent::Down)
            pressOui(*f, *s);
        else if (event.kind == app::MouseEvent::Move)
            showOuiButton(*f, ouiButtonLit);
    });
    // A spectator's habitual double click is one press: its second press would show the
    // next instruction before anyone had done what the first one asked.
    app::addDoubleClicks(hooks, [](const QString& control) { return control == QLatin1String("imagepage"); });
    // Nor does a held Return run through the script: the keyboard's repeats are dropped.
    hooks.imagepageKeyRepeats = false;
    platform::chainAfter(hooks.imagepageKeyDown, [f, s, number](int keyCode, int) {
        if (keyCode == 13 && f->onTrickScreen(number))
            pressOui(*f, *s);
    });
    platform::chainAfter(hooks.page, [f, s, number](const app::MouseEvent& event) {
        if (event.kind == app::MouseEvent::Move && f->onTrickScreen(number))
            f->imagepage->setBitmap(ouiButtonNormal);
    });
}

} // namespace cards
