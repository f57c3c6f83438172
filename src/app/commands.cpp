#include "app/commands.h"
#include "app/applause.h"
#include "app/fenetretour.h"
#include "app/pages/textpages.h"
#include "app/settings.h"
#include "app/hover.h"
#include "app/lock.h"
#include <QAction>
#include <QMenu>

namespace app {

namespace {

QList<QMenu*> frameMenus(FenetreTour& fenetre)
{
    return {fenetre.TOURS, fenetre.EFFET, fenetre.SECRET, fenetre.OPTIONS};
}

// The first effect and secret pages until the window's own pages take these items over:
// with no trick running they say so, as the pages will.
void installDefaultPageCommands(FenetreTour& fenetre)
{
    FenetreTour* f = &fenetre;
    fenetre.setCommand(QStringLiteral("EFFETPAGE1"), [f] {
        if (f->codetour == QLatin1String("0"))
            platform::informationBox(pages::noTrickMessage(pages::PageKind::Effect));
    });
    fenetre.setCommand(QStringLiteral("SECRETPAGE1"), [f] {
        if (secretsLocked())
            return;
        if (f->codetour == QLatin1String("0"))
            platform::informationBox(pages::noTrickMessage(pages::PageKind::Secret));
    });
}

void releaseLeftButton(FenetreTour& fenetre, int index)
{
    switch (index) {
    case 0:
        fenetre.Command3DLEFT[0]->setBitmap(135);
        fenetre.click(QStringLiteral("EFFETPAGE1"));
        fenetre.page->setFocus();
        break;
    case 1:
        fenetre.Command3DLEFT[1]->setBitmap(146);
        fenetre.click(QStringLiteral("SECRETPAGE1"));
        fenetre.page->setFocus();
        break;
    case 2:
        fenetre.Command3DLEFT[2]->setBitmap(156);
        fenetre.page->setFocus();
        break;
    case 3:
        fenetre.Command3DLEFT[3]->setBitmap(154);
        fenetre.page->setFocus();
        break;
    case 5:
        writeStatus(fenetre, QStringLiteral("Page précédente"));
        fenetre.Command3DLEFT[5]->setBitmap(142);
        break;
    case 6:
        writeStatus(fenetre, QStringLiteral("Page suivante"));
        fenetre.Command3DLEFT[6]->setBitmap(140);
        break;
    default:
        break;
    }
}

void pressBottomButton(FenetreTour& fenetre, int index)
{
    auto image = [&fenetre](int i, int bitmap, const char* statut) {
        fenetre.Imagebottom[i]->setBitmap(bitmap);
        writeStatus(fenetre, QString::fromUtf8(statut));
    };
    switch (index) {
    case 0: image(0, 132, "Plein écran"); break;
    case 1:
        writeStatus(fenetre, QStringLiteral("Son OFF"));
        fenetre.Imagebottom[5]->show();
        fenetre.Imagebottom[1]->hide();
        fenetre.click(QStringLiteral("OPTIONSSONOFF"));
        break;
    case 2: image(2, 129, "A propos de l'auteur..."); break;
    case 3: image(3, 126, "Afficher la calculatrice"); break;
    case 4: image(4, 134, "Ecran normal"); break;
    case 5:
        writeStatus(fenetre, QStringLiteral("Son ON"));
        fenetre.Imagebottom[1]->show();
        fenetre.Imagebottom[5]->hide();
        fenetre.click(QStringLiteral("OPTIONSSONON"));
        break;
    case 6: image(6, 124, "Applaudissez"); break;
    case 7:
        if (!fenetre.profile().printButtonStatus.isEmpty())
            writeStatus(fenetre, fenetre.profile().printButtonStatus);
        break;
    default:
        break;
    }
}

void releaseBottomButton(FenetreTour& fenetre, int index)
{
    switch (index) {
    case 0:
        fenetre.Imagebottom[0]->setBitmap(131);
        fenetre.click(QStringLiteral("OPTIONSPLEINECRAN"));
        break;
    case 2:
        fenetre.click(QStringLiteral("OPTIONSCOPYRIGHT"));
        break;
    case 3:
        fenetre.Imagebottom[3]->setBitmap(125);
        fenetre.click(QStringLiteral("OPTIONSCALCULATRICE"));
        break;
    case 4:
        fenetre.Imagebottom[4]->setBitmap(133);
        normalScreen(fenetre);
        break;
    case 6:
        fenetre.Imagebottom[6]->setBitmap(123);
        prepareApplause(fenetre);
        fenetre.click(QStringLiteral("OPTIONSAPPLAUDISSEZ"));
        break;
    case 7:
        if (fenetre.profile().printButton)
            fenetre.click(QStringLiteral("OPTIONSPRINTTOUR"));
        break;
    case 8:
        if (!fenetre.SECRET->menuAction()->isEnabled())
            unlockSecrets(fenetre);
        break;
    default:
        break;
    }
}

void after(std::function<void(int, int, int, int)>& handler, std::function<void()> step)
{
    platform::chainAfter(handler, [step = std::move(step)](int, int, int, int) { step(); });
}

// Hands the address to the desktop; where nothing opens it, the magician reads it in a box
// (a mail address without its "mailto:").
void openAddress(const QUrl& url, const QString& fallbackText)
{
    if (!url.isValid() || url.isEmpty())
        return;
    platform::UrlOpener* urls = platform::services().urls;
    if (urls && urls->open(url))
        return;
    const bool courrier = url.scheme() == QLatin1String("mailto");
    platform::informationBox(fallbackText + (courrier ? url.path() : url.toString()));
}

} // namespace

QUrl contactAddress()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(settings::adressecourriel(), QUrl::StrictMode);
    if (settings::adressecourriel().isEmpty() || !url.isValid())
        return {};
    return url;
}

QUrl webSiteAddress()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(settings::adressesite(), QUrl::StrictMode);
    if (url.host().isEmpty() || !url.isValid())
        return {};
    return url;
}

// A hidden menu's items keep their shortcuts asleep, so F8 and F9 wait for the normal
// screen.
void fullScreen(FenetreTour& fenetre)
{
    for (QMenu* menu : frameMenus(fenetre))
        menu->menuAction()->setVisible(false);
    fenetre.Panel3DTOP->hide();
    fenetre.Panel3DLEFT->hide();
    fenetre.Imagebottom[0]->hide();
}

void normalScreen(FenetreTour& fenetre)
{
    for (QMenu* menu : frameMenus(fenetre))
        menu->menuAction()->setVisible(true);
    fenetre.Panel3DTOP->show();
    fenetre.Panel3DLEFT->show();
    fenetre.Imagebottom[0]->show();
}

void soundOff(FenetreTour& fenetre)
{
    fenetre.compteurson = QStringLiteral("1");
    fenetre.Imagebottom[5]->setBitmap(152);
    fenetre.Imagebottom[1]->hide();
    fenetre.Imagebottom[5]->show();
    fenetre.item(QStringLiteral("OPTIONSSONON"))->setVisible(true);
    fenetre.item(QStringLiteral("OPTIONSSONOFF"))->setVisible(false);
}

void soundOn(FenetreTour& fenetre)
{
    fenetre.compteurson = QStringLiteral("0");
    fenetre.Imagebottom[1]->setBitmap(150);
    fenetre.Imagebottom[5]->hide();
    fenetre.Imagebottom[1]->show();
    fenetre.item(QStringLiteral("OPTIONSSONON"))->setVisible(false);
    fenetre.item(QStringLiteral("OPTIONSSONOFF"))->setVisible(true);
}

void showDocument(FenetreTour& fenetre, const QString& relativePath)
{
    platform::DocumentViewer* boite = fenetre.RichTextBox1.get();
    if (!boite->loadFile(relativePath))
        return;
    fenetre.imagepage->hide();
    boite->setGeometry(0, 0, 626, 430);
    boite->moveCursor(QTextCursor::Start);
    boite->raise();
    boite->show();
}

void openCalculator(FenetreTour& fenetre)
{
    const TrickInfo* tour = fenetre.trickInfo(fenetre.runningTrick());
    const bool ouvrir = tour && tour->calculatorScreens.contains(fenetre.titrefenetre());
    WindowStack& pile = WindowStack::instance();
    if (ouvrir && pile.hasFactory(WindowId::Calculet))
        pile.push(WindowId::Calculet);
}

void installCommands(FenetreTour& fenetre)
{
    FenetreTour* f = &fenetre;
    installDefaultPageCommands(fenetre);
    fenetre.setCommand(QStringLiteral("OPTIONSPLEINECRAN"), [f] { fullScreen(*f); });
    fenetre.setCommand(QStringLiteral("OPTIONSSONOFF"), [f] { soundOff(*f); });
    fenetre.setCommand(QStringLiteral("OPTIONSSONON"), [f] { soundOn(*f); });
    fenetre.setCommand(QStringLiteral("OPTIONINTRODUCTION"), [f] { showDocument(*f, QStringLiteral("doc\\intro01.rtf")); });
    fenetre.setCommand(fenetre.profile().adviceItemName, [f] { showDocument(*f, QStringLiteral("doc\\citation.rtf")); });
    fenetre.setCommand(QStringLiteral("OPTIONSCALCULATRICE"), [f] { openCalculator(*f); });
    fenetre.setCommand(QStringLiteral("OPTIONSCONFIDENTIEL"), [] { lockSecrets(); });
    fenetre.setCommand(QStringLiteral("OPTIONSCONTACTQUORVEL"), [] {
        openAddress(contactAddress(), QStringLiteral("Aucun programme de courrier n'a pu s'ouvrir. "
                                                       "Écrivez à l'auteur à cette adresse :\n"));
    });
    fenetre.setCommand(QStringLiteral("OPTIONSSITINTERNET"), [] {
        openAddress(webSiteAddress(), QStringLiteral("Aucun navigateur n'a pu s'ouvrir. "
                                                    "Le site du magicien est à cette adresse :\n"));
    });

    for (int index : {0, 1, 2, 3, 5, 6})
        after(fenetre.Command3DLEFT[index]->mouse().mouseUp, [f, index] { releaseLeftButton(*f, index); });
    for (int index = 0; index < 9; ++index) {
        after(fenetre.Imagebottom[index]->mouse().mouseDown, [f, index] { pressBottomButton(*f, index); });
        after(fenetre.Imagebottom[index]->mouse().mouseUp, [f, index] { releaseBottomButton(*f, index); });
    }
}

} // namespace app
