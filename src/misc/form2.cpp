#include "misc/form2.h"
#include "misc/form2pages.h"
#include "misc/pageinput.h"
#include "misc/tricktable.h"
#include "platform/controls.h"
#include "platform/documentviewer.h"
#include <QAction>
#include <QCursor>

namespace misc {

const app::WindowProfile& form2Profile()
{
    static const app::WindowProfile profile = [] {
        app::WindowProfile p;
        p.id = app::WindowId::Form2;
        p.name = QStringLiteral("FORM2");
        p.caption = QStringLiteral("Tours divers");
        p.titleBar = false;
        p.statusAtLoad = QStringLiteral("Tours divers");
        p.tricks = &trickTable();
        p.firstInSuite1 = 42;
        p.firstInSuite2 = 112;
        for (int k = 1; k <= 4; ++k)
            p.effectCaptions << QStringLiteral("Page %1").arg(k);
        for (int k = 1; k <= 10; ++k)
            p.secretCaptions << (k <= 6 ? QStringLiteral("Page %1 ") : QStringLiteral("Page %1")).arg(k);
        p.otherWindows = {{{QStringLiteral("TOURSDECARTES"), QStringLiteral("Tours de &cartes"), app::WindowId::Cartes},
                           {QStringLiteral("TOURSAVECLESCHIFFRES"), QStringLiteral("Tours a&vec les chiffres"), app::WindowId::Chiffres},
                           {QStringLiteral("DESAJOUER"), QStringLiteral("Les &dés à jouer"), app::WindowId::Deajouer}}};
        p.menuSwitchUnloadsFirst = true;
        p.quitItemName = QStringLiteral("TOURSQUITTER");
        p.separator1 = QStringLiteral("SEP3");
        p.separator2 = QStringLiteral("SEP4");
        p.topTargets = {app::WindowId::Cartes, app::WindowId::Chiffres, app::WindowId::Deajouer};
        p.topToolTips = {QStringLiteral("Brivane des Cartes"), QStringLiteral("Brivane des chiffres"),
                         QStringLiteral("Brivane des dés"), QStringLiteral("Quitter Tours divers")};
        p.printTrickCaption = QStringLiteral("Imprimer  le tour");
        p.printToolTip = QStringLiteral("Imprimer le tour");
        p.welcomeBitmap = 104;
        // The system's scroll-bar colour.
        p.borderColour = QColor(200, 200, 200);
        p.leftButtonsAutoSize = true;
        p.pageFontSizeAtLoad = true;
        p.topPanelHeight = 45;
        p.bottomPanelHeight = 39;
        p.resetStopsMagneto = true;
        p.headingUnderlineOff = true;
        p.printButton = true;
        p.restartHoverLights = true;
        p.pageCommandsResetPageButtons = true;
        p.forcedScreenIsStartScreen = true;
        return p;
    }();
    return profile;
}

const QStringList& Form2::cardNames()
{
    static const QStringList names = {
        QStringLiteral("cardjd"), QStringLiteral("cardjh"), QStringLiteral("cardjs"),
        QStringLiteral("cardqd"), QStringLiteral("cardqh"), QStringLiteral("cardqs"),
        QStringLiteral("cardkc"), QStringLiteral("cardkh"), QStringLiteral("cardks")};
    return names;
}

Form2::Form2(QWidget* parent) : app::FenetreTour(form2Profile(), parent)
{
    for (const QString& name : cardNames()) {
        auto* image = new platform::ImageControl(page);
        image->setObjectName(name);
        image->resize(71, 96);
        image->hide();
        routeImage(image->mouse(), name);
        cards_[name] = image;
    }
    calendrier1.prepare(page, [](platform::MonthCalendar& calendrier) {
        calendrier.setObjectName(QStringLiteral("calendrier1"));
        calendrier.setGeometry(20, 20, 351, 284);
    });
    boutonson1->raise();
    installPageInput(*this);
    installForm2Pages(*this);
    installTricks();
}

void showTrickScreen(Form2& window, int number, const QString& caption, const QString& style)
{
    window.setTitrefenetre(caption);
    window.stylepage = style;
    window.titrepage.clear();
    window.preparerpage();
    if (QAction* item = window.item(QStringLiteral("TOURSTOUR%1").arg(number)))
        item->setChecked(true);
}


platform::ImageControl* Form2::card(const QString& name) const
{
    auto found = cards_.find(name);
    return found != cards_.end() ? found->second : nullptr;
}

void Form2::pageResetOwnSteps()
{
    calendrier1.hide();
    RichTextBox1.hide();
    page->setBorderStyle(0);
    for (auto& [name, image] : cards_) {
        image->setPicture(QImage());
        image->hide();
        image->setStretch(false);
    }
    item(QStringLiteral("OPTIONSPRINTBIBLIO"))->setVisible(false);
    Imagebottom[9]->setBitmap(130);
    // A pointer made invisible by a trick's reveal must not outlive its screen.
    page->setPointer(QCursor(Qt::ArrowCursor));
}

} // namespace misc
