// What the card page itself does with the pointer: the frame's lit buttons and the Magnéto
// button go back to their normal faces when the pointer comes onto the page, the middle
// button prints "bouton central" on any screen, and releasing a button changes nothing.
#include "app/hover.h"
#include "scenes_helpers.h"
#include "support/mouse.h"
#include <QTest>
#include <functional>

namespace cardtests {
namespace {

class PagePointer : public CardWindowTest {
protected:
    int image(QWidget* control)
    {
        if (auto* img = qobject_cast<platform::ImageControl*>(control))
            return img->bitmapNumber();
        const QImage shown = static_cast<platform::Surface*>(control)->picture();
        for (int n = 115; n <= 216; ++n)
            if (platform::bitmap(n).convertToFormat(QImage::Format_ARGB32) == shown)
                return n;
        return 0;
    }
    // Qt drops a move to where the pointer already is: come from the left panel.
    void surLaPage()
    {
        testsupport::hoverOver(fenetre, fenetre->Panel3DLEFT);
        testsupport::hoverOver(fenetre, fenetre->page);
    }
};

TEST_F(PagePointer, ComingOntoThePagePutsEveryLitFrameButtonBackAndEmptiesTheStatus)
{
    demarrer(84);
    for (QWidget* bouton : std::initializer_list<QWidget*>{fenetre->Command3DLEFT[0], fenetre->Command3DTOP[0],
                                                            fenetre->Imagebottom[6], fenetre->Imagebottom[1]})
        testsupport::hoverOver(fenetre, bouton);
    ASSERT_EQ(fenetre->Labelallboutons, QStringLiteral("on"));
    testsupport::hoverOver(fenetre, fenetre->page);
    EXPECT_EQ(image(fenetre->Command3DLEFT[0]), 135);
    EXPECT_EQ(image(fenetre->Command3DTOP[0]), 200);
    EXPECT_EQ(image(fenetre->Imagebottom[6]), 123);
    EXPECT_EQ(image(fenetre->Imagebottom[1]), 150);
    EXPECT_EQ(fenetre->Labelallboutons, QStringLiteral("out"));
    EXPECT_TRUE(fenetre->LABELPANEL3DBOTTOM->text().isEmpty());

    // Sound off: only the sound-off button of the pair is put back.
    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSSONOFF"));
    testsupport::hoverOver(fenetre, fenetre->Imagebottom[5]);
    ASSERT_EQ(image(fenetre->Imagebottom[5]), 153);
    fenetre->Imagebottom[1]->setBitmap(151);   // a lit face left on the hidden sound-on button
    testsupport::hoverOver(fenetre, fenetre->page);
    EXPECT_EQ(image(fenetre->Imagebottom[5]), 152);
    EXPECT_EQ(image(fenetre->Imagebottom[1]), 151);
}

TEST_F(PagePointer, MagnetoFaceGoesBackOnEveryMoveShownOrNotWhileTheSoundIsOn)
{
    demarrer(84);   // white screen, the button hidden
    ASSERT_FALSE(fenetre->boutonson1->isVisible());
    fenetre->boutonson1->setBitmap(119);   // a lit face left behind
    surLaPage();
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), 118);

    demarrer(47);   // black screen
    fenetre->boutonson1->setBitmap(121);
    surLaPage();
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), 120);

    testsupport::triggerItem(*fenetre, QStringLiteral("OPTIONSSONOFF"));
    fenetre->boutonson1->setBitmap(121);
    surLaPage();
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), 121);
}

TEST_F(PagePointer, OnATextPageTheMagnetoKeepsItsFace)
{
    demarrer(60);
    testsupport::hoverOver(fenetre, fenetre->boutonson1);
    ASSERT_EQ(fenetre->boutonson1->bitmapNumber(), 119);
    testsupport::hoverOver(fenetre, fenetre->Panel3DLEFT);   // towards the panels: still lit
    testsupport::triggerItem(*fenetre, QStringLiteral("EFFETPAGE1"));
    ASSERT_EQ(fenetre->stylepage, QStringLiteral("EF"));
    surLaPage();
    EXPECT_EQ(fenetre->boutonson1->bitmapNumber(), 119);
}

// --- Presses on the page -------------------------------------------------------------------

struct Ecran {
    const char* nom;
    std::function<void(cards::Cartes&)> montrer;
};
void PrintTo(const Ecran& e, std::ostream* out) { *out << e.nom; }

const Ecran ecrans[] = {
    {"Welcome", [](cards::Cartes&) {}},
    {"TrickScreen", [](cards::Cartes& f) { testsupport::startTrick(f, 93); }},
    {"BlackTrickScreen", [](cards::Cartes& f) { testsupport::startTrick(f, 12); }},
    {"EffectPage", [](cards::Cartes& f) {
         testsupport::startTrick(f, 84);
         testsupport::triggerItem(f, QStringLiteral("EFFETPAGE1"));
     }},
};

class MiddleButton : public PagePointer, public ::testing::WithParamInterface<Ecran> {};

TEST_P(MiddleButton, PrintsBoutonCentralWhereThePrintPositionStands)
{
    GetParam().montrer(*fenetre);
    platform::Surface& page = *fenetre->page;
    const QImage avant = pageVue();

    // The text in the page's font and colour at its print position, and nothing else.
    const testsupport::Printed attendu{page.currentX(), page.currentY(), QStringLiteral("bouton central"),
                                       page.fontName(), page.fontSize(), page.foreColor()};
    const int ligneSuivante = page.currentY() + page.textHeight();

    testsupport::pressOver(fenetre, fenetre->page, Qt::MiddleButton);
    testsupport::releaseOver(fenetre, fenetre->page, Qt::MiddleButton);
    EXPECT_FALSE(pageVue() == avant);
    EXPECT_EQ(testsupport::lastPrinted(page), attendu);
    ASSERT_FALSE(page.printed().empty());
    EXPECT_TRUE(testsupport::differOnlyIn(avant, pageVue(), page.printed().back().box.adjusted(-2, 0, 2, 0)));
    EXPECT_EQ(page.currentX(), 0);
    EXPECT_EQ(page.currentY(), ligneSuivante);
}

TEST_P(MiddleButton, LeftAndRightPressesAndReleasesPrintNothing)
{
    GetParam().montrer(*fenetre);
    const QImage avant = pageVue();
    for (Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton}) {
        testsupport::pressOver(fenetre, fenetre->page, bouton);
        testsupport::releaseOver(fenetre, fenetre->page, bouton);
    }
    EXPECT_TRUE(pageVue() == avant);
}

INSTANTIATE_TEST_SUITE_P(Screens, MiddleButton, ::testing::ValuesIn(ecrans),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace cardtests
