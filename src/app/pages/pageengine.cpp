#include "app/pages/pageengine.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include <QDebug>

namespace app::pages {

namespace {
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;
}

void renderPage(const Page& page, int column, PageTarget& target)
{
    for (const PageItem& item : page.items) {
        std::visit(Overloaded{
            [&](const TextLine& line) { target.printLine(column, line.text); },
            [&](const ColumnChange& change) { column = change.column; },
            [&](const FontChange& change) { target.changeFont(change); },
            [&](const PositionedText& text) { target.printAt(text.x, text.y, text.text); },
            [&](const Picture& picture) { target.showPicture(picture); },
            [&](const CardPlacement& card) { target.placeCard(card); },
            [&](const DrawLine& line) { target.drawLine(line); },
            [&](const DrawBox& box) { target.drawBox(box); },
            [&](const DrawCircle& circle) { target.drawCircle(circle); },
            [&](const DrawSetting& setting) { target.changeDrawing(setting); },
            [&](const Figure& figure) { target.drawFigure(figure.name); },
        }, item);
    }
}

void placePicture(platform::Surface& imagepage, const QWidget& page, const Picture& picture)
{
    if (picture.size) {
        imagepage.setAutoSize(false);
        imagepage.resize(*picture.size);
    } else {
        imagepage.setAutoSize(true);
    }
    // A trick screen may have printed on the picture box (a panel's lines); a page's
    // picture shows alone.
    imagepage.cls();
    imagepage.setBitmap(picture.bitmap);
    QPoint corner = page.pos();
    if (imagepage.parentWidget() && page.parentWidget() != imagepage.parentWidget())
        corner = page.mapTo(imagepage.window(), QPoint(0, 0))
                 - imagepage.parentWidget()->mapTo(imagepage.window(), QPoint(0, 0));
    imagepage.move(corner + QPoint(picture.dx, picture.dy));
    imagepage.raise();
    imagepage.show();
}

void placeCardImage(platform::ImageControl& image, const CardPlacement& card, const QImage& back)
{
    image.move(card.x, card.y);
    using Face = CardPlacement::Face;
    if (card.face == Face::Back) {
        image.setPicture(back);
    } else if (card.face == Face::Bitmap) {
        using Fit = CardPlacement::Fit;
        // At its own size: the picture is set with stretching off, then stretching on.
        // Stretched: the image keeps the box the page reset gave it.
        if (card.fit != Fit::AsReset)
            image.setStretch(card.fit == Fit::Stretched);
        image.setBitmap(card.bitmap);
        if (card.fit == Fit::Natural)
            image.setStretch(true);
    }
    image.show();
    if (card.front)
        image.bringToFront();
}

SurfacePageTarget::SurfacePageTarget(platform::Surface& page) : page_(page) {}

void SurfacePageTarget::printLine(int column, const QString& text)
{
    page_.tab(column);
    page_.print(text);
}

void SurfacePageTarget::printAt(int x, int y, const QString& text)
{
    page_.printAt(x, y, text);
}

void SurfacePageTarget::changeFont(const FontChange& change)
{
    if (change.name)
        page_.setFontName(*change.name);
    if (change.size)
        page_.setFontSize(*change.size);
    if (change.colour)
        page_.setForeColor(*change.colour);
    if (change.underline)
        page_.setFontUnderline(*change.underline);
    if (change.italic)
        page_.setFontItalic(*change.italic);
}

void SurfacePageTarget::showPicture(const Picture& picture)
{
    if (onPicture)
        onPicture(picture);
}

void SurfacePageTarget::placeCard(const CardPlacement& card)
{
    if (onCard)
        onCard(card);
}

void SurfacePageTarget::drawLine(const DrawLine& line)
{
    if (line.colour)
        page_.line(line.x1, line.y1, line.x2, line.y2, *line.colour);
    else
        page_.line(line.x1, line.y1, line.x2, line.y2);
}

void SurfacePageTarget::drawBox(const DrawBox& box)
{
    if (box.filled) {
        if (box.colour)
            page_.filledBox(box.x1, box.y1, box.x2, box.y2, *box.colour);
        else
            page_.filledBox(box.x1, box.y1, box.x2, box.y2);
    } else if (box.colour) {
        page_.box(box.x1, box.y1, box.x2, box.y2, *box.colour);
    } else {
        page_.box(box.x1, box.y1, box.x2, box.y2);
    }
}

void SurfacePageTarget::drawCircle(const DrawCircle& circle)
{
    page_.circle(circle.cx, circle.cy, circle.radius, circle.colour.value_or(page_.foreColor()), 0, 0,
                 circle.aspect);
}

void SurfacePageTarget::changeDrawing(const DrawSetting& setting)
{
    switch (setting.which) {
    case DrawSetting::Which::Width: page_.setDrawWidth(setting.value); break;
    case DrawSetting::Which::Style: page_.setDrawStyle(setting.value); break;
    case DrawSetting::Which::FillStyle: page_.setFillStyle(setting.value); break;
    case DrawSetting::Which::FillColour: page_.setFillColor(setting.colour); break;
    }
}

void SurfacePageTarget::drawFigure(const QString& name)
{
    const auto figure = figures.constFind(name);
    if (figure != figures.constEnd() && *figure)
        (*figure)();
    else
        qWarning() << "page figure not provided by the window:" << name;
}

} // namespace app::pages
