#include "platform/surface.h"

#include "platform/bitmaps.h"
#include "platform/fontnames.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// Points are always counted at 96 dots per inch, rounded to whole pixels as the
// original platform sized its fonts.
int pixelsForPoints(double points) { return std::max(1, int(std::lround(points * 96.0 / 72.0))); }

Qt::PenStyle penStyleFor(int drawStyle, int width)
{
    if (drawStyle == 5)
        return Qt::NoPen;
    // Broken line styles only exist for thin lines; wide lines are always solid.
    if (width > 1)
        return Qt::SolidLine;
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

QBrush brushFor(int fillStyle, const QColor& colour)
{
    switch (fillStyle) {
    case 0: return QBrush(colour, Qt::SolidPattern);
    case 2: return QBrush(colour, Qt::HorPattern);
    case 3: return QBrush(colour, Qt::VerPattern);
    case 4: return QBrush(colour, Qt::BDiagPattern);
    case 5: return QBrush(colour, Qt::FDiagPattern);
    case 6: return QBrush(colour, Qt::CrossPattern);
    case 7: return QBrush(colour, Qt::DiagCrossPattern);
    default: return Qt::NoBrush;
    }
}

QColor opaque(QColor c)
{
    c.setAlpha(255);
    return c;
}

} // namespace

struct Surface::State {
    QImage drawing;      // ARGB: transparent where nothing was drawn
    QImage picture;
    QColor back = Qt::white;
    QColor fore = Qt::black;
    QColor fill = Qt::black;
    int drawWidth = 1;
    int drawStyle = 0;
    int fillStyle = 1;
    bool autoSize = false;
    int borderStyle = 0;
    QString fontName = QStringLiteral("MS Sans Serif");
    double fontPoints = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int x = 0;
    int y = 0;
    std::vector<PrintedText> printed;

    // The drawing is gone, and every text printed on it.
    void wipe()
    {
        drawing = QImage();
        printed.clear();
    }
};

Surface::Surface(QWidget* parent) : QWidget(parent), d_(std::make_unique<State>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

Surface::~Surface() = default;

namespace {

// The picture and the drawing are kept in the form the window is painted from: any other
// form would be converted, the whole picture at every paint. Drawn pixels are opaque or
// transparent, and a premultiplied picture paints the same as its plain form, pixel for pixel.
constexpr QImage::Format displayFormat = QImage::Format_ARGB32_Premultiplied;

// The drawing follows the surface's size; what lies inside both sizes is kept.
QImage& layerOf(QImage& drawing, const QSize& size)
{
    if (drawing.size() != size) {
        QImage grown(size.expandedTo(QSize(1, 1)), displayFormat);
        grown.fill(Qt::transparent);
        if (!drawing.isNull()) {
            QPainter p(&grown);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, drawing);
        }
        drawing = grown;
    }
    return drawing;
}

// A painter on the drawing with every kind of smoothing off: screens erase by drawing the
// same figure again in the back colour, which only works pixel for pixel.
class DrawingPainter : public QPainter {
public:
    explicit DrawingPainter(QImage* image) : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
};

} // namespace

void Surface::setBackColor(const QColor& c)
{
    d_->back = opaque(c);
    // Nothing drawn needs no layer: a surface holds one only while something is drawn on
    // it, so the many that only ever show a colour or a picture cost no memory for it.
    d_->wipe();
    update();
}

QColor Surface::backColor() const { return d_->back; }
void Surface::setForeColor(const QColor& c) { d_->fore = opaque(c); }
QColor Surface::foreColor() const { return d_->fore; }

void Surface::setPicture(const QImage& picture)
{
    // A new picture replaces everything the box showed: what was drawn or printed over
    // the last one would otherwise turn up over a picture it has nothing to do with.
    // Taking the picture away leaves the drawing (a screen that keeps its text).
    if (!picture.isNull())
        d_->wipe();
    d_->picture = picture.isNull() ? QImage() : picture.convertToFormat(displayFormat);
    if (d_->autoSize && !d_->picture.isNull())
        resize(d_->picture.size());
    update();
}

void Surface::setBitmap(int number) { setPicture(number == 0 ? QImage() : bitmap(number)); }
QImage Surface::picture() const { return d_->picture.convertToFormat(QImage::Format_ARGB32); }

void Surface::setAutoSize(bool on)
{
    d_->autoSize = on;
    if (on && !d_->picture.isNull())
        resize(d_->picture.size());
}

bool Surface::autoSize() const { return d_->autoSize; }

void Surface::cls()
{
    d_->wipe();
    d_->x = 0;
    d_->y = 0;
    update();
}

void Surface::pset(int x, int y, const QColor& c)
{
    {
        DrawingPainter p(&layerOf(d_->drawing, size()));
        QPen pen(opaque(c), std::max(1, d_->drawWidth), Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawPoint(x, y);
    }
    d_->x = x;
    d_->y = y;
    update();
}

QColor Surface::point(int x, int y) const
{
    if (!rect().contains(x, y))
        return QColor();
    if (d_->drawing.valid(x, y)) {
        const QRgb drawn = d_->drawing.pixel(x, y);
        if (qAlpha(drawn) != 0)
            return QColor(drawn);
    }
    if (d_->picture.valid(x, y)) {
        const QRgb shown = d_->picture.pixel(x, y);
        if (qAlpha(shown) != 0)
            return QColor::fromRgb(shown).toRgb();
    }
    return d_->back;
}

void Surface::line(int x1, int y1, int x2, int y2) { line(x1, y1, x2, y2, d_->fore); }

void Surface::line(int x1, int y1, int x2, int y2, const QColor& c)
{
    const Qt::PenStyle style = penStyleFor(d_->drawStyle, d_->drawWidth);
    if (style != Qt::NoPen) {
        DrawingPainter p(&layerOf(d_->drawing, size()));
        // A thin line stops short of its end point; a wide one has round ends.
        const bool thin = d_->drawWidth <= 1;
        QPen pen(opaque(c), thin ? 1 : d_->drawWidth, style, thin ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawLine(x1, y1, x2, y2);
    }
    d_->x = x2;
    d_->y = y2;
    update();
}

void Surface::box(int x1, int y1, int x2, int y2) { box(x1, y1, x2, y2, d_->fore); }

void Surface::box(int x1, int y1, int x2, int y2, const QColor& c)
{
    const QRectF outline = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    {
        DrawingPainter p(&layerOf(d_->drawing, size()));
        const Qt::PenStyle style = penStyleFor(d_->drawStyle, d_->drawWidth);
        if (style == Qt::NoPen)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(opaque(c), std::max(1, d_->drawWidth), style, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(brushFor(d_->fillStyle, opaque(d_->fill)));
        if (outline.width() == 0 || outline.height() == 0)
            p.drawLine(outline.topLeft(), outline.bottomRight());
        else
            p.drawRect(outline);
    }
    d_->x = x2;
    d_->y = y2;
    update();
}

void Surface::filledBox(int x1, int y1, int x2, int y2) { filledBox(x1, y1, x2, y2, d_->fore); }

void Surface::filledBox(int x1, int y1, int x2, int y2, const QColor& c)
{
    const QRect filled = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
    {
        DrawingPainter p(&layerOf(d_->drawing, size()));
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(filled, opaque(c));
    }
    std::erase_if(d_->printed, [&](const PrintedText& t) { return filled.contains(t.box); });
    d_->x = x2;
    d_->y = y2;
    update();
}

void Surface::circle(int cx, int cy, int radius) { circle(cx, cy, radius, d_->fore); }

void Surface::circle(int cx, int cy, int radius, const QColor& c, double startAngle, double endAngle,
                     double aspect)
{
    if (!(aspect > 0) || !std::isfinite(aspect))
        aspect = 1.0;
    radius = std::abs(radius);
    // The radius is the longer axis: across for a flat ellipse, upright for a tall one.
    const double rx = aspect <= 1.0 ? radius : radius / aspect;
    const double ry = aspect <= 1.0 ? radius * aspect : radius;
    const QRectF bounds(cx - rx, cy - ry, 2 * rx, 2 * ry);
    const Qt::PenStyle style = penStyleFor(d_->drawStyle, d_->drawWidth);
    {
        DrawingPainter p(&layerOf(d_->drawing, size()));
        if (style == Qt::NoPen)
            p.setPen(Qt::NoPen);
        else
            p.setPen(QPen(opaque(c), std::max(1, d_->drawWidth), style, Qt::RoundCap, Qt::RoundJoin));

        const bool whole = startAngle == 0 && endAngle == 0;
        if (whole) {
            p.setBrush(brushFor(d_->fillStyle, opaque(d_->fill)));
            p.drawEllipse(bounds);
        } else {
            constexpr double fullTurn = 2 * std::numbers::pi;
            const bool radiusToStart = startAngle < 0;
            const bool radiusToEnd = endAngle < 0;
            const double start = std::fmod(std::abs(startAngle), fullTurn);
            double span = std::fmod(std::abs(endAngle), fullTurn) - start;
            if (span <= 0)
                span += fullTurn;
            const double startDegrees = start * 180.0 / std::numbers::pi;
            const double spanDegrees = span * 180.0 / std::numbers::pi;
            QPainterPath path;
            if (radiusToStart) {
                path.moveTo(cx, cy);
                path.arcTo(bounds, startDegrees, spanDegrees);
            } else {
                path.arcMoveTo(bounds, startDegrees);
                path.arcTo(bounds, startDegrees, spanDegrees);
            }
            if (radiusToEnd)
                path.lineTo(cx, cy);
            // Only a closed pie takes the fill.
            if (radiusToStart && radiusToEnd) {
                path.closeSubpath();
                p.setBrush(brushFor(d_->fillStyle, opaque(d_->fill)));
            } else {
                p.setBrush(Qt::NoBrush);
            }
            p.drawPath(path);
        }
    }
    d_->x = cx;
    d_->y = cy;
    update();
}

void Surface::setDrawWidth(int w) { d_->drawWidth = std::max(1, w); }
int Surface::drawWidth() const { return d_->drawWidth; }
void Surface::setDrawStyle(int style) { d_->drawStyle = std::clamp(style, 0, 6); }
int Surface::drawStyle() const { return d_->drawStyle; }
void Surface::setFillStyle(int style) { d_->fillStyle = std::clamp(style, 0, 7); }
int Surface::fillStyle() const { return d_->fillStyle; }
void Surface::setFillColor(const QColor& c) { d_->fill = opaque(c); }
QColor Surface::fillColor() const { return d_->fill; }

void Surface::setFontName(const QString& name) { d_->fontName = name; }
QString Surface::fontName() const { return d_->fontName; }
void Surface::setFontSize(double points)
{
    if (points > 0 && std::isfinite(points))
        d_->fontPoints = points;
}
double Surface::fontSize() const { return d_->fontPoints; }
void Surface::setFontBold(bool on) { d_->bold = on; }
void Surface::setFontItalic(bool on) { d_->italic = on; }
void Surface::setFontUnderline(bool on) { d_->underline = on; }
bool Surface::fontBold() const { return d_->bold; }
bool Surface::fontItalic() const { return d_->italic; }
bool Surface::fontUnderline() const { return d_->underline; }

QFont screenFont(const QString& name, double points, bool bold)
{
    QFont font(screenFamily(name));
    font.setPixelSize(pixelsForPoints(points));
    font.setBold(bold);
    return font;
}

namespace {

QFont drawingFontOf(const QString& name, double points, bool bold)
{
    QFont font = screenFont(name, points, bold);
    font.setStyleStrategy(QFont::NoAntialias);
    // Glyphs advance by whole pixels, as on the platform the screens were laid out for:
    // Courier New 18 is 14 pixels a character there, and fixed-pitch grids count on it.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont Surface::drawingFont() const
{
    QFont font = drawingFontOf(d_->fontName, d_->fontPoints, d_->bold);
    font.setItalic(d_->italic);
    font.setUnderline(d_->underline);
    return font;
}

void prepareScreenFont(const QString& name, double points, bool bold, const QString& glyphs)
{
    const QFont font = drawingFontOf(name, points, bold);
    const QFontMetrics metrics(font);
    // The glyphs go into the font's cache as a surface draws them: unsmoothed, in the
    // surface's format.
    QImage scratch(QSize(metrics.horizontalAdvance(glyphs), metrics.height()).expandedTo(QSize(1, 1)), displayFormat);
    scratch.fill(Qt::transparent);
    DrawingPainter p(&scratch);
    p.setFont(font);
    p.drawText(QPoint(0, metrics.ascent()), glyphs);
}

int Surface::currentX() const { return d_->x; }
int Surface::currentY() const { return d_->y; }
void Surface::setCurrentX(int x) { d_->x = x; }
void Surface::setCurrentY(int y) { d_->y = y; }
void Surface::setCurrent(int x, int y)
{
    d_->x = x;
    d_->y = y;
}

void Surface::printInline(const QString& text)
{
    if (text.isEmpty())
        return;
    const QFont font = drawingFont();
    const QFontMetrics metrics(font);
    {
        DrawingPainter p(&layerOf(d_->drawing, size()));
        p.setFont(font);
        p.setPen(d_->fore);
        p.setBackgroundMode(Qt::TransparentMode);
        // The current position is the top of the text line.
        p.drawText(QPoint(d_->x, d_->y + metrics.ascent()), text);
    }
    const int advance = metrics.horizontalAdvance(text);
    PrintedText entry{text, QPoint(d_->x, d_->y), d_->fontName, d_->fontPoints, d_->bold, d_->italic,
                      d_->underline, d_->fore, QRect(d_->x, d_->y, advance, metrics.height())};
    // The same text printed again at its place covers the first one exactly: in another
    // colour it takes its place (a label lit), in the back colour it erases it.
    const auto covered = std::find_if(d_->printed.begin(), d_->printed.end(), [&](const PrintedText& t) {
        return t.at == entry.at && t.text == text && t.fontName == entry.fontName && t.fontSize == entry.fontSize
            && t.bold == entry.bold && t.italic == entry.italic && t.underline == entry.underline;
    });
    const bool erases = covered != d_->printed.end() && entry.colour == d_->back;
    if (covered != d_->printed.end())
        d_->printed.erase(covered);
    if (!erases)
        d_->printed.push_back(std::move(entry));
    d_->x += advance;
    update();
}

void Surface::print(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const int lineHeight = textHeight();
    for (const QString& line : text.split(lineBreak)) {
        printInline(line);
        d_->x = 0;
        d_->y += lineHeight;
    }
}

void Surface::tab(int column)
{
    const int columnX = (std::max(1, column) - 1) * QFontMetrics(drawingFont()).averageCharWidth();
    if (d_->x > columnX)
        d_->y += textHeight();
    d_->x = columnX;
}

void Surface::printAt(int x, int y, const QString& text)
{
    setCurrent(x, y);
    print(text);
}

const std::vector<Surface::PrintedText>& Surface::printed() const { return d_->printed; }

int Surface::textWidth(const QString& text) const
{
    const QFontMetrics metrics(drawingFont());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

int Surface::textHeight(const QString& text) const
{
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    return lines * QFontMetrics(drawingFont()).height();
}

QPoint Surface::onScreen(QPoint point) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return mapToGlobal(point) - (screen ? screen->geometry().topLeft() : QPoint());
}

void Surface::floodFill(int x, int y, const QColor& colour, FloodMode mode)
{
    const QImage seen = snapshot();
    if (!seen.valid(x, y))
        return;
    const QRgb target = opaque(colour).rgb() | 0xff000000u;
    const auto belongs = [&](QRgb pixel) {
        const bool isColour = (pixel | 0xff000000u) == target;
        return mode == FloodBorder ? !isColour : isColour;
    };
    if (!belongs(seen.pixel(x, y)))
        return;

    const int w = seen.width();
    const int h = seen.height();
    std::vector<bool> inside(size_t(w) * h, false);
    std::vector<QPoint> pending{QPoint(x, y)};
    inside[size_t(y) * w + x] = true;
    while (!pending.empty()) {
        const QPoint at = pending.back();
        pending.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = at + step;
            if (next.x() < 0 || next.y() < 0 || next.x() >= w || next.y() >= h)
                continue;
            const size_t index = size_t(next.y()) * w + next.x();
            if (inside[index] || !belongs(seen.pixel(next)))
                continue;
            inside[index] = true;
            pending.push_back(next);
        }
    }

    // Paint the fill pattern once over the whole surface, then keep it where the region is.
    const QBrush brush = brushFor(d_->fillStyle, d_->fill);
    if (brush.style() == Qt::NoBrush)
        return;
    QImage pattern(seen.size(), QImage::Format_ARGB32);
    pattern.fill(Qt::transparent);
    {
        DrawingPainter p(&pattern);
        p.fillRect(pattern.rect(), brush);
    }
    QImage& drawing = layerOf(d_->drawing, size());
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            if (inside[size_t(row) * w + column]) {
                const QRgb paint = pattern.pixel(column, row);
                if (qAlpha(paint) != 0)
                    drawing.setPixel(column, row, paint);
            }
    update();
}

// The back colour, the picture, the drawing and the border, in that order: what the
// window paints and what a snapshot holds are one composition.
void Surface::compose(QPainter& p, const QRect& area) const
{
    p.fillRect(area, d_->back);
    if (!d_->picture.isNull())
        p.drawImage(0, 0, d_->picture);
    if (!d_->drawing.isNull())
        p.drawImage(0, 0, d_->drawing);
    if (d_->borderStyle == 1) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(0, 0), size()).adjusted(0, 0, -1, -1));
    }
}

QImage Surface::snapshot() const
{
    QImage seen(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&seen);
    compose(p, seen.rect());
    return seen;
}

void Surface::setBorderStyle(int style)
{
    d_->borderStyle = style == 1 ? 1 : 0;
    update();
}

int Surface::borderStyle() const { return d_->borderStyle; }

void Surface::setPointer(const QCursor& cursor) { setCursor(cursor); }
void Surface::setDefaultPointer() { unsetCursor(); }

void Surface::paintEvent(QPaintEvent* e)
{
    // Straight onto the window: a surface as large as the window would otherwise cost a
    // copy of its size at every paint.
    QPainter p(this);
    compose(p, e->rect());
}

void Surface::mousePressEvent(QMouseEvent* e) { router_.press(this, e); }
void Surface::mouseReleaseEvent(QMouseEvent* e) { router_.release(this, e); }
void Surface::mouseDoubleClickEvent(QMouseEvent* e) { router_.doubleClick(this, e); }
void Surface::mouseMoveEvent(QMouseEvent* e) { router_.move(this, e); }

namespace {

// A repeat of a held key the handlers do not take.
bool dropsRepeat(const KeyHandlers& keys, bool repeat)
{
    return repeat && keys.takesRepeat && !keys.takesRepeat();
}

} // namespace

void Surface::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    if (dropsRepeat(keys, keyRepeats_.isRepeat(*e)))
        return;
    const int code = keyCodeOf(e);
    if (code != 0 && keys.keyDown)
        keys.keyDown(code, shiftBitsOf(e->modifiers()));
    if (!e->text().isEmpty() && keys.keyPress)
        keys.keyPress(e->text().at(0));
}

void Surface::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
    if (dropsRepeat(keys, keyRepeats_.isRepeat(*e)))
        return;
    const int code = keyCodeOf(e);
    if (code != 0 && keys.keyUp)
        keys.keyUp(code, shiftBitsOf(e->modifiers()));
}

void Surface::resizeEvent(QResizeEvent* e)
{
    if (!d_->drawing.isNull())
        layerOf(d_->drawing, size());
    QWidget::resizeEvent(e);
}

} // namespace platform
