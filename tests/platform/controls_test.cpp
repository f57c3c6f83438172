// Image controls: what a person sees of their picture, at its own size or stretched.
#include "platform/controls.h"

#include "platform/bitmaps.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A picture whose left half is red and right half blue, to see stretching.
QImage halvedPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

QColor shownAt(QWidget& widget, int x, int y)
{
    return QColor(widget.grab().toImage().pixel(x, y));
}

TEST(ImageControl, WithoutStretchTheBoxTakesThePicturesSize)
{
    QWidget page;
    page.resize(300, 200);
    page.setStyleSheet("background: white");
    ImageControl card(&page);
    card.setGeometry(10, 10, 71, 96);
    card.setPicture(halvedPicture({93, 93}));
    EXPECT_EQ(card.size(), QSize(93, 93));
    EXPECT_EQ(card.bitmapNumber(), 0);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(shownAt(card, 10, 50), QColor(Qt::red));
    EXPECT_EQ(shownAt(card, 80, 50), QColor(Qt::blue));
}

TEST(ImageControl, StretchedThePictureFillsTheBox)
{
    QWidget page;
    page.resize(300, 200);
    ImageControl card(&page);
    card.setStretch(true);
    card.setGeometry(10, 10, 71, 96);
    card.setPicture(halvedPicture({20, 20}));
    EXPECT_EQ(card.size(), QSize(71, 96));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(shownAt(card, 30, 90), QColor(Qt::red));
    EXPECT_EQ(shownAt(card, 40, 5), QColor(Qt::blue));
    EXPECT_EQ(shownAt(card, 70, 95), QColor(Qt::blue));

    // Stretch off again: back to the picture's own size.
    card.setStretch(false);
    EXPECT_EQ(card.size(), QSize(20, 20));
}

TEST(ImageControl, ANullPictureLeavesTheBoxEmptyAndInPlace)
{
    ImageControl card;
    card.setGeometry(10, 10, 71, 96);
    card.setPicture(halvedPicture({20, 20}));
    card.setPicture(QImage());
    EXPECT_TRUE(card.picture().isNull());
    EXPECT_EQ(card.size(), QSize(20, 20));
    card.setBitmap(0);
    EXPECT_TRUE(card.picture().isNull());
    EXPECT_EQ(card.bitmapNumber(), 0);
}

// A numbered picture is made only when first shown or asked for: whatever was given last,
// by number or as an image, before or after the control was first shown, is what shows.
TEST(ImageControl, ShowsTheLastPictureGivenWhetherMadeYetOrNot)
{
    const QImage halved = halvedPicture({40, 30});
    struct Step {
        int bitmap;        // 0: the halved picture
        bool showFirst;    // shown (and so made) before the next step
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"two numbers, neither shown", {{217, false}, {101, false}}},
        {"a number, then an image", {{217, false}, {0, false}}},
        {"an image, then a number", {{0, false}, {218, false}}},
        {"a number shown, then another", {{217, true}, {218, false}}},
        {"a number shown, then an image", {{101, true}, {0, false}}},
    };
    for (const Case& c : cases) {
        QWidget page;
        page.resize(300, 300);
        ImageControl image(&page);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        for (const Step& step : c.steps) {
            if (step.bitmap)
                image.setBitmap(step.bitmap);
            else
                image.setPicture(halved);
            if (step.showFirst)
                image.grab();
        }
        const int last = c.steps.back().bitmap;
        const QImage expected = last ? platform::bitmap(last) : halved;
        ImageControl reference(&page);
        reference.setPicture(expected);

        EXPECT_EQ(image.bitmapNumber(), last) << c.what;
        EXPECT_EQ(image.size(), expected.size()) << c.what;
        EXPECT_EQ(image.picture(), expected) << c.what;
        EXPECT_EQ(image.grab().toImage(), reference.grab().toImage()) << c.what;
    }
}

} // namespace
