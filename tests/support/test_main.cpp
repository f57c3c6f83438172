#include "art/bitmapart.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Layout depends on line heights and character widths: offscreen, scale 1, 96 dpi.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_FONT_DPI", "96");
    QApplication application(argc, argv);
    art::installBitmapArt();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
