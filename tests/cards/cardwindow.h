#pragma once
// The card window opened through the window stack as the program opens it, with the service
// doubles; tricks are started by their Tours menu items, as the magician does.
#include "cards/cartes.h"
#include "support/pixels.h"
#include "support/windowharness.h"
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

namespace cardtests {

class CardWindowTest : public ::testing::Test {
protected:
    testsupport::WindowHarness harness;
    testsupport::TestServices& services = harness.services;
    cards::Cartes* fenetre = nullptr;

    void SetUp() override
    {
        fenetre = harness.open<cards::Cartes>(app::WindowId::Cartes);
        ASSERT_NE(fenetre, nullptr);
    }

    void demarrer(int number) { testsupport::startTrick(*fenetre, number); }
    platform::ImageControl* carte(const QString& name) const { return fenetre->carte(name); }
    // The names of the cards shown, sorted.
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

} // namespace cardtests
