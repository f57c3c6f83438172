/*
 * Supplies the painting primitives that picture recipes share: blank canvases, fonts, text, small
 * figures, playing cards, and images derived from other images. A Recipe's size and ground become
 * a QImage, on which the caller opens a QPainter that it hands to the drawing helpers. Those
 * helpers scale their shapes to the box or radius they are given, and leave the painter's pen,
 * brush and transform as they found them. Cards go through one SVG renderer, loaded on first use
 * and shared by later calls, with a hand-drawn card as the fallback when no deck loads.
 */
#include "art/recipes.h"
#include "platform/bitmaps.h"

#include <QPainterPath>
#include <QSvgRenderer>

#include <random>

namespace art {

QImage canvas(int width, int height, QColor ground)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // QImage's constructor leaves the pixels uninitialised, so the fill has to come before any
    // painting, even when the ground is transparent.
    image.fill(ground);
    return image;
}

QImage canvas(const Recipe& r)
{
    // fromRgba keeps the alpha byte of the ground, whereas building a QColor straight from the
    // number would make it opaque. A ground of 0 therefore gives a fully transparent canvas.
    return canvas(r.width, r.height, QColor::fromRgba(r.ground));
}

static QFont makeFont(const char* family, int pixelSize, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(family));
    // Pixel sizes, unlike point sizes, don't depend on the paint device's resolution, so text
    // keeps its proportion to the boxes around it. Qt rejects sizes of zero or less, so callers
    // that compute a size from a box need it to come out at 1 or more.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont sansFont(int pixelSize, bool bold, bool italic) { return makeFont("Liberation Sans", pixelSize, bold, italic); }
QFont serifFont(int pixelSize, bool bold, bool italic) { return makeFont("Liberation Serif", pixelSize, bold, italic); }
QFont monoFont(int pixelSize, bool bold) { return makeFont("Liberation Mono", pixelSize, bold, false); }

// Centres by the font's line height and not by the ink of the glyphs, so different labels in equal
// boxes share one baseline. outlinedText centres the ink itself.
void centredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor colour)
{
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

// Turns the text into a path so that it can be filled and stroked separately. The stroke straddles
// the glyph edge, so half of outlineWidth falls outside the measured bounds and the box needs that
// much room.
void outlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor fill,
                  QColor outline, qreal outlineWidth)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // addText places the baseline at y 0, so most of the ink has negative y and has to be measured
    // before it can be centred. With bounds from (0, -40) to (80, 0) and a box centre of (100,
    // 50), the shift is (60, 70) and the ink ends up between (60, 30) and (140, 70).
    path.translate(box.center() - bounds.center());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A QPen of width 0 still draws a one-pixel line in Qt, so having no outline requires NoPen.
    p.setPen(outlineWidth > 0 ? QPen(outline, outlineWidth) : QPen(Qt::NoPen));
    p.setBrush(fill.alpha() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawPath(path);
    p.restore();
}

void bevel(QPainter& p, const QRect& box, QColor face, bool raised)
{
    p.save();
    p.fillRect(box, face);
    // A sunken box is the raised one with its two edge colours exchanged. Both are derived by
    // scaling the brightness of the face, so a pure black face gets no visible light edge.
    const QColor light = raised ? face.lighter(160) : face.darker(180);
    const QColor dark = raised ? face.darker(180) : face.lighter(160);
    // Two nested one-pixel frames make the edge: a 66 by 22 box gets one at its full size and one
    // of 64 by 20 inside it.
    for (int i = 0; i < 2; ++i) {
        const QRect b = box.adjusted(i, i, -i, -i);
        p.setPen(light);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        // The dark sides are drawn after the light ones, so the two corners they share, bottom
        // left and top right, come out dark.
        p.setPen(dark);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    p.restore();
}

// Paints the band in two layers: colour along its length, brightest in the middle, then a shadow
// across its width that makes it look round. Each fillRect brings its own brush, so there is no
// painter state to save.
void glowBand(QPainter& p, const QRectF& box, QColor glow, Qt::Orientation orientation, QColor ends)
{
    QLinearGradient along = orientation == Qt::Horizontal
        ? QLinearGradient(box.topLeft(), box.topRight())
        : QLinearGradient(box.topLeft(), box.bottomLeft());
    along.setColorAt(0, ends);
    along.setColorAt(0.25, glow.darker(130));
    along.setColorAt(0.5, glow.lighter(130));
    along.setColorAt(0.75, glow.darker(130));
    along.setColorAt(1, ends);
    p.fillRect(box, along);
    QLinearGradient across = orientation == Qt::Horizontal
        ? QLinearGradient(box.topLeft(), box.bottomLeft())
        : QLinearGradient(box.topLeft(), box.topRight());
    // Black at alpha 140 covers about 55% at both long edges, so a colour value of 200 drops to
    // about 90 there while the middle line keeps its full colour. This layer has to come second,
    // because the first may be opaque.
    across.setColorAt(0, QColor(0, 0, 0, 140));
    across.setColorAt(0.5, QColor(0, 0, 0, 0));
    across.setColorAt(1, QColor(0, 0, 0, 140));
    p.fillRect(box, across);
}

void drawTopHat(QPainter& p, const QRectF& box, bool upsideDown, QColor lining)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width(), h = box.height();
    const qreal x = box.x(), y = box.y();
    const QColor felt(25, 25, 30);
    const QColor sheen(70, 70, 80);
    p.setPen(QPen(sheen, std::max<qreal>(1, w / 60)));
    if (!upsideDown) {
        // Crown above, brim below, seen from the front.
        const QRectF crown(x + w * 0.2, y, w * 0.6, h * 0.8);
        p.setBrush(felt);
        p.drawRect(crown);
        p.setBrush(QColor(170, 20, 30));
        p.drawRect(QRectF(crown.x(), y + h * 0.58, crown.width(), h * 0.12));
        p.setBrush(felt);
        // The brim spans 0.74h to 0.94h and is painted after the crown, hiding the crown's
        // straight lower edge at 0.8h.
        p.drawEllipse(QRectF(x, y + h * 0.74, w, h * 0.2));
        p.setBrush(felt);
        // This ellipse closes the crown with a rounded top and rises 0.05h above the box, so
        // callers need to leave a little space there.
        p.drawEllipse(QRectF(crown.x(), y - h * 0.05, crown.width(), h * 0.1));
    } else {
        // Opening upwards, as a hat a rabbit comes out of: brim and lining on top.
        const QRectF crown(x + w * 0.14, y + h * 0.1, w * 0.72, h * 0.86);
        p.setBrush(felt);
        p.drawRect(QRectF(crown.x(), crown.y(), crown.width(), crown.height() - h * 0.06));
        // The rectangle above ends at 0.90h, which is the middle of this ellipse (0.84h to 0.96h),
        // so its lower half rounds off the closed end of the hat.
        p.drawEllipse(QRectF(crown.x(), crown.bottom() - h * 0.12, crown.width(), h * 0.12));
        p.setBrush(QColor(170, 20, 30));
        p.drawRect(QRectF(crown.x(), y + h * 0.3, crown.width(), h * 0.08));
        p.setBrush(felt);
        p.drawEllipse(QRectF(x, y, w, h * 0.2));
        p.setBrush(lining);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(x + w * 0.17, y + h * 0.035, w * 0.66, h * 0.13));
        // The darker ellipse sits high within the lining, leaving a lighter rim at the front that
        // makes the opening look deep.
        p.setBrush(lining.darker(170));
        p.drawEllipse(QRectF(x + w * 0.22, y + h * 0.045, w * 0.56, h * 0.07));
    }
    p.restore();
}

void drawRabbit(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width(), h = box.height(), x = box.x(), y = box.y();
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::white);
    // Ears, head, body.
    p.drawEllipse(QRectF(x + w * 0.22, y, w * 0.2, h * 0.45));
    p.drawEllipse(QRectF(x + w * 0.58, y, w * 0.2, h * 0.45));
    p.setBrush(QColor(255, 190, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(x + w * 0.27, y + h * 0.05, w * 0.1, h * 0.33));
    p.drawEllipse(QRectF(x + w * 0.63, y + h * 0.05, w * 0.1, h * 0.33));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::white);
    // The body reaches down to 1.12h, below the box, so the caller must leave room there or cover
    // the overhang. The head follows because it has to hide both the top of the body and the roots
    // of the ears.
    p.drawEllipse(QRectF(x + w * 0.05, y + h * 0.62, w * 0.9, h * 0.5));
    p.drawEllipse(QRectF(x + w * 0.18, y + h * 0.32, w * 0.64, h * 0.42));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(x + w * 0.34, y + h * 0.45, w * 0.08, h * 0.07));
    p.drawEllipse(QRectF(x + w * 0.58, y + h * 0.45, w * 0.08, h * 0.07));
    p.setBrush(QColor(240, 120, 150));
    p.drawEllipse(QRectF(x + w * 0.46, y + h * 0.56, w * 0.08, h * 0.05));
    p.restore();
}

static void drawProp(QPainter& p, const QRectF& b, Prop prop)
{
    p.save();
    p.setPen(QPen(Qt::black, 1));
    switch (prop) {
    case Prop::none:
        break;
    case Prop::cardWithClock: {
        p.setBrush(Qt::white);
        p.drawRoundedRect(b, 3, 3);
        const QRectF dial = b.adjusted(b.width() * 0.15, b.height() * 0.25, -b.width() * 0.15, -b.height() * 0.25);
        // The dial takes the shorter side of its area so that it stays round: a 30 by 40 card
        // leaves 21 by 20, giving a circle 20 across.
        const qreal side = std::min(dial.width(), dial.height());
        const QRectF face(dial.center().x() - side / 2, dial.center().y() - side / 2, side, side);
        p.setBrush(QColor(255, 250, 220));
        p.drawEllipse(face);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(face.center(), face.center() + QPointF(0, -side * 0.4));
        p.drawLine(face.center(), face.center() + QPointF(side * 0.3, 0));
        break;
    }
    case Prop::calculator: {
        p.setBrush(QColor(60, 60, 70));
        p.drawRoundedRect(b, 3, 3);
        p.setBrush(QColor(190, 220, 190));
        p.drawRect(b.adjusted(b.width() * 0.1, b.height() * 0.08, -b.width() * 0.1, -b.height() * 0.72));
        p.setBrush(QColor(220, 220, 220));
        // The sixteen keys share 80% of the width and 62% of the height, starting below the
        // display. In a 50 by 50 box each cell is 10 by 7.75, and the one-pixel margin on every
        // side leaves a key of 8 by 5.75.
        const qreal kw = b.width() * 0.8 / 4, kh = b.height() * 0.62 / 4;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                p.drawRect(QRectF(b.x() + b.width() * 0.1 + col * kw + 1, b.y() + b.height() * 0.33 + row * kh + 1, kw - 2, kh - 2));
        break;
    }
    case Prop::calendar: {
        p.setBrush(Qt::white);
        p.drawRect(b);
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(b.x(), b.y(), b.width(), b.height() * 0.22));
        // Seven columns and five rows fill the 78% of the height left under the red header. The
        // loops start at 1 because the outer rectangle already supplies the border lines.
        const qreal cw = b.width() / 7, ch = b.height() * 0.78 / 5;
        p.setPen(QColor(120, 120, 120));
        for (int i = 1; i < 7; ++i)
            p.drawLine(QPointF(b.x() + i * cw, b.y() + b.height() * 0.22), QPointF(b.x() + i * cw, b.bottom()));
        for (int i = 1; i < 5; ++i)
            p.drawLine(QPointF(b.x(), b.y() + b.height() * 0.22 + i * ch), QPointF(b.right(), b.y() + b.height() * 0.22 + i * ch));
        break;
    }
    case Prop::cardWithPi:
        p.setBrush(Qt::white);
        p.drawRoundedRect(b, 3, 3);
        centredText(p, b, QStringLiteral("π"), serifFont(int(b.height() * 0.6), true), QColor(180, 0, 0));
        break;
    case Prop::dice:
        drawDieFace(p, b, 5, QColor(30, 150, 60));
        break;
    case Prop::wand:
        p.setPen(QPen(Qt::black, 4));
        p.drawLine(b.bottomLeft(), b.topRight());
        p.setPen(QPen(Qt::white, 4));
        // The tip is painted over the black stick, covering the 15% of its length nearest the top
        // right corner.
        p.drawLine(b.topRight(), b.topRight() + (b.bottomLeft() - b.topRight()) * 0.15);
        break;
    }
    p.restore();
}

// Builds the figure from back to front, each layer hiding the joins of the one before: cape, body,
// shirt, head, hat, arms, gloves, then what the hands hold. All positions are fractions of the
// box, so a box of other proportions stretches the figure.
void drawMagician(QPainter& p, const QRectF& box, Prop prop)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width(), h = box.height(), x = box.x(), y = box.y();
    const QColor skin(250, 215, 180);
    // Cape and body.
    QPainterPath cape;
    cape.moveTo(x + w * 0.5, y + h * 0.35);
    cape.lineTo(x + w * 0.12, y + h);
    cape.lineTo(x + w * 0.88, y + h);
    cape.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 10, 30));
    p.drawPath(cape);
    p.setBrush(QColor(20, 20, 35));
    p.drawRoundedRect(QRectF(x + w * 0.32, y + h * 0.36, w * 0.36, h * 0.62), w * 0.08, w * 0.08);
    p.setBrush(Qt::white);
    QPainterPath shirt;
    shirt.moveTo(x + w * 0.42, y + h * 0.37);
    shirt.lineTo(x + w * 0.58, y + h * 0.37);
    shirt.lineTo(x + w * 0.5, y + h * 0.55);
    shirt.closeSubpath();
    p.drawPath(shirt);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(QRectF(x + w * 0.46, y + h * 0.37, w * 0.08, h * 0.03));
    // Head with its face.
    p.setBrush(skin);
    p.setPen(QPen(QColor(120, 80, 50), 1));
    // The head starts at 0.14h while the hat drawn later reaches down to about 0.17h, so the brim
    // overlaps the forehead.
    p.drawEllipse(QRectF(x + w * 0.36, y + h * 0.14, w * 0.28, h * 0.23));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(x + w * 0.43, y + h * 0.22, w * 0.035, h * 0.03));
    p.drawEllipse(QRectF(x + w * 0.535, y + h * 0.22, w * 0.035, h * 0.03));
    p.setPen(QPen(QColor(150, 40, 40), std::max<qreal>(1, w / 80)));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Running from 200 to 340 degrees follows the bottom of the ellipse and gives a smile; the
    // next arc, from 20 to 160, follows the top of a flatter one above it.
    p.drawArc(QRectF(x + w * 0.44, y + h * 0.25, w * 0.12, h * 0.07), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(60, 40, 30), std::max<qreal>(1, w / 60)));
    p.drawArc(QRectF(x + w * 0.42, y + h * 0.28, w * 0.16, h * 0.04), 20 * 16, 140 * 16);
    // Hat.
    drawTopHat(p, QRectF(x + w * 0.3, y, w * 0.4, h * 0.18), false);
    // Arms: the left one holds a wand, the right one the prop.
    p.setPen(QPen(QColor(20, 20, 35), std::max<qreal>(2, w * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + w * 0.36, y + h * 0.42), QPointF(x + w * 0.18, y + h * 0.58));
    p.drawLine(QPointF(x + w * 0.64, y + h * 0.42), QPointF(x + w * 0.8, y + h * 0.52));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + w * 0.17, y + h * 0.59), w * 0.05, w * 0.05);
    p.drawEllipse(QPointF(x + w * 0.81, y + h * 0.53), w * 0.05, w * 0.05);
    drawProp(p, QRectF(x, y + h * 0.42, w * 0.18, h * 0.16), Prop::wand);
    // The prop comes last because its box, 0.36h to 0.60h high, lies over the right glove at
    // 0.53h.
    if (prop != Prop::none)
        drawProp(p, QRectF(x + w * 0.7, y + h * 0.36, w * 0.3, h * 0.24), prop);
    p.restore();
}

void drawDieFace(QPainter& p, const QRectF& box, int points, QColor body, QColor pip, QColor ring)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(body.darker(160), 1));
    p.setBrush(body);
    // The half-pixel inset centres the one-pixel border on whole pixels and keeps it inside the
    // box.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), box.width() * 0.15, box.height() * 0.15);
    p.setPen(ring.alpha() ? QPen(ring, 1) : QPen(Qt::NoPen));
    p.setBrush(pip);
    const qreal r = std::min(box.width(), box.height()) * 0.09;
    auto at = [&](qreal fx, qreal fy) { p.drawEllipse(QPointF(box.x() + box.width() * fx, box.y() + box.height() * fy), r, r); };
    // Pips are added in layers: the centre for odd values, one diagonal from 2, the other from 4,
    // and the middle pair for 6. Thus 5 is 1 + 2 + 2 and 6 is 2 + 2 + 2. Values must lie between 1
    // and 6; a 7 would show five pips, and 0 leaves the face blank.
    const bool centre = points % 2 == 1;
    if (centre)
        at(0.5, 0.5);
    if (points >= 2) { at(0.25, 0.25); at(0.75, 0.75); }
    if (points >= 4) { at(0.75, 0.25); at(0.25, 0.75); }
    if (points == 6) { at(0.25, 0.5); at(0.75, 0.5); }
    p.restore();
}

void drawToken(QPainter& p, const QPointF& centre, qreal radius, QColor colour, const QString& label, QColor labelColour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight sits up and to the left of the centre. The far rim is about 1.42 radii from
    // it, beyond the gradient's 1.3, so that edge takes the full dark colour.
    QRadialGradient shade(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour.darker(140));
    p.setBrush(shade);
    p.setPen(QPen(colour.darker(200), 1));
    p.drawEllipse(centre, radius, radius);
    // The label's font is 0.9 of the radius, so a token of radius 20 gets 18-pixel text in a
    // 40-pixel square.
    if (!label.isEmpty())
        centredText(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), label,
                    sansFont(int(radius * 0.9), true), labelColour);
    p.restore();
}

void drawSuitPip(QPainter& p, const QRectF& b, int suitIndex, QColor colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal w = b.width(), h = b.height(), x = b.x(), y = b.y();
    QPainterPath path;
    // The suit order is the one elementFor and drawPlainCard get from a face number modulo 4, so
    // the three must change together. Any index other than 0, 1 or 2 draws a spade.
    switch (suitIndex) {
    case 0: // clubs
        path.addEllipse(QRectF(x + w * 0.28, y, w * 0.44, h * 0.42));
        path.addEllipse(QRectF(x, y + h * 0.3, w * 0.44, h * 0.42));
        path.addEllipse(QRectF(x + w * 0.56, y + h * 0.3, w * 0.44, h * 0.42));
        path.addRect(QRectF(x + w * 0.44, y + h * 0.4, w * 0.12, h * 0.45));
        path.addRect(QRectF(x + w * 0.3, y + h * 0.85, w * 0.4, h * 0.15));
        break;
    case 1: // diamonds
        path.moveTo(x + w * 0.5, y);
        path.lineTo(x + w * 0.95, y + h * 0.5);
        path.lineTo(x + w * 0.5, y + h);
        path.lineTo(x + w * 0.05, y + h * 0.5);
        path.closeSubpath();
        break;
    case 2: // hearts
        path.moveTo(x + w * 0.5, y + h);
        // Some control points lie outside the box to pull the lobes wide; the curve itself stays
        // inside.
        path.cubicTo(x - w * 0.1, y + h * 0.55, x + w * 0.05, y - h * 0.1, x + w * 0.5, y + h * 0.25);
        path.cubicTo(x + w * 0.95, y - h * 0.1, x + w * 1.1, y + h * 0.55, x + w * 0.5, y + h);
        break;
    default: // spades
        path.moveTo(x + w * 0.5, y);
        path.cubicTo(x + w * 1.1, y + h * 0.45, x + w * 0.95, y + h * 0.95, x + w * 0.5, y + h * 0.7);
        path.cubicTo(x + w * 0.05, y + h * 0.95, x - w * 0.1, y + h * 0.45, x + w * 0.5, y);
        path.addRect(QRectF(x + w * 0.44, y + h * 0.6, w * 0.12, h * 0.28));
        path.addRect(QRectF(x + w * 0.3, y + h * 0.85, w * 0.4, h * 0.15));
        break;
    }
    // The parts of a suit overlap, such as the spade's stem and its leaf. The default odd-even
    // rule would leave holes in those overlaps, while the winding rule fills them.
    path.setFillRule(Qt::WindingFill);
    p.drawPath(path);
    p.restore();
}

// --- The card deck ---

static QSvgRenderer& deck()
{
    static QSvgRenderer renderer;
    // This static's initialiser runs once, on the first call, and stops at the first resource that
    // loads. If neither does, the renderer stays invalid, which deckLoaded reports and drawCard
    // answers with its fallback.
    static const bool loaded = [] {
        for (const char* name : {":/cards/deck.svgz", ":/cards/deck.svg"})
            if (renderer.load(QString::fromLatin1(name)))
                return true;
        return false;
    }();
    Q_UNUSED(loaded);
    return renderer;
}

bool deckLoaded()
{
    return deck().isValid();
}

// Counts the cards drawn from the SVG deck; fallback cards leave it unchanged. Like the renderer
// it is shared without a lock, so card drawing belongs to one thread at a time.
static int deckDrawingCount = 0;

int deckDrawings()
{
    return deckDrawingCount;
}

static QString elementFor(int faceNumber)
{
    if (faceNumber == 279)
        return QStringLiteral("back");
    if (faceNumber == 269)
        return QStringLiteral("joker_red");
    static const char* const suits[] = {"club", "diamond", "heart", "spade"};
    static const char* const ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "1", "jack", "queen", "king"};
    // Faces 217 to 268 run through the four suits before moving to the next rank. Face 262 gives
    // index 45, so suit 1 and rank 11: diamond_queen. Apart from the two special faces handled
    // above, the number must be in that range, because the arrays are indexed without a check.
    const int index = faceNumber - 217;
    return QStringLiteral("%1_%2").arg(QLatin1String(suits[index % 4]), QLatin1String(ranks[index / 4]));
}

// Without a deck the program still shows which card is meant.
static void drawPlainCard(QPainter& p, int faceNumber, const QRectF& box)
{
    p.save();
    p.setPen(Qt::black);
    // Unlike elementFor, this accepts any number: one outside the known faces gives a blank white
    // card.
    p.setBrush(faceNumber == 279 ? QColor(30, 60, 150) : QColor(Qt::white));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    if (faceNumber >= 217 && faceNumber <= 268) {
        static const char* const ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A", "V", "D", "R"};
        const int index = faceNumber - 217;
        const QColor ink = (index % 4 == 1 || index % 4 == 2) ? QColor(200, 0, 0) : QColor(Qt::black);
        p.setPen(ink);
        p.setFont(sansFont(int(box.height() * 0.16), true));
        p.drawText(box.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(ranks[index / 4]));
        // Both sides of the pip come from the card's width, so it is square on a tall card: on a
        // 50 by 80 card it measures 20 by 20 and starts at (15, 30).
        drawSuitPip(p, QRectF(box.center().x() - box.width() * 0.2, box.center().y() - box.width() * 0.2,
                              box.width() * 0.4, box.width() * 0.4), index % 4, ink);
    } else if (faceNumber == 269) {
        centredText(p, box, QStringLiteral("JOKER"), sansFont(int(box.height() * 0.12), true), QColor(200, 0, 0));
    }
    p.restore();
}

void drawCard(QPainter& p, int faceNumber, const QRectF& box, qreal angle)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (angle != 0) {
        // Qt applies these in reverse to each point: the box centre moves to the origin, the turn
        // happens there, and the centre moves back. The card thus turns in place, clockwise for
        // positive angles, and its corners may leave the box.
        p.translate(box.center());
        p.rotate(angle);
        p.translate(-box.center());
    }
    if (deckLoaded()) {
        deck().render(&p, elementFor(faceNumber), box);
        ++deckDrawingCount;
    } else
        drawPlainCard(p, faceNumber, box);
    p.restore();
}

QImage renderCard(int faceNumber, QSize size)
{
    // The transparent ground keeps the area outside the card's rounded corners clear when the
    // image is placed on another.
    QImage image = canvas(size.width(), size.height(), Qt::transparent);
    QPainter p(&image);
    drawCard(p, faceNumber, QRectF(QPointF(0, 0), size));
    return image;
}

// --- Derivations ---

QImage scatter(const QImage& source, int seed, int reach, int passes)
{
    // A fixed seed makes the result repeatable with the same standard library. The numbers are
    // consumed row by row, x before y, so changing the loops or the order of the two draws changes
    // the picture.
    std::mt19937 random(static_cast<unsigned>(seed));
    // reach must not be negative, since the lower bound may not exceed the upper; 0 leaves the
    // pixels where they are.
    std::uniform_int_distribution<int> step(-reach, reach);
    QImage current = source.convertToFormat(QImage::Format_ARGB32);
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass reads one image and writes another, so a pixel already replaced can't be
        // picked up again in the same pass. Over several passes the distances add up: reach 2 with
        // 3 passes can move a colour 6 pixels along each axis.
        QImage next(current.size(), current.format());
        for (int y = 0; y < current.height(); ++y)
            for (int x = 0; x < current.width(); ++x) {
                // Clamping makes the edge pixels stand in for positions outside the image: x 1
                // with a step of -3 reads column 0. Colours are copied and not exchanged, so some
                // repeat and others vanish.
                const int sx = std::clamp(x + step(random), 0, current.width() - 1);
                const int sy = std::clamp(y + step(random), 0, current.height() - 1);
                next.setPixel(x, y, current.pixel(sx, sy));
            }
        current = next;
    }
    return current.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage baseImage(const Recipe& r)
{
    // Converts to the format that canvas uses, so derived pictures start from the same pixel
    // layout as drawn ones. A null image stays null through the conversion.
    return platform::bitmap(r.base).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace art
