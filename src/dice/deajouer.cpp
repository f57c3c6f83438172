#include "dice/deajouer.h"
#include "dice/navigation.h"
#include "dice/deajouerpages.h"
#include "dice/tricktable.h"
#include "platform/controls.h"
#include <QtMath>

namespace dice {

DeajouerVariables& deajouerVariables()
{
    static DeajouerVariables variables;
    return variables;
}

const app::WindowProfile& deajouerProfile()
{
    static const app::WindowProfile profile = [] {
        app::WindowProfile p;
        p.id = app::WindowId::Deajouer;
        p.name = QStringLiteral("deajouer");
        p.caption = QStringLiteral("Brivane avec dés");
        p.statusAtLoad = QStringLiteral("La brivane générale");
        p.tricks = &trickTable();
        p.effectCaptions = {QStringLiteral("Page 1 ")};
        for (int k = 1; k <= 5; ++k)
            p.secretCaptions << QStringLiteral("Page %1").arg(k);
        p.otherWindows = {{{QStringLiteral("TOURSDECARTES"), QStringLiteral("Tours de &cartes"), app::WindowId::Cartes},
                           {QStringLiteral("TOURSAVECLESCHIFFRES"), QStringLiteral("La bri&vane des chiffres"), app::WindowId::Chiffres},
                           {QStringLiteral("TOURSDIVERS"), QStringLiteral("Tours di&vers"), app::WindowId::Form2}}};
        p.menuSwitchUnloadsFirst = false;
        p.quitItemName = QStringLiteral("TOURSQUITTER");
        p.separator1 = QStringLiteral("SEP1");
        p.separator2 = QStringLiteral("SEP2");
        p.topTargets = {app::WindowId::Cartes, app::WindowId::Chiffres, app::WindowId::Form2};
        p.topToolTips = {QStringLiteral("Brivane des cartes"), QStringLiteral("Brivane des chiffres"),
                         QStringLiteral("Tours divers"), QStringLiteral("Quitter la brivane des dés")};
        p.adviceCaption = QStringLiteral("Les conseils du magicien");
        p.welcomeBitmap = 169;
        p.efPageColour = Qt::white;
        p.clickSound = QStringLiteral("sound\\click.WAV");
        p.stopsTimer1OnReset = false;
        p.resetsCompteurtimer1 = false;
        p.headingBandFitsHeading = true;
        // The only headings a reset draws in this window.
        p.headingsDrawn = {QStringLiteral("EFFET :"), QStringLiteral("SECRET :"), QStringLiteral("SECRET (suite) :"),
                           QStringLiteral("SECRET (fin) :"), QStringLiteral("BIBLIOGRAPHIE :")};
        return p;
    }();
    return profile;
}

Deajouer::Deajouer(QWidget* parent)
    : app::FenetreTour(deajouerProfile(), parent), points(deajouerVariables())
{
    auto makeDie = [this](const QString& name) {
        auto* die = new platform::Surface(page);
        die->setObjectName(name);
        die->resize(120, 120);
        die->setBackColor(Qt::black);
        die->hide();
        routeImage(die->mouse(), name);
        return die;
    };
    dice1 = makeDie(QStringLiteral("dice1"));
    dice2 = makeDie(QStringLiteral("dice2"));
    dice3 = makeDie(QStringLiteral("dice3"));
    auto makeLauncher = [this](const QString& name, const QString& toolTip) {
        auto* launcher = new platform::ImageControl(page);
        launcher->setObjectName(name);
        launcher->setStretch(true);
        launcher->resize(53, 55);
        launcher->setBitmap(212);
        launcher->setToolTip(toolTip);
        launcher->hide();
        routeImage(launcher->mouse(), name);
        return launcher;
    };
    Image1 = makeLauncher(QStringLiteral("Image1"), QStringLiteral("Lancer dé "));
    Image2 = makeLauncher(QStringLiteral("Image2"), QStringLiteral("Lancer dé"));
    Image3 = makeLauncher(QStringLiteral("Image3"), QStringLiteral("Lancer dé"));
    placeDice();
    installTricks();
    installNavigation(*this);
    installDeajouerPages(*this);
    boutonson1->raise();
}

void Deajouer::placeDice()
{
    const double w = page->width();
    const double h = page->height();
    const double die = 120;
    const double dieTop = (h - die) / 2;
    dice1->move(qRound((w - die) / 4 - 30), qRound(dieTop));
    dice2->move(qRound((w - die) / 2), qRound(dieTop));
    dice3->move(qRound((w - die) / 2 + (w - die) / 4 + 30), qRound(dieTop));
    for (auto* launcher : {Image1, Image2, Image3}) {
        const double lw = launcher->width();
        const double lh = launcher->height();
        const double top = (h - lh) / 2 + lh + 40;
        double left = (w - lw) / 2;
        if (launcher == Image1)
            left = (w - lw) / 4 - 30;
        else if (launcher == Image3)
            left = (w - lw) / 2 + (w - lw) / 4 + 30;
        launcher->move(qRound(left), qRound(top));
    }
}

void Deajouer::pageResetOwnSteps()
{
    for (platform::Surface* die : {dice1, dice2, dice3}) {
        die->setDrawWidth(1);
        die->setBackColor(Qt::black);
        die->resize(120, 120);
    }
    dice2->setPicture(QImage());
    placeDice();
    // All four die variables start again from 0, the right die's included.
    points.pointsde1 = 0;
    points.pointsde2 = 0;
    points.pointsde3 = 0;
    points.totalpoints = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{dice1, dice2, dice3, Image1, Image2, Image3}) {
        control->hide();
        control->setEnabled(false);
    }
}

} // namespace dice
