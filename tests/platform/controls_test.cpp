// Image controls: what a person sees of their picture, at its own size or stretched.
#include "platform/controls.h"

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

} // namespace
