#pragma once
// A picture box with persistent drawing, in logical pixels: a back colour, a picture
// drawn unstretched at the top-left under the drawing, and the drawing itself. No
// antialiasing anywhere: screens erase by drawing again in the back colour.
#include "platform/events.h"
#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <vector>

class QPainter;

namespace platform {

// Line styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent, 6 inside solid.
// Fill styles: 0 solid, 1 transparent, 2..7 hatches.
// The font a surface prints a text in, for a font name of the original platform and a size
// in points: the name mapped to the Liberation family that shares its metrics, at whole
// pixels of 96 dots per inch. Measuring with it measures what a page shows.
QFont screenFont(const QString& name, double points, bool bold = false);

// Loads the font a surface prints in for this name, size and weight, with the glyphs of
// the text given, so that the first print in it does not pay the font system's first use
// of that face and size (fontconfig, FreeType, the glyph cache: milliseconds).
void prepareScreenFont(const QString& name, double points, bool bold, const QString& glyphs);

class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);

    // Colours. Setting the back colour erases the drawing (the picture stays).
    void setBackColor(const QColor& c);
    QColor backColor() const;
    void setForeColor(const QColor& c);
    QColor foreColor() const;

    // Picture under the drawing; a null image removes it. With auto-size the surface
    // takes the picture's size.
    void setPicture(const QImage& picture);
    void setBitmap(int number);        // 0 removes the picture
    QImage picture() const;            // in ARGB32, whatever form it was given in
    void setAutoSize(bool on);
    bool autoSize() const;

    // Wipes the drawing, keeps the picture, current position back to (0, 0).
    void cls();

    void pset(int x, int y, const QColor& c);
    QColor point(int x, int y) const;
    // Lines and boxes use the fore colour when no colour is given.
    void line(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2, const QColor& c);
    // Outline in the colour, inside filled by fill style and fill colour.
    void box(int x1, int y1, int x2, int y2, const QColor& c);
    void box(int x1, int y1, int x2, int y2);
    // Filled in the colour itself (the "BF" form).
    void filledBox(int x1, int y1, int x2, int y2, const QColor& c);
    void filledBox(int x1, int y1, int x2, int y2);
    // Angles in radians, as in the original; a negative angle draws the radius to it.
    // aspect = height / width; 1 is a circle.
    void circle(int cx, int cy, int radius, const QColor& c, double startAngle = 0,
                double endAngle = 0, double aspect = 1.0);
    void circle(int cx, int cy, int radius);

    void setDrawWidth(int w);
    int drawWidth() const;
    void setDrawStyle(int style);
    int drawStyle() const;
    void setFillStyle(int style);
    int fillStyle() const;
    void setFillColor(const QColor& c);
    QColor fillColor() const;

    // Fonts: the original names map to the Liberation families; sizes are points at 96 dpi.
    void setFontName(const QString& name);
    QString fontName() const;
    void setFontSize(double points);
    double fontSize() const;
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    bool fontBold() const;
    bool fontItalic() const;
    bool fontUnderline() const;
    QFont drawingFont() const;

    int currentX() const;
    int currentY() const;
    void setCurrentX(int x);
    void setCurrentY(int y);
    void setCurrent(int x, int y);

    // Prints glyphs only (no background) at the current position in the fore colour,
    // then goes to the left edge of the next line.
    void print(const QString& text);
    // Prints without ending the line (the original's trailing ';').
    void printInline(const QString& text);
    // Moves to text column n (columns of the average character width, 1-based); a
    // position already past the column goes to that column on the next line.
    void tab(int column);
    // Prints at (x, y): the current position moves there first.
    void printAt(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text = QStringLiteral("X")) const;
    // A point of the surface in pixels from the screen's top-left corner, where a box is
    // placed (Dialogs::msgBox, inputBox), wherever the window stands.
    QPoint onScreen(QPoint point) const;

    // What was printed and still shows, in printing order: each piece of text printed on
    // one line, where its line starts (the top left of the text line), the font and the
    // colour, and the box of its line. A new picture, a back colour or cls that wipes the
    // drawing empties it; a filled box over the whole of a text takes that text out; the
    // same text printed again at its place replaces it, or erases it when printed in the
    // back colour. It lets a reader check the text and its place without redrawing it.
    struct PrintedText {
        QString text;
        QPoint at;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        QColor colour;
        QRect box;
    };
    const std::vector<PrintedText>& printed() const;

    // 4-connected flood fill with the fill colour. Border mode fills every pixel that is
    // not 'colour'; surface mode fills the pixels that are 'colour'.
    enum FloodMode { FloodBorder = 0, FloodSurface = 1 };
    void floodFill(int x, int y, const QColor& colour, FloodMode mode = FloodBorder);

    // What the person sees: back colour, picture, drawing, and the border if it has one.
    QImage snapshot() const;

    // 0 none, 1 a single black line around the surface, over its edge pixels.
    void setBorderStyle(int style);
    int borderStyle() const;

    void setPointer(const QCursor& cursor);
    void setDefaultPointer();

    MouseHandlers& mouse() { return router_.handlers; }
    KeyHandlers keys;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void compose(QPainter& painter, const QRect& area) const;

    MouseRouter router_;
    KeyRepeats keyRepeats_;
    // implementation state is the implementer's
    struct State;
    std::unique_ptr<State> d_;
public:
    ~Surface() override;
};

} // namespace platform
