#pragma once
// Draws a parsed page body. The engine knows no window: it draws on a PageTarget, which
// prints and draws on the page surface and hands the picture box, the card images and
// the computed figures to the window that owns them.
#include "app/pages/pageformat.h"
#include <QHash>
#include <functional>

class QWidget;

class QImage;

namespace platform { class ImageControl; class Surface; }

namespace app::pages {

class PageTarget {
public:
    virtual ~PageTarget() = default;
    // Moves to the column on the current line (the next line when already past it),
    // prints the text and goes to the start of the next line.
    virtual void printLine(int column, const QString& text) = 0;
    virtual void printAt(int x, int y, const QString& text) = 0;
    virtual void changeFont(const FontChange& change) = 0;
    virtual void showPicture(const Picture& picture) = 0;
    virtual void placeCard(const CardPlacement& card) = 0;
    virtual void drawLine(const DrawLine& line) = 0;
    virtual void drawBox(const DrawBox& box) = 0;
    virtual void drawCircle(const DrawCircle& circle) = 0;
    virtual void changeDrawing(const DrawSetting& setting) = 0;
    virtual void drawFigure(const QString& name) = 0;
};

// Carries out the body in order, starting at the given column.
void renderPage(const Page& page, int column, PageTarget& target);

// Shows a page picture in the picture box: the box takes the bitmap's size (or the size
// the page gives), stands at the page's top-left corner plus the offset, in front, shown.
// The box lies beside the page, not on it, so a picture may reach past the page's edges.
void placePicture(platform::Surface& imagepage, const QWidget& page, const Picture& picture);

// Lays a window's image on the page as a page places it: at its point, with its face (its
// own picture, the card back given, or a bitmap, at the bitmap's size where asked), shown,
// and in front where asked.
void placeCardImage(platform::ImageControl& image, const CardPlacement& card, const QImage& back);

// A target on a page surface. The picture box and the card images belong to the window:
// it gives them as callbacks, with the figures it computes by name.
class SurfacePageTarget : public PageTarget {
public:
    explicit SurfacePageTarget(platform::Surface& page);

    std::function<void(const Picture&)> onPicture;
    std::function<void(const CardPlacement&)> onCard;
    QHash<QString, std::function<void()>> figures;

    void printLine(int column, const QString& text) override;
    void printAt(int x, int y, const QString& text) override;
    void changeFont(const FontChange& change) override;
    void showPicture(const Picture& picture) override;
    void placeCard(const CardPlacement& card) override;
    void drawLine(const DrawLine& line) override;
    void drawBox(const DrawBox& box) override;
    void drawCircle(const DrawCircle& circle) override;
    void changeDrawing(const DrawSetting& setting) override;
    void drawFigure(const QString& name) override;

private:
    platform::Surface& page_;
};

} // namespace app::pages
