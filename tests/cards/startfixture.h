#pragma once
// A card window (its trick starts attached by the window itself) with the service
// doubles; tricks are started through the Tours menu items as the magician does.
#include "cards/cartes.h"
#include "cards/tours.h"
#include "support/doubles.h"
#include <QAction>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace cardtests {

// Answers Cancel (or "") to every box and keeps what was asked: for checks that are about
// what every start does, whatever its scene asks.
class CancelEverything : public platform::Dialogs {
public:
    QStringList prompts;
    int msgBox(const QString& prompt, int, const QString&) override
    {
        prompts << prompt;
        return platform::AnswerCancel;
    }
    QString inputBox(const QString& prompt, const QString&, const QString&) override
    {
        prompts << prompt;
        return {};
    }
    QString secretInputBox(const QString& prompt, const QString&) override
    {
        prompts << prompt;
        return {};
    }
    void beep() override {}
};

class CardWindowTest : public ::testing::Test {
protected:
    testsupport::TestServices services;
    std::unique_ptr<cards::Cartes> fenetre;

    void SetUp() override
    {
        fenetre = std::make_unique<cards::Cartes>();
        fenetre->show();
    }
    void TearDown() override { fenetre.reset(); }

    // The Click of the trick's Tours menu item.
    void demarrer(int number)
    {
        QAction* item = fenetre->item(QStringLiteral("TOURSTOUR%1").arg(number));
        ASSERT_NE(item, nullptr) << number;
        item->trigger();
    }
    platform::ImageControl* carte(const QString& name) const { return fenetre->carte(name); }
    QStringList cartesVisibles() const
    {
        QStringList visibles;
        for (platform::ImageControl* image : fenetre->cartes52())
            if (image->isVisible())
                visibles << image->objectName();
        visibles.sort();
        return visibles;
    }
    QImage pageVue() const { return fenetre->page->snapshot(); }
};

// Whether any pixel of the rectangle has this colour.
inline bool contientCouleur(const QImage& image, const QRect& zone, const QColor& couleur)
{
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (image.valid(x, y) && image.pixelColor(x, y).rgb() == couleur.rgb())
                return true;
    return false;
}

} // namespace cardtests
