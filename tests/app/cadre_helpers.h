#pragma once
// What a trick window's panels show; the gestures on them are in support/mouse.h.
#include "app/fenetretour.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "support/mouse.h"
#include <map>

namespace cadre {

// The bitmap number a panel button shows, 0 when none of the frame's pictures.
inline int image(QWidget* control)
{
    if (auto* img = qobject_cast<platform::ImageControl*>(control))
        return img->bitmapNumber();
    auto* surface = qobject_cast<platform::Surface*>(control);
    if (!surface)
        return 0;
    static std::map<int, QImage> pictures;
    const QImage shown = surface->picture();
    for (int n = 115; n <= 216; ++n) {
        auto found = pictures.find(n);
        if (found == pictures.end())
            found = pictures.emplace(n, platform::bitmap(n).convertToFormat(QImage::Format_ARGB32)).first;
        if (!found->second.isNull() && found->second == shown)
            return n;
    }
    return 0;
}

} // namespace cadre
