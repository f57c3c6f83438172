// Cartoons and photographs: simple clean drawings that suggest their subject.
#include "art/recipes.h"

#include <QPainterPath>
#include <QStringList>

namespace art {
namespace {

// Most coordinates are fixed pixels fitted to the 214 by 122 entry in the table; just the ground
// and the legs follow the recipe's size. The height has to exceed 80, or the legs get no length.
// Shapes are painted from back to front, each new fill hiding the outlines beneath it.
QImage elephant(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor grey(140, 140, 150);
    p.fillRect(QRectF(0, r.height - 14, r.width, 14), QColor(170, 210, 120));
    p.setPen(QPen(grey.darker(150), 2));
    p.setBrush(grey);
    // At height 122 the legs run from y 70 to 112, four pixels into the grass that starts at 108.
    // They come before the body so that its ellipse, which reaches down to y 100, covers their
    // upper ends.
    for (qreal x : {50.0, 80.0, 120.0, 150.0})
        p.drawRect(QRectF(x, 70, 20, r.height - 80));
    p.drawEllipse(QRectF(35, 25, 150, 75));
    p.drawEllipse(QRectF(140, 15, 55, 55));
    // The path stays open on purpose: filling closes it by itself, while the pen leaves the edge
    // from (178, 62) back to (185, 45) undrawn, so no line separates trunk from head.
    QPainterPath trunk;
    trunk.moveTo(185, 45);
    trunk.cubicTo(215, 60, 205, 100, 200, 110);
    trunk.lineTo(190, 108);
    trunk.cubicTo(195, 95, 195, 70, 178, 62);
    p.drawPath(trunk);
    p.setBrush(grey.lighter(115));
    p.drawEllipse(QRectF(125, 22, 35, 45));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(175, 35), 2.5, 2.5);
    p.setPen(QPen(grey.darker(150), 2));
    p.drawLine(QPointF(36, 55), QPointF(22, 70));
    return image;
}

// Every measure is a fraction of b, so one figure serves both the single portraits and the narrow
// columns of fiveWomen. Only the parity of style matters here: even gives long hair, odd short.
// The save and restore pair hands the painter back with the caller's pen, brush and render hints.
void drawWoman(QPainter& p, const QRectF& b, QColor dress, QColor hair, int style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = b.width(), h = b.height(), x = b.x(), y = b.y();
    const QColor skin(245, 210, 180);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    // This is the hair behind the head, so it is painted first. The even shape reaches down to
    // 0.43 of the height, past the shoulders at 0.36, where the dress then covers its middle; the
    // odd one ends at 0.32.
    if (style % 2 == 0)
        p.drawRoundedRect(QRectF(x + w * 0.28, y + h * 0.05, w * 0.44, h * 0.38), w * 0.2, w * 0.2);
    else
        p.drawEllipse(QRectF(x + w * 0.25, y + h * 0.02, w * 0.5, h * 0.3));
    QPainterPath dressShape;
    dressShape.moveTo(x + w * 0.38, y + h * 0.36);
    dressShape.lineTo(x + w * 0.62, y + h * 0.36);
    dressShape.lineTo(x + w * 0.85, y + h);
    dressShape.lineTo(x + w * 0.15, y + h);
    dressShape.closeSubpath();
    p.setBrush(dress);
    p.drawPath(dressShape);
    p.setBrush(skin);
    p.drawRect(QRectF(x + w * 0.45, y + h * 0.28, w * 0.1, h * 0.09));
    p.drawEllipse(QRectF(x + w * 0.33, y + h * 0.08, w * 0.34, h * 0.24));
    p.setBrush(hair);
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock. From 0
    // over 180 degrees gives the upper half of the ellipse, a fringe ending at 0.14 of the height,
    // clear of the eyes at 0.19.
    p.drawChord(QRectF(x + w * 0.31, y + h * 0.05, w * 0.38, h * 0.18), 0, 180 * 16);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x + w * 0.44, y + h * 0.19), w * 0.02, w * 0.02);
    p.drawEllipse(QPointF(x + w * 0.56, y + h * 0.19), w * 0.02, w * 0.02);
    // The floor of one pixel keeps the mouth visible in boxes narrower than 50. The explicit qreal
    // is needed because the two arguments are an int and a double, from which std::max cannot
    // deduce one type.
    p.setPen(QPen(QColor(200, 40, 60), std::max<qreal>(1, w * 0.02)));
    p.setBrush(Qt::NoBrush);
    // Starting at 200 degrees and sweeping 140 ends at 340, passing 270 at the bottom of the
    // ellipse, which makes the curve a smile.
    p.drawArc(QRectF(x + w * 0.44, y + h * 0.22, w * 0.12, h * 0.05), 200 * 16, 140 * 16);
    p.setPen(QPen(skin.darker(120), std::max<qreal>(2, w * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + w * 0.38, y + h * 0.4), QPointF(x + w * 0.25, y + h * 0.62));
    p.drawLine(QPointF(x + w * 0.62, y + h * 0.4), QPointF(x + w * 0.75, y + h * 0.62));
    p.restore();
}

// The two tables run in parallel and are indexed by the same number. They need at least five
// entries each, since woman takes param modulo 5 and fiveWomen counts from 0 to 4. Keeping the
// order also keeps pictures 376 to 380 dressed like the five figures of picture 381, from left to
// right.
const QColor dresses[] = {QColor(200, 40, 60), QColor(40, 110, 200), QColor(40, 150, 80), QColor(150, 60, 170), QColor(230, 140, 20)};
const QColor hairs[] = {QColor(90, 50, 20), QColor(230, 190, 90), QColor(30, 20, 20), QColor(170, 70, 30), QColor(120, 120, 120)};

QImage woman(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    QLinearGradient ground(0, 0, 0, r.height);
    ground.setColorAt(0, QColor(230, 240, 255));
    ground.setColorAt(1, QColor(190, 205, 230));
    p.fillRect(image.rect(), ground);
    // The modulo wraps large values of param but not negative ones, so param must be zero or more.
    // The unreduced param goes in as the style, where its parity picks the hair shape.
    drawWoman(p, QRectF(10, 10, r.width - 20, r.height - 12), dresses[r.param % 5], hairs[r.param % 5], r.param);
    if (QString::fromUtf8(r.text) == QLatin1String("ruby")) {
        // A large ruby held up in her right hand.
        p.setRenderHint(QPainter::Antialiasing);
        // The centre scales with the picture but the stone's size is fixed, 28 pixels each way. At
        // 150 by 203 it lies near (117, 118), beside the end of the arm on the right of the
        // picture. The antialiasing hint was set again just above because drawWoman restores the
        // painter's earlier state.
        const QPointF c(r.width * 0.78, r.height * 0.58);
        p.setPen(QPen(QColor(120, 0, 20), 1.5));
        p.setBrush(QColor(220, 10, 50));
        p.drawPolygon(QPolygonF{c + QPointF(-14, -6), c + QPointF(-7, -14), c + QPointF(7, -14), c + QPointF(14, -6), c + QPointF(0, 14)});
        p.setPen(QPen(QColor(255, 180, 190), 1));
        p.drawLine(c + QPointF(-14, -6), c + QPointF(14, -6));
    }
    return image;
}

QImage fiveWomen(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    // The names are split at bare commas and not trimmed, so a space after a comma would become
    // part of the name and shift its centring.
    const QStringList names = QString::fromUtf8(r.text).split(QLatin1Char(','));
    // The 5.0 forces real division: a width of 511 gives columns of 102.2 pixels, where integer
    // division would leave a pixel over at the right.
    const qreal w = r.width / 5.0;
    for (int i = 0; i < 5; ++i) {
        // QStringList::value returns an empty string past the end of the list, so a recipe with
        // fewer than five names still draws five women, the last ones unnamed. Names beyond the
        // fifth are ignored.
        centredText(p, QRectF(i * w, 0, w, 26), names.value(i), serifFont(18, true), QColor(150, 0, 60));
        drawWoman(p, QRectF(i * w + 8, 28, w - 16, r.height - 30), dresses[i], hairs[i], i);
    }
    return image;
}

// The car is laid out in fractions of b and faces no particular way in code; police adds the roof
// light and the lettering. Painter state is saved and restored, so callers keep their own pen,
// brush and hints.
void drawCar(QPainter& p, const QRectF& b, QColor body, bool police)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = b.width(), h = b.height(), x = b.x(), y = b.y();
    p.setPen(QPen(body.darker(170), 1.5));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(x, y + h * 0.4, w, h * 0.38), 8, 8);
    QPainterPath cabin;
    cabin.moveTo(x + w * 0.22, y + h * 0.42);
    cabin.lineTo(x + w * 0.32, y + h * 0.12);
    cabin.lineTo(x + w * 0.7, y + h * 0.12);
    cabin.lineTo(x + w * 0.82, y + h * 0.42);
    cabin.closeSubpath();
    p.drawPath(cabin);
    p.setBrush(QColor(190, 225, 250));
    p.drawRect(QRectF(x + w * 0.34, y + h * 0.17, w * 0.15, h * 0.22));
    p.drawRect(QRectF(x + w * 0.53, y + h * 0.17, w * 0.15, h * 0.22));
    p.setBrush(QColor(30, 30, 30));
    // Both radii come from the height, which keeps the wheels round whatever the proportions of b.
    // They end at 0.97 of the height, just inside the box.
    p.drawEllipse(QPointF(x + w * 0.22, y + h * 0.8), h * 0.17, h * 0.17);
    p.drawEllipse(QPointF(x + w * 0.78, y + h * 0.8), h * 0.17, h * 0.17);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPointF(x + w * 0.22, y + h * 0.8), h * 0.07, h * 0.07);
    p.drawEllipse(QPointF(x + w * 0.78, y + h * 0.8), h * 0.07, h * 0.07);
    if (police) {
        p.setBrush(QColor(30, 60, 200));
        // The light spans 0.03 to 0.12 of the height, so it rests exactly on the roof line at
        // 0.12.
        p.drawRect(QRectF(x + w * 0.46, y + h * 0.03, w * 0.1, h * 0.09));
        centredText(p, QRectF(x, y + h * 0.44, w, h * 0.24), QStringLiteral("POLICE"), sansFont(int(h * 0.17), true), QColor(20, 40, 160));
    }
    p.restore();
}

QImage policeCar(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    drawCar(p, QRectF(8, 8, r.width - 16, r.height - 14), QColor(245, 245, 245), true);
    return image;
}

QImage manPushingCar(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, r.height - 10, r.width, 10), QColor(120, 120, 120));
    // The car's box is fixed while the ground and the man's feet follow r.height, so they meet
    // only near the table's height of 131: the wheels end at about y 119.5 and the ground starts
    // at 121. Another height needs a new box here.
    drawCar(p, QRectF(60, 40, 110, 82), QColor(220, 50, 40), false);
    centredText(p, QRectF(75, 74, 80, 22), QStringLiteral("100"), sansFont(18, true), Qt::white);
    // The man leaning on the car's back.
    p.setPen(QPen(QColor(30, 50, 120), 7, Qt::SolidLine, Qt::RoundCap));
    // Legs and trunk share the point (35, 70), and the round caps hide the joint. The trunk then
    // leans right to (48, 45), and the arm ends at x 62, just past the car's left edge at 60.
    p.drawLine(QPointF(35, 70), QPointF(20, r.height - 12));
    p.drawLine(QPointF(35, 70), QPointF(40, r.height - 12));
    p.setPen(QPen(QColor(40, 130, 60), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(35, 70), QPointF(48, 45));
    p.setPen(QPen(QColor(245, 210, 180), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(46, 50), QPointF(62, 65));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 210, 180));
    p.drawEllipse(QPointF(55, 32), 10, 10);
    return image;
}

QImage manBitingShoe(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 80, 50), 1.5));
    p.setBrush(QColor(245, 210, 180));
    p.drawEllipse(QRectF(20, 15, 70, 85));
    p.setBrush(QColor(60, 40, 20));
    p.drawChord(QRectF(18, 10, 74, 50), 0, 180 * 16);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(42, 48), 3, 4);
    p.drawEllipse(QPointF(66, 48), 3, 4);
    // The shoe between his teeth.
    QPainterPath shoe;
    // The shoe starts at x 60, inside the face, and is painted over it. The teeth come afterwards
    // and span x 52 to 64, overlapping the shoe's end by four pixels at its upper and lower edges,
    // which makes it look gripped.
    shoe.moveTo(60, 75);
    shoe.lineTo(120, 70);
    shoe.quadTo(135, 72, 132, 88);
    shoe.lineTo(60, 92);
    shoe.closeSubpath();
    p.setBrush(QColor(110, 60, 20));
    p.drawPath(shoe);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(52, 72, 12, 6));
    p.drawRect(QRectF(52, 88, 12, 6));
    // The chin ends at y 100, where this block begins, so the height must be above 100 for it to
    // show. fillRect ignores the current pen, hence no outline.
    p.fillRect(QRectF(30, 100, 50, r.height - 100), QColor(40, 90, 160));
    return image;
}

QImage telephone(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(210, 20, 30);
    p.setPen(QPen(red.darker(160), 2));
    p.setBrush(red);
    QPainterPath base;
    base.moveTo(35, 120);
    base.lineTo(55, 55);
    base.lineTo(117, 55);
    base.lineTo(137, 120);
    base.closeSubpath();
    p.drawPath(base);
    p.drawRoundedRect(QRectF(15, 25, 142, 28), 12, 12);
    p.drawRoundedRect(QRectF(10, 35, 36, 24), 8, 8);
    p.drawRoundedRect(QRectF(126, 35, 36, 24), 8, 8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(86, 90), 22, 22);
    p.setBrush(Qt::black);
    for (int i = 0; i < 10; ++i) {
        // Ten holes take twelve equal places of 30 degrees, leaving a gap at the upper left.
        // Starting at minus 90 degrees puts the first at the top, (86, 75); as y grows downwards,
        // larger angles run clockwise, so hole 3 is at the right, (101, 90).
        const qreal angle = -M_PI / 2 + i * 2 * M_PI / 12;
        p.drawEllipse(QPointF(86 + std::cos(angle) * 15, 90 + std::sin(angle) * 15), 3, 3);
    }
    return image;
}

// A banknote that is plainly not a real one: the word SPECIMEN runs across it.
QImage banknote(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint = QColor::fromRgba(r.colour);
    QLinearGradient paper(0, 0, r.width, r.height);
    paper.setColorAt(0, tint.lighter(170));
    paper.setColorAt(1, tint.lighter(120));
    p.fillRect(image.rect(), paper);
    p.setPen(QPen(tint.darker(150), 2));
    // No brush has been set yet, so this draws just the border and leaves the paper gradient
    // visible. Setting the oval's brush earlier would fill the whole note.
    p.drawRect(QRectF(3, 3, r.width - 6, r.height - 6));
    p.setBrush(tint.lighter(140));
    p.drawEllipse(QRectF(r.width * 0.55, 12, r.width * 0.35, r.height - 24));
    const QString value = QString::fromUtf8(r.text);
    centredText(p, QRectF(8, 6, 60, 34), value, sansFont(28, true), tint.darker(200));
    centredText(p, QRectF(r.width * 0.55, 12, r.width * 0.35, r.height - 24), QStringLiteral("€"), sansFont(30, true), tint.darker(170));
    centredText(p, QRectF(8, r.height - 30, 90, 22), QStringLiteral("EURO"), serifFont(16, true), tint.darker(200));
    p.save();
    // Moving the origin to the centre before rotating makes the word turn about the middle of the
    // note; its rectangle is therefore centred on zero. It is drawn last, with an alpha of 170, so
    // it crosses everything else while the print beneath still shows through.
    p.translate(r.width / 2.0, r.height / 2.0);
    p.rotate(-15);
    centredText(p, QRectF(-r.width / 2.0, -12, r.width, 24), QStringLiteral("SPECIMEN"), sansFont(20, true), QColor(200, 0, 0, 170));
    p.restore();
    return image;
}

QImage pocketWatch(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(r.width / 2.0, r.height * 0.58);
    const qreal radius = r.width * 0.44;
    p.setPen(QPen(QColor(160, 120, 20), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c.x(), 18), 12, 12);
    p.setBrush(QColor(210, 170, 50));
    p.drawRect(QRectF(c.x() - 8, 28, 16, 14));
    p.drawEllipse(c, radius, radius);
    p.setBrush(QColor(255, 252, 240));
    p.drawEllipse(c, radius * 0.88, radius * 0.88);
    for (int hour = 1; hour <= 12; ++hour) {
        // Each hour is 30 degrees, counted clockwise from the top: hour 3 gives angle 0, the
        // right-hand side, and hour 12 comes back to the top.
        const qreal angle = -M_PI / 2 + hour * M_PI / 6;
        const QPointF at = c + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.72;
        centredText(p, QRectF(at.x() - 12, at.y() - 10, 24, 20), QString::number(hour), serifFont(15, true), Qt::black);
    }
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    // The hands show ten o'clock: the hour hand uses the same formula with 10, and the minute hand
    // points straight up. Their lengths, 0.45 and 0.65 of the radius, stop short of the numeral
    // centres at 0.72.
    const qreal hourAngle = -M_PI / 2 + 10 * M_PI / 6;
    p.drawLine(c, c + QPointF(std::cos(hourAngle), std::sin(hourAngle)) * radius * 0.45);
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -radius * 0.65));
    return image;
}

// The engraved plaque of a botanical garden in honour of a magician, photographed in grey
// levels; its nine pieces are cut from it. It names nobody: the page does not say who.
QImage plaque(QSize size)
{
    QImage image = canvas(size.width(), size.height(), QColor(90, 90, 90));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    QLinearGradient metal(0, 0, w, h);
    metal.setColorAt(0, QColor(225, 225, 225));
    metal.setColorAt(0.5, QColor(160, 160, 160));
    metal.setColorAt(1, QColor(205, 205, 205));
    p.setPen(QPen(QColor(60, 60, 60), w * 0.012));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(w * 0.05, h * 0.07, w * 0.9, h * 0.86), w * 0.04, w * 0.04);
    p.setBrush(QColor(70, 70, 70));
    for (QPointF screw : {QPointF(0.1, 0.15), QPointF(0.9, 0.15), QPointF(0.1, 0.85), QPointF(0.9, 0.85)})
        p.drawEllipse(QPointF(screw.x() * w, screw.y() * h), w * 0.015, w * 0.015);
    outlinedText(p, QRectF(0, h * 0.18, w, h * 0.24), QStringLiteral("EN HOMMAGE"), serifFont(int(h * 0.16), true),
                 QColor(50, 50, 50), QColor(240, 240, 240), 1);
    outlinedText(p, QRectF(0, h * 0.44, w, h * 0.16), QStringLiteral("à un célèbre magicien"), serifFont(int(h * 0.1), false, true),
                 QColor(60, 60, 60), Qt::transparent, 0);
    outlinedText(p, QRectF(0, h * 0.64, w, h * 0.16), QStringLiteral("— Jardin botanique —"), serifFont(int(h * 0.1), true),
                 QColor(60, 60, 60), Qt::transparent, 0);
    return image;
}

// The recipes of photoPiece repeat this size as 135 by 90, but the function cuts by this constant
// and ignores their width and height. Change both together.
constexpr QSize pieceSize(135, 90);

// The plaque is drawn once, on the first call, and then shared by photoPiece and cutPlaque.
// Building it inside the function delays the text drawing until a picture is asked for, instead of
// doing it during static initialisation. Callers work on copies.
const QImage& wholePlaque()
{
    static const QImage whole = plaque(QSize(pieceSize.width() * 3, pieceSize.height() * 3));
    return whole;
}

QImage photoPiece(const Recipe& r)
{
    const int piece = r.param;
    // Pieces are numbered row by row from 0 to 8. Piece 5 is column 2, row 1, so its corner is at
    // (270, 90) in the 405 by 270 plaque. A number outside that range would cut beyond the image,
    // where copy yields blank pixels.
    return wholePlaque().copy(QRect(QPoint((piece % 3) * pieceSize.width(), (piece / 3) * pieceSize.height()), pieceSize));
}

QImage negative(const Recipe& r)
{
    QImage image = baseImage(r);
    // By default this inverts the colours and leaves alpha alone, so opaque areas stay opaque.
    image.invertPixels();
    return image;
}

// The plaque photographed whole, with the cuts of its nine pieces.
QImage cutPlaque(const Recipe& r)
{
    // Ignoring the aspect ratio gives exactly the recipe's size: 405 by 270 becomes 215 by 142,
    // where keeping the ratio would give a width of 213. The scaled copy is what gets painted on,
    // so the shared plaque stays whole.
    QImage image = wholePlaque().scaled(r.width, r.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(r.width * i / 3.0, 0), QPointF(r.width * i / 3.0, r.height));
        p.drawLine(QPointF(0, r.height * i / 3.0), QPointF(r.width, r.height * i / 3.0));
    }
    return image;
}

// Values left out at the end of a row take the defaults of Recipe. The negatives end with the
// number of the piece they invert, 521 with 512 up to 529 with 520, so renumbering the pieces
// means changing these rows too.
const Recipe recipes[] = {
    {294, 214, 122, elephant},
    {307, 150, 203, woman, "ruby", 0, 0xffffffff, 0},
    {376, 165, 235, woman, "", 0, 0xffffffff, 0},
    {377, 165, 235, woman, "", 0, 0xffffffff, 1},
    {378, 165, 235, woman, "", 0, 0xffffffff, 2},
    {379, 165, 235, woman, "", 0, 0xffffffff, 3},
    {380, 165, 235, woman, "", 0, 0xffffffff, 4},
    {381, 511, 170, fiveWomen, "Juliette,Isabelle,Sophie,Nathalie,Caroline"},
    {320, 174, 131, manPushingCar},
    {341, 139, 121, manBitingShoe},
    {353, 172, 130, telephone},
    {451, 170, 108, policeCar},
    {452, 150, 79, banknote, "5", 0xff8c8c8c},
    {453, 150, 80, banknote, "10", 0xffc85a50},
    {460, 174, 239, pocketWatch},
    {512, 135, 90, photoPiece, "", 0, 0, 0}, {513, 135, 90, photoPiece, "", 0, 0, 1},
    {514, 135, 90, photoPiece, "", 0, 0, 2}, {515, 135, 90, photoPiece, "", 0, 0, 3},
    {516, 135, 90, photoPiece, "", 0, 0, 4}, {517, 135, 90, photoPiece, "", 0, 0, 5},
    {518, 135, 90, photoPiece, "", 0, 0, 6}, {519, 135, 90, photoPiece, "", 0, 0, 7},
    {520, 135, 90, photoPiece, "", 0, 0, 8},
    {521, 135, 90, negative, "", 0, 0, 0, 512}, {522, 135, 90, negative, "", 0, 0, 0, 513},
    {523, 135, 90, negative, "", 0, 0, 0, 514}, {524, 135, 90, negative, "", 0, 0, 0, 515},
    {525, 135, 90, negative, "", 0, 0, 0, 516}, {526, 135, 90, negative, "", 0, 0, 0, 517},
    {527, 135, 90, negative, "", 0, 0, 0, 518}, {528, 135, 90, negative, "", 0, 0, 0, 519},
    {529, 135, 90, negative, "", 0, 0, 0, 520},
    {530, 215, 142, cutPlaque},
};

} // namespace

// The span refers to the static table without copying it, so it remains valid for the whole run.
// It is also the way out for the drawing functions, which are otherwise private to this unnamed
// namespace.
std::span<const Recipe> pictureRecipes()
{
    return recipes;
}

} // namespace art
