#include "app/lock.h"
#include "app/fenetretour.h"
#include "app/pages/windowpages.h"
#include "app/settings.h"
#include "app/windowstack.h"
#include "platform/modalscope.h"
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace app {

namespace {

constexpr int kCadenasOuvert = 161;
constexpr int kCadenasFerme = 162;

bool& verrou()
{
    static bool locked = false;
    return locked;
}

// The lock is one for the whole run: every open trick window shows it and obeys it.
template <class Action>
void pourChaqueFenetre(Action action)
{
    WindowStack& stack = WindowStack::instance();
    for (WindowId id : stack.ids())
        if (auto* fenetre = dynamic_cast<FenetreTour*>(stack.window(id)))
            action(*fenetre);
}

void montrerPartout()
{
    pourChaqueFenetre(showLock);
}

bool pageSecreteAffichee(FenetreTour& fenetre)
{
    const pages::PagesFenetre* pages = pages::PagesFenetre::installees(fenetre);
    return pages && fenetre.runningTrick() != 0 && pages->pageSecreteAffichee();
}

// A secret page left on screen once the lock is on would be read by whoever looks: the
// window goes back to the running trick's screen, as its restart button takes it there.
// Under an open box the handler beneath still draws on that screen: the restart waits.
void masquerPageSecrete(FenetreTour& fenetre)
{
    if (!pageSecreteAffichee(fenetre))
        return;
    if (platform::ModalScope::depth() == 0) {
        fenetre.startTrick(fenetre.runningTrick());
        return;
    }
    platform::whenNoBoxOpen([f = QPointer<FenetreTour>(&fenetre)] {
        if (f && verrou())
            masquerPageSecrete(*f);
    });
}

} // namespace

bool secretsLocked()
{
    return verrou();
}

bool codeConfidentielAccepte(const QString& reponse)
{
    // Only the lower-case word is hashed; an answer wholly in one case is brought to it.
    const bool uneSeuleCasse = reponse == reponse.toLower() || reponse == reponse.toUpper();
    if (!uneSeuleCasse)
        return false;
    return settings::empreinteCode(settings::selCodeConfidentiel(), reponse.toLower())
           == settings::empreinteCodeConfidentiel();
}

void showLock(FenetreTour& fenetre)
{
    const bool locked = verrou();
    fenetre.SECRET->menuAction()->setEnabled(!locked);
    // Its items too: a screen reader reads them, and one could run them.
    for (QAction* item : fenetre.SECRET->actions())
        item->setEnabled(!locked);
    fenetre.Command3DLEFT[1]->setEnabled(!locked);
    fenetre.Imagebottom[8]->setBitmap(locked ? kCadenasFerme : kCadenasOuvert);
}

void lockSecrets()
{
    verrou() = true;
    montrerPartout();
    pourChaqueFenetre(masquerPageSecrete);
}

void unlockSecrets(FenetreTour& fenetre)
{
    if (!verrou())
        return;
    fenetre.textemessage = QStringLiteral("Entrez votre code pour afficher la rubrique secret du tour.");
    const QString reponse = platform::services().dialogs->secretInputBox(fenetre.textemessage, QStringLiteral("Question"));
    if (codeConfidentielAccepte(reponse)) {
        verrou() = false;
        montrerPartout();
        return;
    }
    fenetre.textemessage = QStringLiteral("Votre code n'est pas valable. Veuillez recommencer.");
    platform::services().dialogs->msgBox(fenetre.textemessage, 16, QStringLiteral("Info!"));
    fenetre.Imagebottom[8]->setBitmap(kCadenasFerme);
}

void resetLock()
{
    verrou() = false;
}

} // namespace app
