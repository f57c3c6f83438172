#pragma once
// What the tools that draw at build time write goes into the program file and the package,
// so it must not depend on the desktop of whoever builds: they draw offscreen, at scale 1 and
// 96 dots per inch, in Qt's own style, as the tests lay the pages out, whatever
// the environment says (a high-density desktop sets some of these for every program).
#include <QByteArray>
#include <QtGlobal>

// Before the application is made: Qt reads these as it starts.
inline void useFixedDrawingEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_FONT_DPI", "96");
    for (const char* name : {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_QPA_PLATFORMTHEME",
                             "QT_STYLE_OVERRIDE"})
        qunsetenv(name);
}
