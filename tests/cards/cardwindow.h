#pragma once
// The card window opened through the window stack as the program opens it, with the service
// doubles; tricks are started by their Tours menu items, as the magician does.
#include "cards/cartes.h"
#include "cards/tricktable.h"
#include "support/pixels.h"
#include "support/windowharness.h"
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace cardtests {

class CardWindowTest : public testsupport::WindowTest<cards::Cartes, app::WindowId::Cartes> {
protected:
    platform::ImageControl* carte(const QString& name) const { return fenetre->card(name); }
    // The names of the cards shown, sorted.
    QStringList cartesVisibles() const
    {
        QStringList visibles;
        for (platform::ImageControl* image : fenetre->cards52())
            if (image->isVisible())
                visibles << image->objectName();
        visibles.sort();
        return visibles;
    }
    QImage pageVue() const { return fenetre->page->snapshot(); }
    // A press and release at a point of the page, sent to the window so that Qt finds what
    // lies in front there, as it does for a person.
    void presserPage(QPoint pointPage, Qt::MouseButton bouton = Qt::LeftButton)
    {
        const QPoint at = fenetre->page->mapTo(fenetre, pointPage);
        QTest::mousePress(fenetre->windowHandle(), bouton, {}, at);
        QTest::mouseRelease(fenetre->windowHandle(), bouton, {}, at);
    }
    // How many tricks of the Tours menu are ticked as done.
    int tricksChecked() const
    {
        int checked = 0;
        for (const app::TrickInfo& row : cards::trickTable())
            if (fenetre->item(QStringLiteral("TOURSTOUR%1").arg(row.number))->isChecked())
                ++checked;
        return checked;
    }
};

// A card as the secret pages write it, "l'as de trèfle", "le 7 de cœur", "la dame de
// carreau": its pattern, and the name of its card image ("cardac", "card7h", "cardqd").
inline const QRegularExpression& carteEcrite()
{
    static const QRegularExpression re(
        QStringLiteral("(l'as|le \\d+|le valet|la dame|le roi) de (trèfle|cœur|pique|carreau)"));
    return re;
}
inline QString nomDeCarteEcrite(const QRegularExpressionMatch& carte)
{
    static const QHash<QString, QString> valeurs = {{QStringLiteral("l'as"), QStringLiteral("a")},
                                                    {QStringLiteral("le valet"), QStringLiteral("j")},
                                                    {QStringLiteral("la dame"), QStringLiteral("q")},
                                                    {QStringLiteral("le roi"), QStringLiteral("k")}};
    static const QHash<QString, QString> familles = {{QStringLiteral("trèfle"), QStringLiteral("c")},
                                                     {QStringLiteral("cœur"), QStringLiteral("h")},
                                                     {QStringLiteral("pique"), QStringLiteral("s")},
                                                     {QStringLiteral("carreau"), QStringLiteral("d")}};
    const QString valeur = carte.captured(1);
    return QStringLiteral("card") + valeurs.value(valeur, valeur.mid(3)) + familles.value(carte.captured(2));
}

} // namespace cardtests
