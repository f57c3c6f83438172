// The frame's bitmaps: panel buttons (normal and lit), the restart curtain, padlocks, the
// cue icon and its marked variants, the recorded-instructions lights, the applause and
// about pictures, the hats and the mascot magician.
#include "art/recipes.h"
#include "platform/bitmaps.h"

#include <QPainterPath>

namespace art {
namespace {

// Button faces: normal buttons are deep blue with white ink, lit ones gold with red ink.
const QColor normalFace(35, 60, 130);
const QColor litFace(250, 205, 60);
const QColor normalInk(Qt::white);
const QColor litInk(170, 0, 0);

// Word buttons mark the lit state with a param of exactly 1. Glyph buttons keep it in bit 8 of
// param instead, so this test must not be used for them: their param 1 is the unlit calculator.
bool isLit(const Recipe& r) { return r.param == 1; }

QImage wordButton(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    bevel(p, image.rect(), isLit(r) ? litFace : normalFace);
    // The words are decoded as UTF-8 because some carry accents, such as "Dés".
    const QString word = QString::fromUtf8(r.text);
    // The type shrinks one size at a time from 15 until the word leaves 8 pixels free across the
    // button, so a 76-pixel button gives it 68. The loop stops at 9 whether or not the word fits,
    // so a much longer word would still be drawn at 9 and run past that margin.
    int size = 15;
    QFontMetrics metrics(sansFont(size, true));
    while (size > 9 && metrics.horizontalAdvance(word) > r.width - 8)
        metrics = QFontMetrics(sansFont(--size, true));
    // The decrement inside the loop keeps size and metrics in step, so this draws at the size that
    // was measured last.
    centredText(p, QRectF(0, 0, r.width, r.height), word, sansFont(size, true), isLit(r) ? litInk : normalInk);
    return image;
}

// The values share param with the lit flag and must fit in its low byte. The table and the switch
// in glyphButton both use the names, so the order itself carries no meaning.
enum Glyph {
    applauseGlyph, calculatorGlyph, aboutGlyph, fullScreenGlyph, normalScreenGlyph, printGlyph,
    soundOnGlyph, soundOffGlyph, nextTrickGlyph, previousTrickGlyph, nextPageGlyph, previousPageGlyph
};

// The tip is the fixed point and the body extends behind it: pointing right with length 7, the
// base stands 7 pixels to the left of the tip. Outline and filling come from the pen and brush
// that the caller has already set.
void triangle(QPainter& p, QPointF tip, qreal length, qreal halfHeight, bool right)
{
    const qreal back = right ? -length : length;
    QPolygonF shape{tip, tip + QPointF(back, -halfHeight), tip + QPointF(back, halfHeight)};
    p.drawPolygon(shape);
}

// The shape is given in fractions of the button, so it follows its size. On a 27-pixel button the
// cone runs from about x 5 to x 14, which leaves the right half for the sound arcs or the cross.
void speaker(QPainter& p, QRectF b)
{
    QPolygonF cone{{b.x() + b.width() * 0.18, b.y() + b.height() * 0.38}, {b.x() + b.width() * 0.32, b.y() + b.height() * 0.38},
                   {b.x() + b.width() * 0.52, b.y() + b.height() * 0.2}, {b.x() + b.width() * 0.52, b.y() + b.height() * 0.8},
                   {b.x() + b.width() * 0.32, b.y() + b.height() * 0.62}, {b.x() + b.width() * 0.18, b.y() + b.height() * 0.62}};
    p.drawPolygon(cone);
}

QImage glyphButton(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    // Param packs two values: the glyph in the low byte and the lit flag above it. For example
    // litGlyph(soundOffGlyph) is 7 | 0x100 = 263, where 263 >> 8 is 1 and 263 & 0xff is 7 again.
    const bool lit = r.param >> 8;
    const Glyph glyph = Glyph(r.param & 0xff);
    bevel(p, image.rect(), lit ? litFace : normalFace);
    const QColor ink = lit ? litInk : normalInk;
    const QRectF b(0, 0, r.width, r.height);
    const QPointF c = b.center();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(ink);
    // There is no default branch: a low byte that matches none of the glyphs leaves a bevelled
    // button with nothing on it.
    switch (glyph) {
    case applauseGlyph:
        // Two hands meeting, with the marks of the clap.
        p.save();
        // The hands are drawn around a pivot 2 pixels below the centre, so that they can be tilted
        // by turning the painter.
        p.translate(c + QPointF(0, 2));
        p.rotate(-25);
        p.drawRoundedRect(QRectF(-7, -6, 5, 12), 2, 2);
        // Rotations add up: 50 degrees on top of the earlier -25 leaves the second hand at +25,
        // the mirror of the first.
        p.rotate(50);
        p.drawRoundedRect(QRectF(2, -6, 5, 12), 2, 2);
        // The turned axes must be dropped here, because the clap marks below are given in plain
        // button coordinates.
        p.restore();
        p.drawLine(QPointF(c.x(), 4), QPointF(c.x(), 7));
        p.drawLine(QPointF(c.x() - 6, 6), QPointF(c.x() - 4, 8));
        p.drawLine(QPointF(c.x() + 6, 6), QPointF(c.x() + 4, 8));
        break;
    case calculatorGlyph:
        p.setBrush(Qt::NoBrush);
        // These are fixed coordinates for a button of 27 by 27: the case runs from x 7.5 to 19.5,
        // centred on 13.5. Unlike the speaker, it would not follow a change of size in the table.
        p.drawRect(QRectF(7.5, 4.5, 12, 18));
        p.setBrush(ink);
        p.drawRect(QRectF(9.5, 6.5, 8, 3));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(9.5 + col * 3, 12 + row * 3.3, 1.5, 1.5));
        break;
    case aboutGlyph:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 9, 9);
        // Moving only the top edge down by 1 lowers the centre of the text by half a pixel.
        centredText(p, b.adjusted(0, 1, 0, 0), QStringLiteral("i"), serifFont(15, true), ink);
        break;
    case fullScreenGlyph:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(5.5, 5.5, r.width - 11, r.height - 11));
        p.setBrush(ink);
        for (QPointF corner : {QPointF(5, 5), QPointF(r.width - 5, 5), QPointF(5, r.height - 5), QPointF(r.width - 5, r.height - 5)}) {
            // A third of the way to the centre, with signs that follow the corner: from (5,5) on a
            // 27-pixel button it is about (2.8,2.8), from the opposite corner about (-2.8,-2.8).
            // The same polygon therefore has its right angle on the corner and its legs along the
            // frame in all four cases.
            const QPointF inward = (c - corner) / 3.0;
            p.drawPolygon(QPolygonF{corner, corner + QPointF(inward.x(), 0), corner + QPointF(0, inward.y())});
        }
        break;
    case normalScreenGlyph:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(7.5, 8.5, r.width - 15, r.height - 16));
        p.setBrush(ink);
        p.drawRect(QRectF(7.5, 8.5, r.width - 15, 3));
        break;
    case printGlyph:
        // Without a brush the three outlines stay visible where they overlap, as the lower sheet
        // does with the body between y 16.5 and 18.5.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(9.5, 4.5, 8, 6));
        p.drawRect(QRectF(5.5, 10.5, 16, 8));
        p.drawRect(QRectF(9.5, 16.5, 8, 6));
        break;
    case soundOnGlyph:
    case soundOffGlyph:
        speaker(p, b);
        p.setBrush(Qt::NoBrush);
        if (glyph == soundOnGlyph) {
            // Qt counts arc angles in sixteenths of a degree from three o'clock, so starting at
            // -50 and spanning 100 gives an arc that bulges to the right, evenly above and below
            // the middle.
            p.drawArc(QRectF(10, 8, 10, 11), -50 * 16, 100 * 16);
            p.drawArc(QRectF(8, 5, 16, 17), -50 * 16, 100 * 16);
        } else {
            // The cross replaces the ink with its own red, on the normal and the lit face alike.
            p.setPen(QPen(QColor(230, 30, 30), 2));
            p.drawLine(QPointF(15, 9), QPointF(22, 18));
            p.drawLine(QPointF(22, 9), QPointF(15, 18));
        }
        break;
    case nextTrickGlyph:
        // The tips are 7 apart and each triangle is 7 long, so the second begins where the first
        // ends. The bar then stands 1 pixel beyond the last tip. The previous-trick case is the
        // same drawing with the signs turned round.
        triangle(p, QPointF(c.x() + 1, c.y()), 7, 6, true);
        triangle(p, QPointF(c.x() + 8, c.y()), 7, 6, true);
        p.drawLine(QPointF(c.x() + 9, c.y() - 6), QPointF(c.x() + 9, c.y() + 6));
        break;
    case previousTrickGlyph:
        triangle(p, QPointF(c.x() - 1, c.y()), 7, 6, false);
        triangle(p, QPointF(c.x() - 8, c.y()), 7, 6, false);
        p.drawLine(QPointF(c.x() - 9, c.y() - 6), QPointF(c.x() - 9, c.y() + 6));
        break;
    case nextPageGlyph:
        // The page arrow is a single larger triangle from 6 pixels left of the centre to 7 right
        // of it; its mirror below runs from 6 right to 7 left.
        triangle(p, QPointF(c.x() + 7, c.y()), 13, 8, true);
        break;
    case previousPageGlyph:
        triangle(p, QPointF(c.x() - 7, c.y()), 13, 8, false);
        break;
    }
    return image;
}

// It is constexpr so that the table can use it in its initialisers. Setting bit 8 leaves the glyph
// number in the low byte untouched.
constexpr int litGlyph(int glyph) { return glyph | 0x100; }

QImage padlock(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    bevel(p, image.rect(), QColor(192, 192, 192));
    p.setRenderHint(QPainter::Antialiasing);
    // Zero means open here, the reverse of the stage, where 1 is open; any other value draws the
    // lock closed.
    const bool open = r.param == 0;
    p.setPen(QPen(QColor(90, 90, 90), 2.5));
    p.setBrush(Qt::NoBrush);
    // The upper half of an ellipse whose middle lies at y 10, which is where both legs start.
    // Closed, it spans x 8.5 to 18.5, centred over the body; open, it is shifted 3.5 to the right.
    p.drawArc(QRectF(open ? 12 : 8.5, 4, 10, 12), 0, 180 * 16);
    // The right leg tells the two states apart: closed, it goes down to y 13 and enters the body,
    // whose top is at 12.5; open, it turns up to y 8 and its end hangs free.
    p.drawLine(QPointF(open ? 22 : 18.5, 10), QPointF(open ? 22 : 18.5, open ? 8 : 13));
    p.drawLine(QPointF(open ? 12 : 8.5, 10), QPointF(open ? 12 : 8.5, 13));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(220, 170, 30));
    // The body comes after the shackle so that it covers the ends of the legs that reach into it.
    p.drawRoundedRect(QRectF(6.5, 12.5, 14, 10), 2, 2);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(13.5, 16.5), 1.6, 1.6);
    p.drawRect(QRectF(13, 17, 1.2, 3));
    return image;
}

// The cue icon: three bars, green, yellow and red, on grey; no antialiasing, so that the
// marked variants differ from it in their one pixel only.
QImage cueIcon(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    // A one-pixel outline from drawRect reaches one pixel past the given width and height, hence
    // the -1 to keep the right and bottom edges inside the picture.
    p.drawRect(0, 0, r.width - 1, r.height - 1);
    // The bars cover x 3 to 9, 11 to 17 and 19 to 25, all from y 2 to 24. The points of the marked
    // variants in the table lie inside these bars, so moving or resizing a bar means checking
    // those points too.
    p.fillRect(QRect(3, 2, 7, 23), QColor(0, 200, 0));
    p.fillRect(QRect(11, 2, 7, 23), QColor(255, 230, 0));
    p.fillRect(QRect(19, 2, 7, 23), QColor(230, 0, 0));
    return image;
}

// A variant that is its base with a few pixels set, at the places the text lists as
// "x,y;x,y", in the recipe's colour.
QImage markedPixels(const Recipe& r)
{
    // It starts from the finished base picture, not an empty canvas, so a change to the base
    // carries over to its variants.
    QImage image = baseImage(r);
    // "71,111;72,111" yields two points. Empty parts are skipped, so an empty text gives an
    // unchanged copy and a trailing semicolon does no harm.
    for (const QString& point : QString::fromLatin1(r.text).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList xy = point.split(QLatin1Char(','));
        // A point must have both numbers, since the second is read without a check, and must lie
        // inside the picture for a pixel to be set. The colour replaces the pixel and is not
        // blended with it.
        image.setPixelColor(xy[0].toInt(), xy[1].toInt(), QColor::fromRgba(r.colour));
    }
    return image;
}

QImage recordLight(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor light = QColor::fromRgba(r.colour);
    // The glow is centred at (7,7), while the disc below is centred at (8.5,8.5), so the bright
    // spot sits to the upper left as on a lit bulb.
    QRadialGradient glow(QPointF(7, 7), 8);
    glow.setColorAt(0, light.lighter(160));
    glow.setColorAt(1, light.darker(130));
    p.setBrush(glow);
    p.setPen(QPen(QColor(100, 100, 100), 1));
    p.drawEllipse(QRectF(2.5, 2.5, 12, 12));
    return image;
}

// The stage of the restart button: a closed red curtain, or open on the magician.
QImage stage(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Nearly all measures are fractions of these two, which lets the 90 and 93 pixel versions
    // share the code. They are qreal so that the divisions below keep their fractions.
    const qreal w = r.width, h = r.height;
    const bool open = r.param == 1;
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0, QColor(20, 10, 40));
    back.setColorAt(1, QColor(70, 40, 90));
    p.fillRect(image.rect(), back);
    p.fillRect(QRectF(0, h * 0.84, w, h * 0.16), QColor(120, 70, 30));
    // The light and the magician go in before the curtains, which are then drawn over the sides of
    // the scene.
    if (open) {
        QRadialGradient spot(QPointF(w / 2, h * 0.85), w * 0.4);
        spot.setColorAt(0, QColor(255, 240, 170, 200));
        spot.setColorAt(1, QColor(255, 240, 170, 0));
        p.fillRect(image.rect(), spot);
        drawMagician(p, QRectF(w * 0.3, h * 0.2, w * 0.4, h * 0.66), Prop::none);
    }
    // Closed curtains take 52% each and so overlap in the middle: on 90 pixels, 46.8 twice is 93.6
    // and no gap can show. Open, they take 19.8 each and leave about 50 pixels, enough for the
    // magician, who stands from x 27 to 63.
    const qreal curtainWidth = open ? w * 0.22 : w * 0.52;
    for (int side = 0; side < 2; ++side) {
        const qreal x0 = side == 0 ? 0 : w - curtainWidth;
        // The gradient spans this one curtain, so both sides have the same folds.
        QLinearGradient folds(x0, 0, x0 + curtainWidth, 0);
        const int foldCount = open ? 3 : 5;
        // Even stops are dark and odd ones bright, and the count is even, so both edges end dark.
        // With 3 folds there are 7 stops and 3 bright stripes, with 5 folds 11 stops and 5
        // stripes.
        for (int i = 0; i <= foldCount * 2; ++i)
            folds.setColorAt(qreal(i) / (foldCount * 2), i % 2 ? QColor(230, 30, 40) : QColor(130, 0, 15));
        // The hem ends at 90% of the height, below the floor's upper edge at 84%, so that no
        // backdrop shows beneath the curtain.
        p.fillRect(QRectF(x0, 0, curtainWidth, h * 0.9), folds);
    }
    // The gold valance.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 170, 40));
    p.drawRect(QRectF(0, 0, w, h * 0.12));
    p.setBrush(QColor(180, 0, 20));
    // Each chord is the lower half of its ellipse. Its flat side lies at 11% of the height, just
    // inside the gold band that ends at 12%, so the scallops seem to hang from it.
    for (int i = 0; i < 6; ++i)
        p.drawChord(QRectF(i * w / 6, h * 0.04, w / 6, h * 0.14), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(90, 60, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

QImage magician(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ground(QPointF(r.width / 2.0, r.height * 0.45), r.height * 0.7);
    ground.setColorAt(0, QColor::fromRgba(r.ground).lighter(120));
    ground.setColorAt(1, QColor::fromRgba(r.ground).darker(120));
    p.fillRect(image.rect(), ground);
    const QString title = QString::fromUtf8(r.text);
    // A title takes the upper 18%, so the figure starts at 20% instead of 4%. Its height is 0.98
    // less the start, which keeps the bottom at 98% either way: on 280 pixels the figure begins at
    // 56 or at about 11 and ends at about 274.
    const qreal top = title.isEmpty() ? 0.04 : 0.2;
    if (!title.isEmpty())
        outlinedText(p, QRectF(0, 0, r.width, r.height * 0.18), title, serifFont(int(r.height * 0.1), true),
                     QColor(255, 215, 0), QColor(90, 40, 0), 1);
    drawMagician(p, QRectF(r.width * 0.08, r.height * top, r.width * 0.84, r.height * (0.98 - top)), Prop(r.param));
    // The digits go on after the figure, to lie over it. Their type size is fixed, not scaled with
    // the picture.
    if (Prop(r.param) == Prop::cardWithPi) {
        p.setPen(QColor(170, 0, 0));
        p.setFont(serifFont(15, true));
        p.drawText(QRectF(r.width * 0.55, r.height * 0.64, r.width * 0.45, 40), Qt::AlignLeft, QStringLiteral("3,14159\n26535..."));
    }
    return image;
}

// Hats: 0 empty (opening up), 1 with a sitting rabbit, 2 with the rabbit rising.
QImage hat(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const qreal w = r.width, h = r.height;
    // The rabbit is drawn before the hat, so whatever the hat paints lies over it. At a height of
    // 219 the hat's box starts near y 92; the sitting rabbit spans about 44 to 118 and the rising
    // one about 4 to 114, so more of the latter stands clear.
    if (r.param == 1)
        drawRabbit(p, QRectF(w * 0.25, h * 0.2, w * 0.5, h * 0.34));
    if (r.param == 2)
        drawRabbit(p, QRectF(w * 0.22, h * 0.02, w * 0.56, h * 0.5));
    // The opening's lining spans y 90..126 or so; the secret dot sits at (71,111) in it.
    drawTopHat(p, QRectF(0, h * 0.42, w, h * 0.58), true);
    if (r.param != 0) {
        // The rabbit sits in the opening: redraw the brim's front over its body.
        p.save();
        p.setClipRect(QRectF(0, h * 0.42 + h * 0.58 * 0.1, w, h));
        drawTopHat(p, QRectF(0, h * 0.42, w, h * 0.58), true);
        p.restore();
        p.setClipping(false);
    }
    return image;
}

// Two hats, the second with its dot pointed out.
QImage twoHats(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    // The hats are fetched by number as finished bitmaps, so this picture follows any change to
    // them, and neither of them may in turn be built from this one. The fast transformation copies
    // pixels as they are; a smooth one would blend the tiny dark mark with its surroundings.
    const QImage plain = platform::bitmap(112).scaled(90, 140, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage marked = platform::bitmap(114).scaled(90, 140, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    p.drawImage(20, 20, plain);
    p.drawImage(140, 20, marked);
    p.setRenderHint(QPainter::Antialiasing);
    // The mark at (71,111) of the 141 by 219 hat, carried through the scaling and the position at
    // (140,20): about 140 + 45.3 and 20 + 71, so (185.3,91). If the points in recipe 114 change,
    // these numbers must change with them.
    const QPointF dot(140 + 71 * 90.0 / 141, 20 + 111 * 140.0 / 219);
    p.setPen(QPen(QColor(0, 0, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(dot, 6, 6);
    // The line leaves from the right of the ring and ends just above the caption, which starts at
    // y 56 and to the right of the second hat.
    p.drawLine(dot + QPointF(6, -3), QPointF(250, 50));
    p.setFont(sansFont(15, true));
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRectF(236, 56, 100, 60), Qt::AlignLeft | Qt::TextWordWrap, QStringLiteral("Un point est ajouté"));
    return image;
}

QImage hatLogo(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 220 x 280 plan, fitted to the picture's own size.
    p.scale(r.width / 220.0, r.height / 280.0);
    // From here on, coordinates are those of the plan. The two axes scale separately: 220 by 280
    // is drawn one to one, while 200 by 200 scales by about 0.91 across and 0.71 down, so the
    // round ring below becomes a flattened ellipse.
    QRadialGradient ground(QPointF(110, 140), 154);
    ground.setColorAt(0, QColor(60, 80, 170));
    ground.setColorAt(1, QColor(10, 15, 50));
    // The fill uses the plan's bounds, not image.rect(), because the painter is scaled: a
    // rectangle of 200 by 200 would shrink again and leave part of that picture unpainted.
    p.fillRect(QRect(0, 0, 220, 280), ground);
    p.setPen(QPen(QColor(255, 215, 0), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(12, 42, 196, 196));
    drawTopHat(p, QRectF(45, 70, 130, 130), false);
    p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 230), QPointF(200, 170));
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    // The white tip is drawn over the upper end of the black wand and must come second.
    p.drawLine(QPointF(193, 178), QPointF(200, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 80));
    for (QPointF star : {QPointF(40, 60), QPointF(185, 60), QPointF(30, 200), QPointF(205, 150), QPointF(110, 240)}) {
        QPolygonF shape;
        // Ten corners 36 degrees apart, alternately at radius 8 and 3, make a five-pointed star.
        // Since y grows downwards, starting at -90 degrees puts the first point at the top: i = 0
        // gives (0,-8).
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 ? 3 : 8;
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            shape << star + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        }
        p.drawPolygon(shape);
    }
    return image;
}

QImage predictionPanel(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    QLinearGradient ground(0, 0, 0, r.height);
    ground.setColorAt(0, QColor(150, 150, 150));
    ground.setColorAt(1, QColor(20, 20, 20));
    p.fillRect(image.rect(), ground);
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(QRectF(2, 2, r.width - 4, r.height - 4));
    outlinedText(p, QRectF(0, 10, r.width, 40), QStringLiteral("PRÉDICTION"), sansFont(28, true), QColor(220, 0, 0),
                 Qt::black, 1);
    outlinedText(p, QRectF(0, 60, r.width, 210), QStringLiteral("?"), serifFont(200, true), QColor(220, 0, 0),
                 Qt::black, 2);
    return image;
}

// The applause picture: a theatre with its audience; the middle stays light and calm,
// since the animation prints red words there from (120,100).
QImage applause(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width, h = r.height;
    QRadialGradient light(QPointF(w / 2, h * 0.6), w * 0.45);
    light.setColorAt(0, QColor(255, 250, 215));
    light.setColorAt(1, QColor(240, 200, 110));
    p.fillRect(image.rect(), light);
    for (int side = 0; side < 2; ++side) {
        const qreal x0 = side == 0 ? 0 : w - 95;
        QLinearGradient folds(x0, 0, x0 + 95, 0);
        for (int i = 0; i <= 8; ++i)
            folds.setColorAt(i / 8.0, i % 2 ? QColor(220, 30, 40) : QColor(120, 0, 15));
        QPainterPath curtain;
        // The inner edge starts 95 pixels from the side, is pulled in to about 55 and ends at 60
        // at the bottom, as if tied back. That keeps the curtain clear of the words, which start
        // at x 120. The right side is the same path with each x taken from w.
        if (side == 0) {
            curtain.moveTo(0, 0);
            curtain.lineTo(95, 0);
            curtain.quadTo(40, h * 0.5, 60, h);
            curtain.lineTo(0, h);
        } else {
            curtain.moveTo(w, 0);
            curtain.lineTo(w - 95, 0);
            curtain.quadTo(w - 40, h * 0.5, w - 60, h);
            curtain.lineTo(w, h);
        }
        p.fillPath(curtain, folds);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 160, 30));
    p.drawRect(QRectF(0, 0, w, 22));
    p.setBrush(QColor(170, 0, 20));
    // The ellipses run from y 8 to 36, so the flat side of their lower halves falls at 22, right
    // on the edge of the gold band.
    for (int i = 0; i < 12; ++i)
        p.drawChord(QRectF(i * w / 12, 8, w / 12, 28), 180 * 16, 180 * 16);
    // Stars of the show above the words, hands of the audience below them.
    p.setBrush(QColor(230, 150, 0));
    // The points reach from y 46 to 70, between the valance above and the words that start at y
    // 100.
    for (int i = 0; i < 5; ++i) {
        const QPointF star(150 + i * 80, 58);
        QPolygonF shape;
        for (int k = 0; k < 10; ++k) {
            const qreal radius = k % 2 ? 5 : 12;
            const qreal angle = -M_PI / 2 + k * M_PI / 5;
            shape << star + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        }
        p.drawPolygon(shape);
    }
    p.setBrush(QColor(40, 30, 50));
    // Each figure is a wide ellipse partly cut off by the bottom edge with a smaller one above it.
    // They rise no higher than h - 35, which is y 141 of 176; making them taller eats into the
    // space for the words.
    for (int i = 0; i < 14; ++i) {
        const qreal x = 70 + i * 37;
        p.drawEllipse(QPointF(x, h - 6), 15, 14);
        p.drawEllipse(QPointF(x, h - 26), 8, 9);
    }
    return image;
}

// The about picture: a title above, the magic hat below, and a calm band in between for the
// scrolling line (60,120 to 350,160).
QImage about(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, r.height);
    ground.setColorAt(0, QColor(20, 30, 90));
    ground.setColorAt(1, QColor(60, 10, 60));
    p.fillRect(image.rect(), ground);
    p.setPen(QPen(QColor(220, 180, 40), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, r.width - 12, r.height - 12));
    outlinedText(p, QRectF(0, 22, r.width, 44), QStringLiteral("La Brivane"), serifFont(40, true, true),
                 QColor(255, 215, 0), QColor(90, 40, 0), 1);
    outlinedText(p, QRectF(0, 70, r.width, 30), QStringLiteral("Tours de magie"), serifFont(24, false, true),
                 Qt::white, Qt::transparent, 0);
    // The band leaves 10 pixels at the sides and 8 above and below the area of the scrolling line.
    // If that area moves, this rectangle and the border below, which repeats its numbers, must
    // move too.
    p.fillRect(QRectF(50, 112, 310, 56), QColor(192, 192, 192));
    p.setPen(QPen(QColor(220, 180, 40), 2));
    p.drawRect(QRectF(50, 112, 310, 56));
    drawTopHat(p, QRectF(118, 200, 180, 170), false);
    p.setPen(QPen(Qt::black, 7, Qt::SolidLine, Qt::RoundCap));
    // The wand comes after the hat so that it lies in front, and its white tip after the black
    // stroke.
    p.drawLine(QPointF(270, 380), QPointF(340, 240));
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(333, 254), QPointF(340, 240));
    return image;
}

QImage greenDie(const Recipe& r)
{
    // The canvas is transparent, whatever ground the recipe holds, so that the surface behind
    // shows wherever the die face does not paint.
    QImage image = canvas(r.width, r.height, Qt::transparent);
    QPainter p(&image);
    drawDieFace(p, QRectF(1, 1, r.width - 2, r.height - 2), 3, QColor(30, 160, 70));
    return image;
}

// The die turned by a quarter turn: its base picture rotated, which also swaps the sides.
QImage quarterTurned(const Recipe& r)
{
    // The size in the recipe is not read here, so the table must state the swapped sides itself:
    // 212 is 53 by 55 and 213 is 55 by 53.
    return baseImage(r).transformed(QTransform().rotate(90));
}

QImage sameAs(const Recipe& r)
{
    // This gives an existing picture a second number. Bases can be chained: 215 repeats 213, which
    // is itself 212 turned.
    return baseImage(r);
}

// The columns are number, width, height, drawing function, text, colour, ground, param and base;
// those left off the end take their defaults. Colours are written 0xAARRGGBB. What param means
// depends on the function: a lit flag for words, a glyph with its flag, a Prop for the magician, a
// state for stage, padlock and hat. Entries are grouped by subject, not sorted by number (109
// comes before 104), so a search must not rely on their order.
const Recipe recipes[] = {
    // Picture panels beside the trick pages.
    {101, 220, 280, predictionPanel},
    {102, 200, 200, hatLogo},
    {109, 220, 280, hatLogo},
    {104, 220, 280, magician, "", 0, 0xff78b4e6, int(Prop::cardWithClock)},
    {106, 220, 280, magician, "", 0, 0xff8cd296, int(Prop::calculator)},
    {107, 220, 280, magician, "", 0, 0xffe6c878, int(Prop::calendar)},
    {108, 220, 280, magician, "", 0, 0xffc8a0dc, int(Prop::cardWithPi)},
    {169, 220, 280, magician, "Les dés", 0, 0xff3c8c50, int(Prop::dice)},
    {170, 83, 105, magician, "", 0, 0xff8cd296, int(Prop::calculator)},
    // Hats; 114 is 112 with two dark pixels in its lining.
    {110, 141, 219, hat, "", 0, 0xffffffff, 0},
    {111, 141, 219, hat, "", 0, 0xffffffff, 1},
    {112, 141, 219, hat, "", 0, 0xffffffff, 0},
    {113, 141, 219, hat, "", 0, 0xffffffff, 2},
    {114, 141, 219, markedPixels, "71,111;72,111", 0xff1e0a0a, 0, 0, 112},
    {115, 339, 168, twoHats},
    // The stage: restart button and its small copy.
    {103, 90, 90, stage, "", 0, 0, 0},
    {105, 90, 90, stage, "", 0, 0, 1},
    {158, 93, 93, stage, "", 0, 0, 1},
    {159, 93, 93, stage, "", 0, 0, 0},
    // Overlay pictures.
    {117, 417, 410, about},
    {216, 625, 176, applause},
    // Recorded-instructions lights (colour: the light; ground).
    {118, 17, 17, recordLight, "", 0xffdc0000, 0xffffffff},
    {119, 17, 17, recordLight, "", 0xff00c800, 0xffffffff},
    {120, 17, 17, recordLight, "", 0xffdc0000, 0xff000000},
    {121, 17, 17, recordLight, "", 0xff00c800, 0xff000000},
    // Bottom and left picture buttons.
    {123, 27, 27, glyphButton, "", 0, 0, applauseGlyph},
    {124, 27, 27, glyphButton, "", 0, 0, litGlyph(applauseGlyph)},
    {125, 27, 27, glyphButton, "", 0, 0, calculatorGlyph},
    {126, 27, 27, glyphButton, "", 0, 0, litGlyph(calculatorGlyph)},
    {128, 27, 27, glyphButton, "", 0, 0, aboutGlyph},
    {129, 27, 27, glyphButton, "", 0, 0, litGlyph(aboutGlyph)},
    {131, 27, 27, glyphButton, "", 0, 0, fullScreenGlyph},
    {132, 27, 27, glyphButton, "", 0, 0, litGlyph(fullScreenGlyph)},
    {133, 27, 27, glyphButton, "", 0, 0, normalScreenGlyph},
    {134, 27, 27, glyphButton, "", 0, 0, litGlyph(normalScreenGlyph)},
    {144, 27, 27, glyphButton, "", 0, 0, printGlyph},
    {150, 27, 27, glyphButton, "", 0, 0, soundOnGlyph},
    {151, 27, 27, glyphButton, "", 0, 0, litGlyph(soundOnGlyph)},
    {152, 27, 27, glyphButton, "", 0, 0, soundOffGlyph},
    {153, 27, 27, glyphButton, "", 0, 0, litGlyph(soundOffGlyph)},
    {154, 27, 27, glyphButton, "", 0, 0, nextTrickGlyph},
    {155, 27, 27, glyphButton, "", 0, 0, litGlyph(nextTrickGlyph)},
    {156, 27, 27, glyphButton, "", 0, 0, previousTrickGlyph},
    {157, 27, 27, glyphButton, "", 0, 0, litGlyph(previousTrickGlyph)},
    {140, 33, 28, glyphButton, "", 0, 0, nextPageGlyph},
    {141, 33, 28, glyphButton, "", 0, 0, litGlyph(nextPageGlyph)},
    {142, 33, 28, glyphButton, "", 0, 0, previousPageGlyph},
    {143, 33, 28, glyphButton, "", 0, 0, litGlyph(previousPageGlyph)},
    {161, 27, 27, padlock, "", 0, 0, 0},
    {162, 27, 27, padlock, "", 0, 0, 1},
    // Worded buttons of the left and top panels.
    {135, 76, 32, wordButton, "Effet", 0, 0, 0},
    {136, 76, 32, wordButton, "Effet", 0, 0, 1},
    {146, 76, 32, wordButton, "Secret", 0, 0, 0},
    {147, 76, 32, wordButton, "Secret", 0, 0, 1},
    {200, 76, 32, wordButton, "Divers", 0, 0, 0},
    {201, 76, 32, wordButton, "Divers", 0, 0, 1},
    {202, 76, 32, wordButton, "Cartes", 0, 0, 0},
    {203, 76, 32, wordButton, "Cartes", 0, 0, 1},
    {204, 76, 32, wordButton, "Calendrier", 0, 0, 0},
    {206, 76, 32, wordButton, "Dés", 0, 0, 0},
    {207, 76, 32, wordButton, "Dés", 0, 0, 1},
    {208, 76, 32, wordButton, "Quitter", 0, 0, 0},
    {209, 76, 32, wordButton, "Quitter", 0, 0, 1},
    {210, 76, 32, wordButton, "Chiffres", 0, 0, 0},
    {211, 76, 32, wordButton, "Chiffres", 0, 0, 1},
    // The cue icon and its nine marked variants.
    {130, 27, 27, cueIcon, "", 0, 0xffc0c0c0},
    {500, 27, 27, markedPixels, "7,5", 0xff000000, 0, 0, 130},
    {501, 27, 27, markedPixels, "14,3", 0xff000000, 0, 0, 130},
    {502, 27, 27, markedPixels, "23,4", 0xff000000, 0, 0, 130},
    {503, 27, 27, markedPixels, "6,13", 0xff000000, 0, 0, 130},
    {504, 27, 27, markedPixels, "14,13", 0xff000000, 0, 0, 130},
    {505, 27, 27, markedPixels, "23,13", 0xff000000, 0, 0, 130},
    {506, 27, 27, markedPixels, "6,22", 0xff000000, 0, 0, 130},
    {507, 27, 27, markedPixels, "14,24", 0xff000000, 0, 0, 130},
    {508, 27, 27, markedPixels, "23,23", 0xff000000, 0, 0, 130},
    // Dice launchers: the die, turned a quarter, and the two launch frames.
    {212, 53, 55, greenDie},
    {213, 55, 53, quarterTurned, "", 0, 0, 0, 212},
    {214, 53, 55, sameAs, "", 0, 0, 0, 212},
    {215, 55, 53, sameAs, "", 0, 0, 0, 213},
};

} // namespace

std::span<const Recipe> frameRecipes()
{
    // The span takes its length from the array, so new entries need no count to be updated. The
    // array is static, so the view stays valid as long as the program runs.
    return recipes;
}

} // namespace art
