// The hats and the star of dessinchapeau, drawn on a page: the star's arms are flooded
// blue inside their grey lines, over the white page or a black crown, and never beyond.
#include "misc/tours/tour34.h"
#include "misc/tours/tour50.h"
#include "platform/surface.h"
#include "support/pixels.h"

#include <QPolygonF>
#include <cmath>
#include <gtest/gtest.h>

using namespace misc;

namespace {

const QColor kBlanc(255, 255, 255);
const QColor kNoir(0, 0, 0);
const QColor kBleu(20, 20, 255);
const QColor kGris(128, 128, 128);

class Etoile : public ::testing::Test {
protected:
    void SetUp() override
    {
        page.resize(626, 430);
        page.setBackColor(kBlanc);
    }
    QColor vu(int x, int y) const { return QColor(page.snapshot().pixel(x, y)); }
    platform::Surface page;
};

// The four arms of the star centred on c, as triangles.
std::vector<QPolygonF> bras(QPoint c)
{
    const double x = c.x();
    const double y = c.y();
    return {
        QPolygonF({{x, y - 25}, {x - 5, y - 5}, {x + 5, y - 5}}),
        QPolygonF({{x, y + 25}, {x - 5, y + 5}, {x + 5, y + 5}}),
        QPolygonF({{x - 25, y}, {x - 5, y - 5}, {x - 5, y + 5}}),
        QPolygonF({{x + 25, y}, {x + 5, y - 5}, {x + 5, y + 5}}),
    };
}

// Blue only inside an arm (its lines give a pixel and a half of slack), and every pixel
// more than a pixel and a half inside an arm blue: the fills are whole and none leaked.
void verifierEtoile(const QImage& vu, QPoint centre)
{
    const auto triangles = bras(centre);
    int bleus = 0;
    for (int y = centre.y() - 40; y <= centre.y() + 40; ++y)
        for (int x = centre.x() - 40; x <= centre.x() + 40; ++x) {
            const QPointF p(x, y);
            const bool bleu = QColor(vu.pixel(x, y)) == kBleu;
            bleus += bleu;
            bool dedans = false;
            bool bienDedans = false;
            for (const QPolygonF& t : triangles) {
                // Distance inside the triangle: the least distance to its three sides,
                // negative outside.
                double marge = 1e9;
                for (int k = 0; k < 3; ++k) {
                    const QPointF a = t[k];
                    const QPointF b = t[(k + 1) % 3];
                    const QPointF autre = t[(k + 2) % 3];
                    const double cote = std::hypot(b.x() - a.x(), b.y() - a.y());
                    auto signe = [&](QPointF q) {
                        return ((b.x() - a.x()) * (q.y() - a.y()) - (b.y() - a.y()) * (q.x() - a.x())) / cote;
                    };
                    const double d = signe(p) * (signe(autre) > 0 ? 1 : -1);
                    marge = std::min(marge, d);
                }
                dedans = dedans || marge > -1.5;
                bienDedans = bienDedans || marge > 1.5;
            }
            if (bleu) {
                ASSERT_TRUE(dedans) << "blue outside the arms at " << x << ", " << y;
            }
            if (bienDedans) {
                ASSERT_EQ(QColor(vu.pixel(x, y)), kBleu) << "unfilled at " << x << ", " << y;
            }
        }
    EXPECT_GT(bleus, 4 * 40);
    EXPECT_EQ(QColor(vu.pixel(centre.x() + 4, centre.y() - 4)), kGris);   // the middle square
    EXPECT_EQ(QColor(vu.pixel(centre.x(), centre.y())), kNoir);           // the dot
}

} // namespace

TEST_F(Etoile, ArmsFillOnTheWhitePage)
{
    dessinerEtoile(page, {300, 200});
    verifierEtoile(page.snapshot(), {300, 200});
    EXPECT_EQ(page.drawWidth(), 1);
    EXPECT_EQ(page.fillColor(), kNoir);
    EXPECT_EQ(page.foreColor(), kGris);
}

// Over a hat the arms cover the black crown and the brim in blue and stop at their lines.
TEST_F(Etoile, ArmsFillOverAHatWhereverTheClickFalls)
{
    for (const QPoint ancre : {QPoint(40, 70), QPoint(220, 210), QPoint(490, 350)}) {
        page.cls();
        dessinerChapeau34(page, ancre);
        for (const QPoint clic : {ancre + QPoint(9, 5), ancre + QPoint(25, 20), ancre + QPoint(41, 35)}) {
            page.cls();
            dessinerChapeau34(page, ancre);
            dessinerEtoile(page, clic);
            SCOPED_TRACE(testing::Message() << "click at " << clic.x() << ", " << clic.y());
            verifierEtoile(page.snapshot(), clic);
        }
    }
}

TEST_F(Etoile, TwoStarsOnOneHatOverlap)
{
    dessinerChapeau34(page, {130, 140});
    dessinerEtoile(page, {150, 160});
    dessinerEtoile(page, {156, 164});
    const QImage vu = page.snapshot();
    EXPECT_EQ(QColor(vu.pixel(156, 164)), kNoir);
    EXPECT_EQ(QColor(vu.pixel(156, 164 - 15)), kBleu);
    // Nothing beyond the hat and the two stars' tips.
    EXPECT_TRUE(QRect(QPoint(124, 134), QPoint(182, 190)).contains(testsupport::inkBounds(vu, vu.rect(), kBlanc)));
}

TEST(Chapeaux, HatOfThirtyHangsItsCrownUnderTheBrim)
{
    platform::Surface page;
    page.resize(626, 430);
    page.setBackColor(kBlanc);
    dessinerChapeau34(page, {40, 70});
    const QImage vu = page.snapshot();
    EXPECT_EQ(QColor(vu.pixel(25 + 40, 20 + 70)), kNoir);
    EXPECT_EQ(QColor(vu.pixel(40 + 2, 70)), kNoir);      // the brim
    EXPECT_EQ(QColor(vu.pixel(40 + 5, 70 + 20)), kBlanc);  // beside the crown
    EXPECT_EQ(page.drawWidth(), 3);
}

TEST(Chapeaux, HatOfFiftyIsCentredAndTakesItsColour)
{
    platform::Surface page;
    page.resize(626, 430);
    page.setBackColor(kBlanc);
    dessinerChapeau50(page, {201, 108}, QColor(0, 255, 0));
    const QImage vu = page.snapshot();
    EXPECT_EQ(QColor(vu.pixel(186, 93)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(vu.pixel(216, 123)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(vu.pixel(201, 88)), QColor(0, 255, 0));   // the brim
    EXPECT_EQ(QColor(vu.pixel(201, 125)), kBlanc);
    EXPECT_EQ(QColor(vu.pixel(183, 108)), kBlanc);
}
