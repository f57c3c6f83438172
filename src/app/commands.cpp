#include "app/commands.h"
#include "app/applause.h"
#include "app/fenetretour.h"
#include "app/pages/textpages.h"
#include "app/settings.h"
#include "app/hover.h"
#include "app/lock.h"
#include "platform/controls.h"
#include "platform/documentviewer.h"
#include "platform/services.h"
#include <QAction>
#include <QMenu>

namespace app {

namespace {

QList<QMenu*> frameMenus(FenetreTour& window)
{
    return {window.TOURS, window.EFFET, window.SECRET, window.OPTIONS};
}

// The first effect and secret pages until the window's own pages take these items over:
// with no trick running they say so, as the pages will.
void installDefaultPageCommands(FenetreTour& window)
{
    FenetreTour* f = &window;
    window.setCommand(QStringLiteral("EFFETPAGE1"), [f] {
        if (f->codetour == QLatin1String("0"))
            platform::informationBox(pages::noTrickMessage(pages::PageKind::Effect));
    });
    window.setCommand(QStringLiteral("SECRETPAGE1"), [f] {
        if (secretsLocked())
            return;
        if (f->codetour == QLatin1String("0"))
            platform::informationBox(pages::noTrickMessage(pages::PageKind::Secret));
    });
}

void releaseLeftButton(FenetreTour& window, int index)
{
    switch (index) {
    case 0:
        window.Command3DLEFT[0]->setBitmap(135);
        window.click(QStringLiteral("EFFETPAGE1"));
        window.page->setFocus();
        break;
    case 1:
        window.Command3DLEFT[1]->setBitmap(146);
        window.click(QStringLiteral("SECRETPAGE1"));
        window.page->setFocus();
        break;
    case 2:
        window.Command3DLEFT[2]->setBitmap(156);
        window.page->setFocus();
        break;
    case 3:
        window.Command3DLEFT[3]->setBitmap(154);
        window.page->setFocus();
        break;
    case 5:
        writeStatus(window, QStringLiteral("Page précédente"));
        window.Command3DLEFT[5]->setBitmap(142);
        break;
    case 6:
        writeStatus(window, QStringLiteral("Page suivante"));
        window.Command3DLEFT[6]->setBitmap(140);
        break;
    default:
        break;
    }
}

void pressBottomButton(FenetreTour& window, int index)
{
    auto image = [&window](int i, int bitmap, const char* status) {
        window.Imagebottom[i]->setBitmap(bitmap);
        writeStatus(window, QString::fromUtf8(status));
    };
    switch (index) {
    case 0: image(0, 132, "Plein écran"); break;
    case 1:
        writeStatus(window, QStringLiteral("Son OFF"));
        window.Imagebottom[5]->show();
        window.Imagebottom[1]->hide();
        window.click(QStringLiteral("OPTIONSSONOFF"));
        break;
    case 2: image(2, 129, "A propos de l'auteur..."); break;
    case 3: image(3, 126, "Afficher la calculatrice"); break;
    case 4: image(4, 134, "Ecran normal"); break;
    case 5:
        writeStatus(window, QStringLiteral("Son ON"));
        window.Imagebottom[1]->show();
        window.Imagebottom[5]->hide();
        window.click(QStringLiteral("OPTIONSSONON"));
        break;
    case 6: image(6, 124, "Applaudissez"); break;
    case 7:
        if (!window.profile().printButtonStatus.isEmpty())
            writeStatus(window, window.profile().printButtonStatus);
        break;
    default:
        break;
    }
}

void releaseBottomButton(FenetreTour& window, int index)
{
    switch (index) {
    case 0:
        window.Imagebottom[0]->setBitmap(131);
        window.click(QStringLiteral("OPTIONSPLEINECRAN"));
        break;
    case 2:
        window.click(QStringLiteral("OPTIONSCOPYRIGHT"));
        break;
    case 3:
        window.Imagebottom[3]->setBitmap(125);
        window.click(QStringLiteral("OPTIONSCALCULATRICE"));
        break;
    case 4:
        window.Imagebottom[4]->setBitmap(133);
        normalScreen(window);
        break;
    case 6:
        window.Imagebottom[6]->setBitmap(123);
        prepareApplause(window);
        window.click(QStringLiteral("OPTIONSAPPLAUDISSEZ"));
        break;
    case 7:
        if (window.profile().printButton)
            window.click(QStringLiteral("OPTIONSPRINTTOUR"));
        break;
    case 8:
        if (!window.SECRET->menuAction()->isEnabled())
            unlockSecrets(window);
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
    const bool isMail = url.scheme() == QLatin1String("mailto");
    platform::informationBox(fallbackText + (isMail ? url.path() : url.toString()));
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
void fullScreen(FenetreTour& window)
{
    for (QMenu* menu : frameMenus(window))
        menu->menuAction()->setVisible(false);
    window.Panel3DTOP->hide();
    window.Panel3DLEFT->hide();
    window.Imagebottom[0]->hide();
}

void normalScreen(FenetreTour& window)
{
    for (QMenu* menu : frameMenus(window))
        menu->menuAction()->setVisible(true);
    window.Panel3DTOP->show();
    window.Panel3DLEFT->show();
    window.Imagebottom[0]->show();
}

void soundOff(FenetreTour& window)
{
    window.compteurson = QStringLiteral("1");
    window.Imagebottom[5]->setBitmap(152);
    window.Imagebottom[1]->hide();
    window.Imagebottom[5]->show();
    window.item(QStringLiteral("OPTIONSSONON"))->setVisible(true);
    window.item(QStringLiteral("OPTIONSSONOFF"))->setVisible(false);
}

void soundOn(FenetreTour& window)
{
    window.compteurson = QStringLiteral("0");
    window.Imagebottom[1]->setBitmap(150);
    window.Imagebottom[5]->hide();
    window.Imagebottom[1]->show();
    window.item(QStringLiteral("OPTIONSSONON"))->setVisible(false);
    window.item(QStringLiteral("OPTIONSSONOFF"))->setVisible(true);
}

void showDocument(FenetreTour& window, const QString& relativePath)
{
    platform::DocumentViewer* viewer = window.RichTextBox1.get();
    if (!viewer->loadFile(relativePath))
        return;
    window.imagepage->hide();
    viewer->setGeometry(0, 0, 626, 430);
    viewer->moveCursor(QTextCursor::Start);
    viewer->raise();
    viewer->show();
}

void openCalculator(FenetreTour& window)
{
    const TrickInfo* trick = window.trickInfo(window.runningTrick());
    const bool opens = trick && trick->calculatorScreens.contains(window.titrefenetre());
    WindowStack& stack = WindowStack::instance();
    if (opens && stack.hasFactory(WindowId::Calculet))
        stack.push(WindowId::Calculet);
}

void installCommands(FenetreTour& window)
{
    FenetreTour* f = &window;
    installDefaultPageCommands(window);
    window.setCommand(QStringLiteral("OPTIONSPLEINECRAN"), [f] { fullScreen(*f); });
    window.setCommand(QStringLiteral("OPTIONSSONOFF"), [f] { soundOff(*f); });
    window.setCommand(QStringLiteral("OPTIONSSONON"), [f] { soundOn(*f); });
    window.setCommand(QStringLiteral("OPTIONINTRODUCTION"), [f] { showDocument(*f, QStringLiteral("doc\\intro01.rtf")); });
    window.setCommand(window.profile().adviceItemName, [f] { showDocument(*f, QStringLiteral("doc\\citation.rtf")); });
    window.setCommand(QStringLiteral("OPTIONSCALCULATRICE"), [f] { openCalculator(*f); });
    window.setCommand(QStringLiteral("OPTIONSCONFIDENTIEL"), [] { lockSecrets(); });
    window.setCommand(QStringLiteral("OPTIONSCONTACTQUORVEL"), [] {
        openAddress(contactAddress(), QStringLiteral("Aucun programme de courrier n'a pu s'ouvrir. "
                                                       "Écrivez à l'auteur à cette adresse :\n"));
    });
    window.setCommand(QStringLiteral("OPTIONSSITINTERNET"), [] {
        openAddress(webSiteAddress(), QStringLiteral("Aucun navigateur n'a pu s'ouvrir. "
                                                    "Le site du magicien est à cette adresse :\n"));
    });

    for (int index : {0, 1, 2, 3, 5, 6})
        after(window.Command3DLEFT[index]->mouse().mouseUp, [f, index] { releaseLeftButton(*f, index); });
    for (int index = 0; index < 9; ++index) {
        after(window.Imagebottom[index]->mouse().mouseDown, [f, index] { pressBottomButton(*f, index); });
        after(window.Imagebottom[index]->mouse().mouseUp, [f, index] { releaseBottomButton(*f, index); });
    }
}

} // namespace app
