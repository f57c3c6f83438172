#include "app/lock.h"
#include "app/fenetretour.h"
#include "app/pages/windowpages.h"
#include "app/settings.h"
#include "app/windowstack.h"
#include "platform/controls.h"
#include "platform/modalscope.h"
#include "platform/services.h"
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace app {

namespace {

constexpr int kPadlockOpen = 161;
constexpr int kPadlockClosed = 162;

bool& lockState()
{
    static bool locked = false;
    return locked;
}

// The lock is one for the whole run: every open trick window shows it and obeys it.
template <class Action>
void forEachWindow(Action action)
{
    WindowStack& stack = WindowStack::instance();
    for (WindowId id : stack.ids())
        if (auto* window = dynamic_cast<FenetreTour*>(stack.window(id)))
            action(*window);
}

void showLockEverywhere()
{
    forEachWindow(showLock);
}

bool secretPageShown(FenetreTour& window)
{
    const pages::WindowPages* pages = pages::WindowPages::installed(window);
    return pages && window.runningTrick() != 0 && pages->secretPageShown();
}

// A secret page left on screen once the lock is on would be read by whoever looks: the
// window goes back to the running trick's screen, as its restart button takes it there.
// Under an open box the handler beneath still draws on that screen: the restart waits.
void hideSecretPage(FenetreTour& window)
{
    if (!secretPageShown(window))
        return;
    if (platform::ModalScope::depth() == 0) {
        window.startTrick(window.runningTrick());
        return;
    }
    platform::whenNoBoxOpen([f = QPointer<FenetreTour>(&window)] {
        if (f && lockState())
            hideSecretPage(*f);
    });
}

} // namespace

bool secretsLocked()
{
    return lockState();
}

bool codeWordAccepted(const QString& answer)
{
    // Only the lower-case word is hashed; an answer wholly in one case is brought to it.
    const bool oneCase = answer == answer.toLower() || answer == answer.toUpper();
    if (!oneCase)
        return false;
    return settings::hashCodeWord(settings::codeWordSalt(), answer.toLower())
           == settings::codeWordHash();
}

void showLock(FenetreTour& window)
{
    const bool locked = lockState();
    window.SECRET->menuAction()->setEnabled(!locked);
    // Its items too: a screen reader reads them, and one could run them.
    for (QAction* item : window.SECRET->actions())
        item->setEnabled(!locked);
    window.Command3DLEFT[1]->setEnabled(!locked);
    window.Imagebottom[8]->setBitmap(locked ? kPadlockClosed : kPadlockOpen);
}

void lockSecrets()
{
    lockState() = true;
    showLockEverywhere();
    forEachWindow(hideSecretPage);
}

void unlockSecrets(FenetreTour& window)
{
    if (!lockState())
        return;
    window.textemessage = QStringLiteral("Entrez votre code pour afficher la rubrique secret du tour.");
    const QString answer = platform::services().dialogs->secretInputBox(window.textemessage, QStringLiteral("Question"));
    if (codeWordAccepted(answer)) {
        lockState() = false;
        showLockEverywhere();
        return;
    }
    window.textemessage = QStringLiteral("Votre code n'est pas valable. Veuillez recommencer.");
    platform::services().dialogs->msgBox(window.textemessage, 16, QStringLiteral("Info!"));
    window.Imagebottom[8]->setBitmap(kPadlockClosed);
}

void resetLock()
{
    lockState() = false;
}

} // namespace app
