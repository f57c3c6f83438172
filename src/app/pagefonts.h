#pragma once
// The two fonts every page is drawn in: the heading's and the text's.

namespace app {

struct PageFont {
    const char* name;
    double points;
};

inline constexpr PageFont kHeadingFont{"Courier New", 18};
inline constexpr PageFont kTextFont{"Times New Roman", 16};

// Called as a window is shown: once per process, in the idle time after the first window is
// exposed, loads the page fonts and their glyphs. The font system's first use of them
// costs milliseconds that neither the start nor the first page should wait for.
void preparePageFontsOnceShown();

} // namespace app
