#pragma once
// The picture box beside the page, as the trick screens show it.
namespace app {

class FenetreTour;

// Shows a bitmap in imagepage, sized to it, at an offset from the page's top-left corner.
void showImagepage(FenetreTour& window, int bitmap, int dx, int dy);

} // namespace app
