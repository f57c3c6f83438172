// Drawings of the trick pages: numbers and lettering, number grids and columns, tokens,
// dice, dials, the zodiac, coloured cards and screen-like boxes.
#include "art/recipes.h"
#include "art/espcards.h"
#include "art/ultrarapide.h"

#include <QPainterPath>
#include <QStringList>

namespace art {
namespace {

const QColor palette[] = {QColor(220, 30, 30), QColor(30, 90, 220), QColor(20, 160, 60), QColor(240, 150, 0),
                          QColor(150, 40, 190), QColor(0, 170, 190), QColor(230, 60, 150), QColor(120, 90, 30),
                          QColor(230, 200, 0), QColor(90, 90, 90)};

QStringList parts(const char* text, char separator)
{
    return QString::fromUtf8(text).split(QLatin1Char(separator));
}

// Lettering styles.
enum TextStyle { plain, outline, shaded, mirrored, script, rainbow, halfHidden, framed, ringed, circled, decorative, stylised };

QFont fittingFont(const QString& text, QSizeF room, bool serif, bool bold, bool italic)
{
    int size = int(room.height());
    for (; size > 8; --size) {
        const QFont font = serif ? serifFont(size, bold, italic) : sansFont(size, bold, italic);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= room.width() && metrics.height() * 0.8 <= room.height())
            return font;
    }
    return serif ? serifFont(size, bold, italic) : sansFont(size, bold, italic);
}

QImage lettering(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString text = QString::fromUtf8(r.text);
    const QColor ink = QColor::fromRgba(r.colour);
    QRectF room(4, 2, r.width - 8, r.height - 4);
    const TextStyle style = TextStyle(r.param);
    if (style == framed || style == ringed || style == circled) {
        p.setPen(QPen(ink, 4));
        p.setBrush(Qt::NoBrush);
        const QRectF border(4, 4, r.width - 8, r.height - 8);
        if (style == framed)
            p.drawRect(border);
        else
            p.drawEllipse(border);
        room = border.adjusted(r.width * 0.16, r.height * 0.2, -r.width * 0.16, -r.height * 0.2);
    }
    const bool serif = style == script || style == decorative || style == plain;
    const QFont font = fittingFont(text, room.size(), serif, style != script, style == script || style == decorative);
    switch (style) {
    case outline:
        outlinedText(p, room, text, font, Qt::transparent, ink, 2);
        break;
    case shaded:
        outlinedText(p, room.translated(4, 4), text, font, QColor(90, 90, 90), Qt::transparent, 0);
        outlinedText(p, room, text, font, ink, ink.darker(200), 1.5);
        break;
    case mirrored:
        p.translate(r.width, 0);
        p.scale(-1, 1);
        outlinedText(p, room, text, font, ink, Qt::transparent, 0);
        break;
    case rainbow:
    case stylised: {
        const QFontMetricsF metrics(font);
        qreal x = room.center().x() - metrics.horizontalAdvance(text) / 2;
        const qreal baseline = room.center().y() + (metrics.ascent() - metrics.descent()) / 2;
        for (int i = 0; i < text.size(); ++i) {
            QPainterPath glyph;
            glyph.addText(x, baseline, font, text.mid(i, 1));
            const QColor colour = style == rainbow ? palette[(text[i].digitValue() >= 0 ? text[i].digitValue() : i) % 10]
                                                   : (i % 2 ? ink : ink.darker(150));
            if (style == stylised) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 0, 0, 90));
                p.drawPath(glyph.translated(3, 3));
            }
            p.setPen(QPen(colour.darker(160), 1));
            p.setBrush(colour);
            p.drawPath(glyph);
            x += metrics.horizontalAdvance(text.mid(i, 1));
        }
        break;
    }
    case halfHidden:
        outlinedText(p, room, text, font, ink, Qt::transparent, 0);
        p.fillRect(QRectF(0, r.height * 0.5, r.width, r.height * 0.5), Qt::black);
        break;
    case decorative: {
        QLinearGradient fill(0, room.top(), 0, room.bottom());
        fill.setColorAt(0, ink.lighter(150));
        fill.setColorAt(1, ink.darker(150));
        QPainterPath path;
        path.addText(0, 0, font, text);
        path.translate(room.center() - path.boundingRect().center());
        p.setPen(QPen(QColor(60, 30, 0), 1.5));
        p.setBrush(fill);
        p.drawPath(path);
        break;
    }
    default:
        outlinedText(p, room, text, font, ink, Qt::transparent, 0);
        break;
    }
    return image;
}

// Numbers in a grid, row by row: "columns|cell,cell,...". A cell ending in '*' is circled;
// a cell starting with '#' is a heading (drawn on the recipe's colour).
QImage numberGrid(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList spec = parts(r.text, '|');
    const int columns = spec[0].toInt();
    const QStringList cells = spec[1].split(QLatin1Char(','));
    const int rows = (int(cells.size()) + columns - 1) / columns;
    const qreal footer = r.param > 0 ? r.param : 0;
    const qreal cw = (r.width - 2.0) / columns, ch = (r.height - 2.0 - footer) / rows;
    const QFont font = sansFont(int(std::min(cw * 0.42, ch * 0.5)), true);
    for (int i = 0; i < cells.size(); ++i) {
        QString cell = cells[i];
        const QRectF box(1 + (i % columns) * cw, 1 + (i / columns) * ch, cw, ch);
        const bool heading = cell.startsWith(QLatin1Char('#'));
        const bool circle = cell.endsWith(QLatin1Char('*'));
        cell.remove(QLatin1Char('#')).remove(QLatin1Char('*'));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(heading ? QColor::fromRgba(r.colour) : QColor(255, 255, 255, 0));
        p.drawRect(box);
        centredText(p, box, cell, font, heading ? QColor(Qt::white) : QColor(Qt::black));
        if (circle) {
            p.setPen(QPen(QColor(220, 0, 0), 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(box.center(), cw * 0.4, ch * 0.4);
        }
    }
    if (footer > 0) {
        const QString signature = spec.value(2);
        p.setFont(serifFont(int(footer * 0.7), false, true));
        p.setPen(QColor(0, 0, 120));
        p.drawText(QRectF(0, r.height - footer, r.width - 4, footer), Qt::AlignRight | Qt::AlignVCenter, signature);
    }
    return image;
}

// A column of numbers, ruled off with its total under the line: "n,n,...|total".
QImage numberColumn(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList spec = parts(r.text, '|');
    const QStringList numbers = spec[0].split(QLatin1Char(','));
    const bool total = spec.size() > 1;
    const int lines = int(numbers.size()) + (total ? 1 : 0);
    const qreal lh = (r.height - 8.0) / lines;
    const QFont font = monoFont(int(std::min(lh * 0.8, 22.0)), true);
    p.setFont(font);
    p.setPen(QColor::fromRgba(r.colour));
    for (int i = 0; i < numbers.size(); ++i)
        p.drawText(QRectF(0, 4 + i * lh, r.width - 8, lh), Qt::AlignRight | Qt::AlignVCenter, numbers[i]);
    if (total) {
        const qreal y = 4 + numbers.size() * lh;
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(6, y), QPointF(r.width - 4, y));
        p.setPen(QColor(200, 0, 0));
        p.drawText(QRectF(0, y, r.width - 8, lh), Qt::AlignRight | Qt::AlignVCenter, spec[1]);
        p.setPen(Qt::black);
        p.drawText(QRectF(4, 4 + (numbers.size() - 1) * lh, 20, lh), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("+"));
    }
    return image;
}

// The column of "Ultra rapide"'s effect picture: the draw art::ultrarapide::pictured names.
QImage ultraRapideColumn(const Recipe& r)
{
    QStringList shown;
    for (std::size_t row = 0; row < ultrarapide::rows.size(); ++row)
        shown << QString::fromLatin1(ultrarapide::rows[row][std::size_t(ultrarapide::pictured[row])]);
    const QByteArray text = shown.join(QLatin1Char(',')).toLatin1();
    Recipe column = r;
    column.text = text.constData();
    return numberColumn(column);
}

// Tokens laid out in rows: "per row,per row,...|label,label,..." with colours from the
// text after a second '|' (r red, y yellow, g green, k black, s grey, b blue).
QImage tokens(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList spec = parts(r.text, '|');
    const QStringList rows = spec[0].split(QLatin1Char(','));
    const QStringList labels = spec.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString colours = spec.value(2);
    int widest = 0;
    for (const QString& row : rows)
        widest = std::max(widest, row.toInt());
    const qreal cell = std::min((r.width - 8.0) / widest, (r.height - 8.0) / rows.size());
    const qreal radius = cell * 0.42;
    int index = 0;
    for (int row = 0; row < rows.size(); ++row) {
        const int count = rows[row].toInt();
        const qreal left = (r.width - count * cell) / 2;
        for (int k = 0; k < count; ++k, ++index) {
            QColor colour = QColor::fromRgba(r.colour);
            switch (colours.isEmpty() ? char16_t(0) : colours[index % colours.size()].unicode()) {
            case 'r': colour = QColor(210, 30, 30); break;
            case 'y': colour = QColor(240, 210, 0); break;
            case 'g': colour = QColor(30, 160, 60); break;
            case 'k': colour = QColor(20, 20, 20); break;
            case 's': colour = QColor(160, 160, 160); break;
            case 'b': colour = QColor(40, 80, 210); break;
            default: break;
            }
            const QColor labelColour = colour.lightness() < 100 ? QColor(Qt::white) : QColor(Qt::black);
            const QString label = labels.value(index);
            if (label.size() > 2) {
                // Long numbers get wide ellipses filling the picture's width.
                const qreal cw = (r.width - 8.0) / widest, chh = (r.height - 8.0) / rows.size();
                const QRectF oval(4 + (r.width - 8.0 - count * cw) / 2 + k * cw + 3, 4 + row * chh + 4, cw - 6, chh - 8);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(QPen(colour.darker(160), 1.5));
                p.setBrush(colour);
                p.drawEllipse(oval);
                centredText(p, oval, label, sansFont(int(std::min(oval.height() * 0.4, oval.width() / 4.2)), true), labelColour);
                continue;
            }
            drawToken(p, QPointF(left + (k + 0.5) * cell, (r.height - rows.size() * cell) / 2 + (row + 0.5) * cell),
                      radius, colour, label, labelColour);
        }
    }
    return image;
}

// Tokens or labels round a ring, "label,label,...": param 2 the lettered discs of the ring
// trick, a 'g' before the letter for a green one; param 5 a clock face with a red hand.
QImage ring(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList labels = parts(r.text, ',');
    const int n = int(labels.size());
    const QPointF centre(r.width / 2.0, r.height / 2.0);
    const qreal rx = r.width * 0.38, ry = r.height * 0.38;
    if (r.param == 5) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(255, 250, 225));
        p.drawEllipse(centre, r.width * 0.47, r.height * 0.47);
    }
    for (int i = 0; i < n; ++i) {
        const qreal angle = -M_PI / 2 + 2 * M_PI * i / n;
        const QPointF at = centre + QPointF(std::cos(angle) * rx, std::sin(angle) * ry);
        if (r.param == 5)
            centredText(p, QRectF(at.x() - 15, at.y() - 15, 30, 30), labels[i], sansFont(20, true), Qt::black);
        else   // light blue, or green once turned
            drawToken(p, at, std::min(r.width, r.height) * 0.09,
                      labels[i].startsWith(QLatin1Char('g')) ? QColor(0, 255, 0) : QColor(128, 128, 255), labels[i].mid(1));
    }
    if (r.param == 5) {
        p.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
        const int hand = n == 12 ? 4 : 0;
        const qreal angle = -M_PI / 2 + 2 * M_PI * hand / 12;
        p.drawLine(centre, centre + QPointF(std::cos(angle) * rx * 0.75, std::sin(angle) * ry * 0.75));
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(centre, 5, 5);
    }
    return image;
}

// The letter dials of the wizard's clock tricks as they stand on the screen: twelve sectors
// round a disc. Text: the letters counter-clockwise from the sector left of the top (the
// order the tricks list them), then '|' the colours of the lines, the disc and its rim.
QImage letterDial(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList spec = parts(r.text, '|');
    const QStringList letters = spec[0].split(QLatin1Char(','));
    const QColor lines = QColor::fromString(spec.value(1)), disc = QColor::fromString(spec.value(2)),
                 rim = QColor::fromString(spec.value(3));
    const QPointF centre(r.width / 2.0, r.height / 2.0);
    const qreal radius = std::min(r.width, r.height) / 2.0 - 3;
    p.setPen(QPen(lines, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    for (int k = 0; k < 6; ++k) {
        const qreal angle = k * M_PI / 6;
        const QPointF reach(std::cos(angle) * radius, std::sin(angle) * radius);
        p.drawLine(centre - reach, centre + reach);
    }
    p.setPen(QPen(rim, 1.5));
    p.setBrush(disc);
    p.drawEllipse(centre, radius / 2, radius / 2);
    for (int i = 0; i < letters.size(); ++i) {
        const qreal angle = -M_PI / 2 - M_PI / 12 - i * M_PI / 6;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.76;
        centredText(p, QRectF(at.x() - 14, at.y() - 12, 28, 24), letters[i], serifFont(17, true), QColor(78, 118, 112));
    }
    return image;
}

// The five discs of the "1 to 14" trick as its screen lays them, three above and two
// below, each with its key number in the middle and six numbers round it. Text: per disc,
// "key:top,bottom,upper right,upper left,lower left,lower right", discs separated by ';'.
QImage numberDiscs(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList discs = parts(r.text, ';');
    const qreal radius = std::min(r.width / 6.6, r.height / 4.3);
    const QPointF places[] = {{-0.1, -0.7}, {-0.1, 0.7}, {0.55, -0.35}, {-0.62, -0.35}, {-0.6, 0.35}, {0.55, 0.35}};
    const QFont font = serifFont(int(radius * 0.36), true);
    for (int d = 0; d < discs.size(); ++d) {
        const bool top = d < 3;
        const QPointF centre(top ? r.width * (0.18 + 0.32 * d) : r.width * (0.34 + 0.32 * (d - 3)),
                             top ? radius + 3 : r.height - radius - 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawEllipse(centre + QPointF(3, 3), radius, radius);
        p.setPen(QPen(QColor(78, 118, 112), 1));
        p.setBrush(QColor(128, 128, 190));
        p.drawEllipse(centre, radius, radius);
        const QStringList keyAndRing = discs[d].split(QLatin1Char(':'));
        const QStringList ring = keyAndRing.value(1).split(QLatin1Char(','));
        centredText(p, QRectF(centre.x() - 12, centre.y() - 10, 24, 20), keyAndRing[0], font, Qt::black);
        for (int k = 0; k < ring.size() && k < 6; ++k) {
            const QPointF at = centre + places[k] * radius;
            centredText(p, QRectF(at.x() - 12, at.y() - 10, 24, 20), ring[k], font, Qt::black);
        }
    }
    return image;
}

// The nine medallions of the reincarnation trick on their grey ring, clockwise from the
// top, with the trick's rim colours and yellow faces; text gives the towns ("" for none).
QImage medallions(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList towns = parts(r.text, ',');
    static const QColor rims[9] = {QColor(255, 0, 0),     QColor(0, 0, 255),   QColor(0, 128, 0),
                                   QColor(255, 128, 192), QColor(128, 64, 0),  QColor(128, 0, 128),
                                   QColor(217, 210, 0),   QColor(255, 255, 255), QColor(0, 0, 0)};
    const QPointF centre(r.width / 2.0, r.height / 2.0);
    const qreal rx = r.width * 0.37, ry = r.height * 0.39;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 210, 210));
    p.drawEllipse(centre, rx * 1.16, ry * 1.16);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, rx * 0.58, ry * 0.58);
    const QSizeF size(r.width * 0.25, r.height * 0.13);
    QString longest;
    for (const QString& town : towns)
        longest = town.size() > longest.size() ? town : longest;
    const QFont font = fittingFont(longest, size - QSizeF(12, 8), false, true, false);
    for (int i = 0; i < 9; ++i) {
        const qreal angle = -M_PI / 2 + 2 * M_PI * i / 9;
        const QPointF at = centre + QPointF(std::cos(angle) * rx, std::sin(angle) * ry);
        const QRectF face(at - QPointF(size.width() / 2, size.height() / 2), size);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(192, 192, 192));
        p.drawEllipse(face.translated(3, 3));
        p.setPen(QPen(rims[i], 3));
        p.setBrush(QColor(255, 255, 145));
        p.drawEllipse(face);
        centredText(p, face, towns.value(i), font, Qt::black);
    }
    return image;
}

// The clock dial with the hand on 4, the 4 in red and two words in the middle.
QImage clockDial(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(r.width / 2.0, r.height / 2.0);
    const qreal radius = std::min(r.width, r.height) * 0.46;
    p.setPen(QPen(QColor(40, 40, 90), 4));
    p.setBrush(QColor(250, 248, 235));
    p.drawEllipse(centre, radius, radius);
    for (int hour = 1; hour <= 12; ++hour) {
        const qreal angle = -M_PI / 2 + 2 * M_PI * hour / 12;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.8;
        centredText(p, QRectF(at.x() - 20, at.y() - 16, 40, 32), QString::number(hour), serifFont(26, true),
                    hour == r.param ? QColor(220, 0, 0) : QColor(Qt::black));
    }
    if (r.param > 0) {
        const qreal angle = -M_PI / 2 + 2 * M_PI * r.param / 12;
        p.setPen(QPen(QColor(220, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.2,
                   centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.62);
    }
    if (*r.text)
        centredText(p, QRectF(centre.x() - radius * 0.5, centre.y() - radius * 0.25, radius, radius * 0.5),
                    QString::fromUtf8(r.text), serifFont(20, true, true), QColor(0, 0, 140));
    return image;
}

// The points colour of the dice window's die 1, 2 or 3 (B, Y, G).
QColor screenPipColour(QChar letter)
{
    return letter == u'B' ? QColor(0, 0, 255) : letter == u'Y' ? QColor(255, 255, 0) : QColor(0, 255, 0);
}

// A die as the dice window draws it: black, its points filled in colour and ringed in red.
void drawScreenDie(QPainter& p, const QRectF& box, int points, const QColor& pips)
{
    p.fillRect(box, Qt::black);
    drawDieFace(p, box, points, Qt::black, pips, QColor(255, 0, 0));
}

// Dice in a row: "colour letter + points" for each, e.g. "b3,g6": b, r, w, g a die of that
// colour; B, Y, G a black die with blue, yellow or green points, as the dice window shows.
QImage diceRow(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList rows = parts(r.text, ';');
    const int perRow = int(rows[0].split(QLatin1Char(',')).size());
    const qreal side = std::min((r.width - 10.0) / (perRow * 1.25), (r.height - 10.0) / (rows.size() * 1.15));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList dice = rows[row].split(QLatin1Char(','));
        const qreal gap = (r.width - dice.size() * side) / (dice.size() + 1);
        for (int k = 0; k < dice.size(); ++k) {
            const QChar colour = dice[k][0];
            const QRectF face(gap + k * (side + gap), (r.height - rows.size() * side * 1.15) / 2 + row * side * 1.15, side, side);
            if (colour.isUpper()) {
                drawScreenDie(p, face, dice[k].mid(1).toInt(), screenPipColour(colour));
                continue;
            }
            const QColor body = colour == u'b' ? QColor(40, 80, 210) : colour == u'r' ? QColor(210, 30, 30)
                              : colour == u'w' ? QColor(245, 245, 245) : QColor(30, 160, 70);
            drawDieFace(p, face, dice[k].mid(1).toInt(), body, colour == u'w' ? QColor(Qt::black) : QColor(Qt::white));
        }
    }
    return image;
}

QImage diceStack(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    // Three dice and their gaps within the height.
    const qreal side = std::min(r.width - 20.0, (r.height - 4.0) / 3 - 2);
    const int points[] = {6, 3, 5};
    for (int i = 0; i < 3; ++i)
        drawDieFace(p, QRectF((r.width - side) / 2, r.height - (i + 1) * (side + 2) - 2, side, side), points[i],
                    QColor(30, 160, 70));
    return image;
}

// The dice points counter: a black disc in an orange ring, with its total.
void drawCounter(QPainter& p, const QRectF& box, const QString& total)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(240, 140, 0), box.width() * 0.1));
    p.setBrush(Qt::black);
    p.drawEllipse(box.adjusted(box.width() * 0.06, box.width() * 0.06, -box.width() * 0.06, -box.width() * 0.06));
    if (!total.isEmpty())
        centredText(p, box, total, sansFont(int(box.height() * 0.4), true), Qt::white);
    p.restore();
}

QImage counter(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    drawCounter(p, QRectF(0, 0, r.width, r.height), QString::fromUtf8(r.text));
    return image;
}

// A die's net as a cross of six faces; framed marks the face framed in red (-1 none).
// The unfolded die of the dice game as its screen lays it, three squares wide and four
// tall: 2 on top, then 4, 6 and 3 across, then 5 and 1 down; framed names a square of that
// order (3 the right one, 2 the centre), -1 none.
void drawNet(QPainter& p, const QRectF& box, QColor body, int framed)
{
    const qreal s = std::min(box.width() / 3, box.height() / 4);
    const QPoint cells[] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}, {1, 3}};
    const int points[] = {2, 4, 6, 3, 5, 1};
    for (int i = 0; i < 6; ++i) {
        const QRectF face(box.x() + cells[i].x() * s, box.y() + cells[i].y() * s, s, s);
        drawDieFace(p, face, points[i], body);
        if (i == framed) {
            p.save();
            p.setPen(QPen(QColor(230, 0, 0), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(face.adjusted(1, 1, -1, -1));
            p.restore();
        }
    }
}

// The counter between the two nets: param says which face is framed, text the total.
QImage netsBoard(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const qreal h = r.height - 8;
    const bool withGreen = r.param == 3;
    if (withGreen)
        drawNet(p, QRectF(r.width * 0.2 - h * 3 / 8, 4, h * 3 / 4, h), QColor(30, 160, 70), 3);
    drawCounter(p, QRectF(r.width / 2.0 - 30 + (withGreen ? 0 : -80), r.height / 2.0 - 30, 60, 60), QString::fromUtf8(r.text));
    drawNet(p, QRectF(r.width * 0.8 - h * 3 / 8, 4, h * 3 / 4, h), QColor(40, 80, 210), withGreen ? -1 : 2);
    return image;
}

// The dice screen: three dice with their launchers under them.
QImage diceScreen(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0, 100, 40));
    const int points[] = {5, 6, 3};
    for (int i = 0; i < 3; ++i) {
        const qreal x = 40 + i * 145;
        // The dice as the window shows them: black, with blue, yellow and green points.
        drawScreenDie(p, QRectF(x, 20, 104, 104), points[i], screenPipColour(QLatin1Char("BYG"[i])));
        drawDieFace(p, QRectF(x + 26, 140, 50, 50), 5, QColor(30, 160, 70));
    }
    return image;
}

// Colour swatches, the tricks' own colours as "#rrggbb" names separated by commas: param
// 0 a row, 1 a column, 2 a square of two rows (the cards of the four-colour trick).
QImage swatches(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList colours = parts(r.text, ',');
    const int n = int(colours.size());
    const int across = r.param == 1 ? 1 : r.param == 2 ? (n + 1) / 2 : n;
    const int down = (n + across - 1) / across;
    const qreal w = (r.width - 8.0) / across, h = (r.height - 8.0) / down;
    for (int i = 0; i < n; ++i) {
        const QRectF box = QRectF(4 + (i % across) * w, 4 + (i / across) * h, w, h).adjusted(3, 3, -3, -3);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor::fromString(colours[i]));
        p.drawRect(box);
    }
    return image;
}

// The colour bars above the row of boxes, as the colours trick lays them: red, green,
// yellow, pink and blue bars in the order of the words above them, and its five blue boxes.
QImage barsAndBoxes(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 128, 192), QColor(0, 0, 255)};
    const qreal w = (r.width - 20.0) / 5;
    for (int i = 0; i < 5; ++i) {
        p.fillRect(QRectF(10 + i * w + 2, 8, w - 4, r.height * 0.5), colours[i]);
        p.fillRect(QRectF(10 + i * w + 1, r.height * 0.72, w - 2, r.height * 0.18), QColor(20, 20, 255));
    }
    return image;
}

// The six ESP cards in the order and with the keys of art::espCards; param 1 writes each
// card's key under its symbol.
QImage symbolCards(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool keys = r.param == 1;
    const qreal w = (r.width - 14.0) / 6;
    for (std::size_t i = 0; i < espCards.size(); ++i) {
        const EspCard& esp = espCards[i];
        const QRectF card(4 + i * (w + 1), 4, w - 4, r.height - 8);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 250, 235));
        p.drawRoundedRect(card, 5, 5);
        const QPointF c = card.center() - QPointF(0, keys ? 8 : 0);
        const qreal s = w * 0.3;
        p.setPen(QPen(QColor(20, 40, 160), 4));
        p.setBrush(Qt::NoBrush);
        switch (esp.symbol) {
        case EspSymbol::circle: p.drawEllipse(c, s, s); break;
        case EspSymbol::square: p.drawRect(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s)); break;
        case EspSymbol::triangle: p.drawPolygon(QPolygonF{c + QPointF(0, -s), c + QPointF(s, s), c + QPointF(-s, s)}); break;
        case EspSymbol::cross:
            p.drawLine(c + QPointF(0, -s), c + QPointF(0, s));
            p.drawLine(c + QPointF(-s, 0), c + QPointF(s, 0));
            break;
        case EspSymbol::waves:
            for (int k = -1; k <= 1; ++k) {
                QPainterPath wave;
                wave.moveTo(c + QPointF(-s, k * s * 0.6));
                wave.cubicTo(c + QPointF(-s / 2, k * s * 0.6 - 6), c + QPointF(s / 2, k * s * 0.6 + 6), c + QPointF(s, k * s * 0.6));
                p.drawPath(wave);
            }
            break;
        case EspSymbol::star: {
            QPolygonF star;
            for (int k = 0; k < 10; ++k) {
                const qreal radius = k % 2 ? s * 0.45 : s * 1.1;
                const qreal angle = -M_PI / 2 + k * M_PI / 5;
                star << c + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
            }
            p.drawPolygon(star);
            break;
        }
        }
        if (keys)
            centredText(p, QRectF(card.x(), card.bottom() - 22, card.width(), 20), QString(QLatin1Char(esp.key)),
                        sansFont(16, true), QColor(200, 0, 0));
    }
    return image;
}

// Zodiac rings: param is the sign the ring is for (0 Bélier .. 11 Poisson), -1 none.
const char* const signNames[] = {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge",
                                 "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poisson"};

QString signSymbol(int sign)
{
    return QString(QChar(char16_t(0x2648 + sign)));
}

QFont symbolFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// The ring shown for a sign: the sign at noon carries a red dot, and counting nine signs on
// from it, clockwise, ends on the sign the ring is for. Nothing else singles that sign out.
QImage zodiacRing(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(r.width / 2.0, r.height / 2.0);
    const qreal radius = r.width * 0.38;
    p.setPen(QPen(QColor(200, 170, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius + 30, radius + 30);
    p.drawEllipse(centre, radius - 30, radius - 30);
    const int atNoon = r.param >= 0 ? (r.param + 3) % 12 : 0;
    for (int place = 0; place < 12; ++place) {
        const qreal angle = -M_PI / 2 + 2 * M_PI * place / 12;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 60, 140));
        p.drawEllipse(at, 22, 22);
        centredText(p, QRectF(at.x() - 22, at.y() - 22, 44, 44), signSymbol((atNoon + place) % 12), symbolFont(26), Qt::white);
    }
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(centre + QPointF(0, -radius + 34), 7, 7);
    return image;
}

QImage zodiacDiscs(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const qreal cw = r.width / 4.0, ch = r.height / 3.0;
    for (int sign = 0; sign < 12; ++sign) {
        const QPointF c((sign % 4 + 0.5) * cw, (sign / 4 + 0.5) * ch);
        drawToken(p, c, std::min(cw, ch) * 0.45, QColor(40, 80, 200), QString());
        centredText(p, QRectF(c.x() - cw / 2, c.y() - ch / 2, cw, ch), signSymbol(sign), symbolFont(int(ch * 0.5)), Qt::white);
    }
    return image;
}

QImage zodiacLegend(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const qreal lh = (r.height - 10.0) / 12;
    for (int sign = 0; sign < 12; ++sign) {
        const QRectF line(8, 5 + sign * lh, r.width - 16, lh);
        centredText(p, QRectF(line.x(), line.y(), 40, lh), signSymbol(sign), symbolFont(int(lh * 0.7)), QColor(255, 215, 0));
        p.setFont(serifFont(int(lh * 0.5), true));
        p.setPen(Qt::white);
        p.drawText(line.adjusted(50, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(signNames[sign]));
    }
    return image;
}

// Screen-like boxes: "title|message|field" with param 0 message and OK, 1 OK and Annuler,
// 2 input box with its typed value, 3 a single key.
QImage dialogBox(const Recipe& r)
{
    // The trick key of the number window is pale green, as on the page.
    const QColor face = r.param == 3 ? QColor(192, 254, 203) : QColor(212, 208, 200);
    QImage image = canvas(r.width, r.height, face);
    QPainter p(&image);
    const QStringList spec = parts(r.text, '|');
    if (r.param == 3) {
        bevel(p, image.rect(), face);
        centredText(p, QRectF(0, 0, r.width, r.height), spec[0], sansFont(13, true), Qt::black);
        return image;
    }
    p.setPen(QColor(64, 64, 64));
    p.drawRect(0, 0, r.width - 1, r.height - 1);
    QLinearGradient title(0, 0, r.width, 0);
    title.setColorAt(0, QColor(10, 36, 106));
    title.setColorAt(1, QColor(166, 202, 240));
    p.fillRect(QRectF(2, 2, r.width - 4, 18), title);
    p.setFont(sansFont(12, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(6, 2, r.width - 10, 18), Qt::AlignLeft | Qt::AlignVCenter, spec.value(0));
    const bool input = r.param == 2;
    const qreal buttonsTop = r.height - 28;
    QRectF message(10, 24, r.width - (input ? 90 : 20), (input ? buttonsTop - 30 : buttonsTop) - 26);
    p.setFont(sansFont(12));
    p.setPen(Qt::black);
    p.drawText(message, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, spec.value(1));
    auto button = [&](const QRectF& box, const QString& label) {
        bevel(p, box.toRect(), QColor(212, 208, 200));
        centredText(p, box, label, sansFont(12), Qt::black);
    };
    if (input) {
        button(QRectF(r.width - 76, 26, 66, 22), QStringLiteral("OK"));
        button(QRectF(r.width - 76, 52, 66, 22), QStringLiteral("Annuler"));
        const QRect field(10, int(r.height - 30), r.width - 20, 20);
        p.fillRect(field, Qt::white);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(field);
        p.setPen(Qt::black);
        p.drawText(field.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, spec.value(2));
    } else if (r.param == 1) {
        button(QRectF(r.width / 2.0 - 74, buttonsTop, 66, 22), QStringLiteral("OK"));
        button(QRectF(r.width / 2.0 + 8, buttonsTop, 66, 22), QStringLiteral("Annuler"));
    } else {
        button(QRectF(r.width / 2.0 - 33, buttonsTop, 66, 22), QStringLiteral("OK"));
    }
    return image;
}

// The calculator display above its RESULTAT key.
QImage calculatorDisplay(const Recipe& r)
{
    QImage image = canvas(r.width, r.height, QColor(200, 200, 200));
    QPainter p(&image);
    const QRect display(8, 6, r.width - 16, 44);
    p.fillRect(display, QColor(190, 220, 190));
    p.setPen(Qt::black);
    p.drawRect(display);
    p.setFont(monoFont(32, true));
    p.drawText(display.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(r.text));
    const QRect key(r.width / 2 - 60, 58, 120, 28);
    bevel(p, key, QColor(220, 220, 220));
    centredText(p, key, QStringLiteral("RESULTAT"), sansFont(15, true), QColor(0, 0, 120));
    return image;
}

QImage fraction(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList spec = parts(r.text, '|');
    const QFont font = serifFont(24, true);
    centredText(p, QRectF(0, 2, r.width, r.height / 2.0 - 4), spec[0], font, QColor::fromRgba(r.colour));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(10, r.height / 2.0), QPointF(r.width - 10, r.height / 2.0));
    centredText(p, QRectF(0, r.height / 2.0 + 2, r.width, r.height / 2.0 - 4), spec[1], font, QColor::fromRgba(r.colour));
    return image;
}


// The number with one digit picked out: text the number, param the digit's place.
QImage pickedDigit(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QString text = QString::fromUtf8(r.text);
    const QFont font = fittingFont(text, QSizeF(r.width - 10, r.height - 4), false, true, false);
    const QFontMetricsF metrics(font);
    qreal x = (r.width - metrics.horizontalAdvance(text)) / 2;
    for (int i = 0; i < text.size(); ++i) {
        const QColor fill = i == r.param ? QColor(255, 220, 0) : QColor::fromRgba(r.colour);
        QPainterPath glyph;
        glyph.addText(x, r.height / 2.0 + (metrics.ascent() - metrics.descent()) / 2, font, text.mid(i, 1));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(fill);
        p.drawPath(glyph);
        x += metrics.horizontalAdvance(text.mid(i, 1));
    }
    return image;
}

// Digits of pi in rows of twenty, red, with one in black.
QImage piDigits(const Recipe& r)
{
    static const char digits[] =
        "314159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706798214808651328230664709384460955058223172535940812848111745028410270193852110555964462294895493038196442881097566593344612847564823378678316527120190914564856692346034861045432664821339360726024914127372458700660631558817488152092096282925409171536436789259036001133053054882046652138414695194151160943305727036575959195309218611738193261179310511854807446237996274956735188575272489122793818301194912";
    QImage image = canvas(r);
    QPainter p(&image);
    p.setFont(monoFont(16, true));
    const qreal cw = (r.width - 10.0) / 20, lh = (r.height - 10.0) / 12;
    for (int i = 0; i < 240; ++i) {
        p.setPen(i == r.param ? QColor(Qt::black) : QColor(210, 0, 0));
        p.drawText(QRectF(5 + (i % 20) * cw, 5 + (i / 20) * lh, cw, lh), Qt::AlignCenter, QString(QChar::fromLatin1(digits[i])));
    }
    return image;
}

// The four age cards A to D, columns of eight numbers on yellow.
QImage ageCards(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList cards = parts(r.text, '|');
    const qreal w = (r.width - 25.0) / 4;
    for (int card = 0; card < cards.size(); ++card) {
        const QRectF box(5 + card * (w + 5), 5, w, r.height - 10);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(250, 225, 60));
        p.drawRoundedRect(box, 6, 6);
        centredText(p, QRectF(box.x(), box.y() + 2, w, 30), QString(QChar(u'A' + card)), sansFont(22, true), QColor(180, 0, 0));
        p.setFont(monoFont(18, true));
        p.setPen(Qt::black);
        const QStringList numbers = cards[card].split(QLatin1Char(','));
        for (int k = 0; k < numbers.size(); ++k)
            p.drawText(QRectF(box.x(), box.y() + 36 + k * 30, w, 28), Qt::AlignCenter, numbers[k]);
    }
    return image;
}

// The first age card: odd numbers 1..127 down eight columns, as the age trick prints its
// card A, with its row of tabs.
QImage oddNumbersCard(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    for (int tab = 0; tab < 7; ++tab) {
        p.setPen(Qt::black);
        p.setBrush(tab == 0 ? QColor(220, 40, 40) : palette[(tab + 1) % 10].lighter(140));
        p.drawRect(QRectF(4 + tab * 40, 2, 38, 22));
        centredText(p, QRectF(4 + tab * 40, 2, 38, 22), QString::number(tab + 1), sansFont(13, true), Qt::black);
    }
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 250, 230));
    p.drawRect(QRectF(2, 24, r.width - 4, r.height - 26));
    p.setFont(monoFont(17, true));
    const qreal cw = (r.width - 8.0) / 8, lh = (r.height - 32.0) / 8;
    for (int i = 0; i < 64; ++i)
        p.drawText(QRectF(4 + (i / 8) * cw, 28 + (i % 8) * lh, cw, lh), Qt::AlignCenter, QString::number(2 * i + 1));
    return image;
}

// An addition pyramid: each number the sum of the two below it.
QImage pyramid(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList rows = parts(r.text, ';');
    const qreal widest = rows.back().split(QLatin1Char(',')).size();
    const qreal bw = std::min(42.0, (r.width - 4.0) / widest), bh = (r.height - 4.0) / rows.size();
    const QFont font = sansFont(int(std::min(14.0, bh * 0.75)), true);
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList cells = rows[row].split(QLatin1Char(','));
        const qreal left = (r.width - cells.size() * bw) / 2;
        for (int k = 0; k < cells.size(); ++k) {
            const QRectF box(left + k * bw, 2 + row * bh, bw - 2, bh - 2);
            p.setPen(Qt::black);
            p.setBrush(row == 0 ? QColor(255, 220, 120) : QColor(220, 235, 255));
            p.drawRect(box);
            centredText(p, box, cells[k], font, Qt::black);
        }
    }
    return image;
}

// A calendar page of one month, weeks from Sunday as the calendar trick prints them: text
// "month|days", param the weekday of the 1st (0 Sunday).
QImage calendarPage(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList spec = parts(r.text, '|');
    p.fillRect(QRectF(0, 0, r.width, 36), QColor(200, 30, 30));
    centredText(p, QRectF(0, 0, r.width, 36), spec[0], serifFont(22, true), Qt::white);
    static const char* const days[] = {"D", "L", "M", "M", "J", "V", "S"};
    const int firstDay = r.param;
    const int length = spec.value(1).toInt();
    const int weeks = (firstDay + length + 6) / 7;
    const qreal cw = r.width / 7.0, lh = (r.height - 61.0) / weeks;
    for (int d = 0; d < 7; ++d)
        centredText(p, QRectF(d * cw, 38, cw, 20), QString::fromLatin1(days[d]), sansFont(13, true), d == 0 ? QColor(200, 0, 0) : QColor(Qt::black));
    for (int day = 1; day <= length; ++day) {
        const int cell = firstDay + day - 1;
        const QRectF box((cell % 7) * cw, 60 + (cell / 7) * lh, cw, lh);
        p.setPen(QColor(180, 180, 180));
        p.drawRect(box);
        centredText(p, box, QString::number(day), sansFont(14), cell % 7 == 0 ? QColor(200, 0, 0) : QColor(Qt::black));
    }
    return image;
}

// The matches of the square puzzle as the trick lays them: four rows of slots, text gives
// the slots holding a match in each row ("k,k,...;..."), the corner piles counting for two
// sides so that every side counts ten.
QImage matches(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList rows = parts(r.text, ';');
    // The trick's slots stand 20 pixels apart and its rows 100: the picture keeps the proportion.
    const qreal step = (r.width - 12.0) / 26, rowStep = (r.height - 8.0) / (rows.size() - 0.3);
    const qreal matchWidth = std::max(2.0, step * 0.55), matchHeight = rowStep * 0.7;
    for (int row = 0; row < rows.size(); ++row)
        for (const QString& slot : rows[row].split(QLatin1Char(','))) {
            const QRectF match(6 + (slot.toInt() - 2) * step, 4 + row * rowStep, matchWidth, matchHeight);
            p.fillRect(match, QColor(255, 255, 0));
            p.fillRect(QRectF(match.topLeft(), QSizeF(matchWidth, matchHeight * 0.21)), QColor(255, 0, 0));
        }
    return image;
}

QImage heartWithArrow(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSuitPip(p, QRectF(50, 8, 85, 80), 2, QColor(220, 20, 40));
    p.setPen(QPen(QColor(120, 70, 20), 3));
    p.drawLine(QPointF(20, 80), QPointF(165, 20));
    p.setBrush(QColor(120, 70, 20));
    p.drawPolygon(QPolygonF{QPointF(170, 18), QPointF(155, 18), QPointF(162, 30)});
    centredText(p, QRectF(0, r.height - 26, r.width, 24), QString::fromUtf8(r.text), serifFont(22, true, true), QColor(140, 0, 0));
    return image;
}

QImage arrowPointer(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    QPolygonF arrow{{6, 2}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {18, 14}};
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    return image;
}

// Glasses upside down on a table, one hiding a red ball.
QImage glasses(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, r.height - 25, r.width, 25), QColor(140, 90, 40));
    for (int i = 0; i < 4; ++i) {
        const qreal x = 20 + i * 72;
        if (i == r.param) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 20, 20));
            p.drawEllipse(QPointF(x + 27, r.height - 40), 14, 14);
        }
        p.setPen(QPen(QColor(80, 120, 160), 2));
        p.setBrush(QColor(180, 220, 255, 110));
        p.drawPolygon(QPolygonF{QPointF(x, r.height - 25), QPointF(x + 54, r.height - 25), QPointF(x + 46, 20), QPointF(x + 8, 20)});
    }
    return image;
}

// The inn's table as the dinner trick lays it: seven plates along each side and three at
// the left end (param is the number of plates, seventeen).
QImage tableWithPlates(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF table(20, 25, r.width - 40, r.height - 50);
    p.setPen(QPen(QColor(110, 60, 20), 3));
    p.setBrush(QColor(170, 110, 50));
    p.drawRoundedRect(table, 20, 20);
    const int ends = 3, side = (r.param - ends) / 2;
    std::vector<QPointF> plates;
    const qreal left = table.x() + 44, step = (table.width() - 60) / (side - 1);
    for (int k = 0; k < side; ++k) {
        plates.emplace_back(left + k * step, table.y() + 16);
        plates.emplace_back(left + k * step, table.bottom() - 16);
    }
    for (int k = 0; k < ends; ++k)
        plates.emplace_back(table.x() + 16, table.center().y() + (k - 1) * 30);
    for (const QPointF& at : plates) {
        p.setPen(QPen(QColor(160, 160, 160), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(at, 11, 11);
        p.drawEllipse(at, 6, 6);
    }
    return image;
}

// The hats-and-rabbits table: a hat over each column and before each row, the numbers 1
// to 25 in red, and a red frame where a row's hat and a column's hat share a colour. Text:
// the five top hats' colours, '|', the five left hats' colours (k black, r red, y yellow,
// g green, b blue).
QImage hatTable(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList spec = parts(r.text, '|');
    const QString top = spec.value(0).leftJustified(5, QLatin1Char('k')), left = spec.value(1).leftJustified(5, QLatin1Char('k'));
    auto colour = [](QChar c) {
        switch (c.unicode()) {
        case 'r': return QColor(255, 0, 0);
        case 'y': return QColor(255, 255, 0);
        case 'g': return QColor(0, 255, 0);
        case 'b': return QColor(20, 20, 255);
        default: return QColor(0, 0, 0);
        }
    };
    const qreal cw = (r.width - 2.0) / 6, ch = (r.height - 2.0) / 6;
    auto cell = [&](int row, int column) { return QRectF(1 + column * cw, 1 + row * ch, cw, ch); };
    auto hat = [&](const QRectF& box, QColor c) {
        const QPointF m = box.center();
        const qreal h = std::min(cw, ch) * 0.27;
        p.fillRect(QRectF(m.x() - h, m.y() - h + 2, 2 * h, 2 * h), c);
        p.fillRect(QRectF(m.x() - h * 1.35, m.y() - h - 2, h * 2.7, 2), c);
        if (c.lightness() > 200) {   // a pale hat keeps its shape on the white ground
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(m.x() - h, m.y() - h + 2, 2 * h, 2 * h));
        }
    };
    const QColor lines(20, 20, 255);
    p.setPen(QPen(lines, 1));
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column)
            if (row > 0 || column > 0)
                p.drawRect(cell(row, column));
    const QFont font = monoFont(int(ch * 0.5), true);
    for (int k = 0; k < 5; ++k) {
        hat(cell(0, k + 1), colour(top[k]));
        hat(cell(k + 1, 0), colour(left[k]));
    }
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            const QRectF box = cell(row + 1, column + 1);
            centredText(p, box, QString::number(5 * row + column + 1), font, QColor(255, 0, 0));
            if (top[column] == left[row]) {
                p.setPen(QPen(QColor(255, 0, 0), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(box.adjusted(3, 3, -3, -3));
            }
        }
    return image;
}

// Rows of little hats, one marked with a blue star.
QImage hatRows(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const int columns = 10, rows = 3;
    const qreal cw = (r.width - 10.0) / columns, ch = (r.height - 10.0) / rows;
    for (int i = 0; i < columns * rows; ++i) {
        const QRectF cell(5 + (i % columns) * cw, 5 + (i / columns) * ch, cw, ch);
        drawTopHat(p, cell.adjusted(4, 10, -4, -10), false);
        if (i == r.param) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(40, 90, 255));
            p.setPen(Qt::NoPen);
            QPolygonF star;
            const QPointF c = cell.center() - QPointF(0, ch * 0.05);
            for (int k = 0; k < 10; ++k) {
                const qreal radius = k % 2 ? 4 : 10;
                const qreal angle = -M_PI / 2 + k * M_PI / 5;
                star << c + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
            }
            p.drawPolygon(star);
        }
    }
    return image;
}

// Which number each grey of the bands enters, light to dark.
// The key of N°72's bands: each grey rectangle, light to dark, with the count it enters.
QImage greyKey(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const int widths[] = {33, 38, 35, 35, 39};
    for (int band = 0; band < 2; ++band) {
        const int top = 20 + band * 66;
        int x = 6;
        for (int c = 0; c < 5; ++c) {
            const int shade = 215 - 30 * c;
            p.fillRect(QRect(x, top + 24, widths[c] - 1, 24), QColor(shade, shade, shade));
            centredText(p, QRectF(x, top, widths[c], 22), QString::number(21 + 5 * band + c),
                        sansFont(14, true), QColor(220, 0, 0));
            x += widths[c];
        }
    }
    return image;
}

// Letter tiles spelling a word.
QImage wordTiles(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QString word = QString::fromUtf8(r.text);
    const qreal w = (r.width - 4.0) / word.size();
    for (int i = 0; i < word.size(); ++i) {
        const QRect tile(int(2 + i * w + 2), 3, int(w - 4), r.height - 6);
        bevel(p, tile, QColor(235, 200, 120));
        centredText(p, tile, word.mid(i, 1), serifFont(40, true), QColor(60, 30, 0));
    }
    return image;
}

// The eight symbols of the symbols trick in the order its page names them (circle, cross,
// hourglass, triangle, square, grid, waves, star), drawn to its own shapes.
QImage lineSymbols(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The symbols trick's colours in turn: black, red, green, blue.
    const QColor colours[] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 255, 0), QColor(20, 20, 255)};
    const qreal w = (r.width - 4.0) / 8;
    const qreal unit = (r.height - 8.0) / 60;   // the trick draws each symbol in a 60 x 60 square
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(2 + (i + 0.5) * w, r.height / 2.0);
        p.scale(unit, unit);
        p.setPen(QPen(colours[i % 4], 2.5 / unit));
        p.setBrush(Qt::NoBrush);
        auto path = [&p](std::initializer_list<QPointF> points) { p.drawPolyline(QPolygonF(points)); };
        switch (i) {
        case 0: p.drawEllipse(QPointF(0, 0), 30, 30); break;                               // cercle
        case 1: path({{-30, 0}, {30, 0}}); path({{0, -30}, {0, 30}}); break;               // croix
        case 2: path({{-30, -30}, {30, -30}, {-30, 30}, {30, 30}, {-30, -30}}); break;     // sablier
        case 3: path({{0, -30}, {-30, 30}, {30, 30}, {0, -30}}); break;                    // triangle
        case 4: p.drawRect(QRectF(-30, -30, 60, 60)); break;                               // carré
        case 5:                                                                            // grille
            for (qreal d : {-15.0, 15.0}) {
                path({{-30, d}, {30, d}});
                path({{d, -30}, {d, 30}});
            }
            break;
        case 6:                                                                            // ondes
            for (qreal b : {-10.0, 0.0, 10.0})
                path({{-30, b}, {-10, b - 5}, {10, b}, {30, b - 5}});
            break;
        default:                                                                           // étoile
            path({{0, -30}, {10, -15}, {30, -15}, {20, 0}, {30, 15}, {10, 15}, {0, 30}, {-10, 15}, {-30, 15}, {-20, 0},
                  {-30, -15}, {-10, -15}, {0, -30}});
            break;
        }
        p.restore();
    }
    return image;
}

// Coloured pairs of digits: "5 et 7|2 et 4|..." on four coloured tags.
QImage coloredPairs(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QStringList pairs = parts(r.text, '|');
    const qreal w = (r.width - 4.0) / pairs.size();
    for (int i = 0; i < pairs.size(); ++i) {
        const QRectF box(2 + i * w + 2, 8, w - 4, r.height - 16);
        p.setPen(Qt::NoPen);
        p.setBrush(palette[i % 10]);
        p.drawRoundedRect(box, 6, 6);
        centredText(p, box, pairs[i], sansFont(14, true), Qt::white);
    }
    return image;
}

// The twelve squares of the divining colours in the trick's colours and places, the white
// dot on square param (row by row from 0).
QImage colouredSquares(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    static const QColor colours[12] = {
        QColor(0, 0, 255),   QColor(255, 255, 20), QColor(128, 255, 0),   QColor(255, 128, 192),
        QColor(255, 128, 0), QColor(128, 64, 0),   QColor(78, 118, 112),  QColor(255, 0, 0),
        QColor(0, 128, 0),   QColor(190, 190, 190), QColor(128, 0, 128), QColor(0, 0, 0),
    };
    const int columns = 4;
    const qreal cw = (r.width - 8.0) / columns, ch = (r.height - 8.0) / 3;
    for (int i = 0; i < 12; ++i) {
        const QRectF box(4 + (i % columns) * cw + 4, 4 + (i / columns) * ch + 4, cw - 8, ch - 8);
        p.fillRect(box, colours[i]);
        if (i == r.param) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(box.center(), box.height() / 4, box.height() / 4);
        }
    }
    return image;
}

// The nine coloured cards with their digits: blue 3 4 8, yellow 5 1 9, red 2 6 7.
QImage nineColouredCards(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const char* const digits[] = {"3", "4", "8", "5", "1", "9", "2", "6", "7"};
    const QColor colours[] = {QColor(30, 70, 220), QColor(245, 210, 0), QColor(220, 20, 20)};
    const qreal cw = r.width / 3.0, ch = r.height / 3.0;
    for (int i = 0; i < 9; ++i) {
        const QRectF box((i % 3) * cw + 6, (i / 3) * ch + 6, cw - 12, ch - 12);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colours[i / 3]);
        p.drawRoundedRect(box, 6, 6);
        centredText(p, box, QString::fromLatin1(digits[i]), sansFont(40, true), i / 3 == 1 ? QColor(Qt::black) : QColor(Qt::white));
    }
    return image;
}

// The prepared case of the three-colours test: envelopes J, R and V from left to right,
// each with its sticker on the front in the trick's yellow, red and green.
QImage envelopeCase(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 40, 10), 2));
    p.setBrush(QColor(130, 80, 30));
    p.drawRoundedRect(QRectF(10, 40, r.width - 20, r.height - 50), 8, 8);
    const QColor stickers[] = {QColor(250, 255, 130), QColor(255, 0, 0), QColor(0, 255, 0)};
    for (int i = 0; i < 3; ++i) {
        const QRectF envelope(30 + i * 75, 15 + i * 6, 80, 100);
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.setBrush(QColor(250, 250, 240));
        p.drawRect(envelope);
        p.drawLine(envelope.topLeft(), envelope.center());
        p.drawLine(envelope.topRight(), envelope.center());
        p.setBrush(stickers[i]);
        p.setPen(QPen(stickers[i].darker(130), 1));
        p.drawEllipse(envelope.center() + QPointF(0, 22), 10, 10);
    }
    p.setPen(QPen(QColor(70, 40, 10), 2));
    p.setBrush(QColor(150, 95, 40));
    p.drawRect(QRectF(10, r.height - 50, r.width - 20, 40));
    return image;
}

// The cards of hands, left hand (MG) then right hand (MD), backs seen, thumbs inwards:
// param 0 card 1; 1 card 7 with the ring on the first phalanx (at the base) of the left
// index, the example of the pages; 2 the code, each finger's number (thumb 1 to little
// finger 5) over its tip and its phalanxes numbered 1 to 3 from the base.
QImage hands(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor skin(245, 205, 170);
    for (int side = 0; side < 2; ++side) {
        const qreal cx = side == 0 ? r.width * 0.27 : r.width * 0.73;
        const qreal mirror = side == 0 ? 1 : -1;
        p.setPen(QPen(QColor(150, 100, 70), 1.5));
        p.setBrush(skin);
        p.drawRoundedRect(QRectF(cx - 30, 80, 60, 70), 18, 18);
        for (int finger = 0; finger < 4; ++finger) {
            const qreal fx = cx - 27 + finger * 15;
            const qreal length = finger == 1 || finger == 2 ? 62 : 52;
            const QRectF f(fx, 88 - length, 12, length);
            p.drawRoundedRect(f, 6, 6);
            const int value = side == 0 ? 5 - finger : 2 + finger;   // the index stands by the thumb
            if (r.param == 2) {
                for (int k = 0; k < 3; ++k)
                    centredText(p, QRectF(f.x() - 2, f.y() + k * length / 3, 16, length / 3), QString::number(3 - k),
                                sansFont(9, true), QColor(0, 0, 150));
                centredText(p, QRectF(f.x() - 3, f.y() - 16, 18, 15), QString::number(value), sansFont(11, true), QColor(200, 0, 0));
            }
            if (r.param == 1 && side == 0 && value == 2) {
                p.save();
                p.setPen(QPen(QColor(210, 170, 0), 4));
                p.drawLine(QPointF(f.x(), f.bottom() - length / 6), QPointF(f.right(), f.bottom() - length / 6));
                p.restore();
            }
        }
        p.save();
        p.translate(cx + mirror * 30, 110);
        p.rotate(mirror * -40);
        p.drawRoundedRect(QRectF(-6, -40, 13, 42), 6, 6);
        p.restore();
        if (r.param == 2)
            centredText(p, QRectF(cx + mirror * 44 - 9, 92, 18, 15), QStringLiteral("1"), sansFont(11, true), QColor(200, 0, 0));
        if (r.param == 2)
            centredText(p, QRectF(cx - 30, 120, 60, 26), side == 0 ? QStringLiteral("MG") : QStringLiteral("MD"),
                        sansFont(16, true), QColor(200, 0, 0));
    }
    if (r.param != 2)
        centredText(p, QRectF(r.width / 2.0 - 25, 120, 50, 50), r.param == 0 ? QStringLiteral("1") : QStringLiteral("7"),
                    sansFont(40, true), QColor(200, 0, 0));
    return image;
}

const Recipe recipes[] = {
    // Numbers and lettering (colour: the ink; param: the style).
    {288, 524, 150, lettering, "3-4-5-8", 0xffdc0000, 0xffffffff, shaded},
    {290, 245, 243, lettering, "7", 0xff14a03c, 0xffffffff, circled},
    {308, 300, 50, lettering, "(27 × 2 + 4) × 5 = 290", 0xff1e5adc, 0xffffffff, rainbow},
    {314, 146, 124, lettering, "55", 0xff1e3c96, 0xffffffff, framed},
    {321, 237, 54, lettering, "12345679", 0xff14a03c, 0xffffffff, outline},
    {322, 277, 49, lettering, "777777777", 0xffd200b4, 0xffffffff, plain},
    {342, 104, 46, lettering, "1955", 0xff808080, 0xffffffff, plain},
    {343, 78, 42, lettering, "183", 0xff14a03c, 0xffffffff, plain},
    {383, 139, 64, lettering, "64", 0xff1e3c96, 0xffffffff, shaded},
    {402, 370, 50, lettering, "3996", 0xffdc6400, 0xffffffff, shaded},
    {403, 394, 56, lettering, "23456789", 0xff000000, 0xffffffff, rainbow},
    {421, 62, 48, lettering, "13", 0xffdc0000, 0xffffffff, plain},
    {423, 102, 102, lettering, "2331", 0xffb40000, 0xffffffff, ringed},
    {438, 127, 56, lettering, "753", 0xff1e3c96, 0xffffffff, mirrored},
    {440, 271, 72, lettering, "253253", 0xff000000, 0xffffffff, rainbow},
    {456, 142, 78, lettering, "731", 0xff1e3c96, 0xffffffff, halfHidden},
    {457, 197, 85, lettering, "1234567890", 0xff000000, 0xffffffff, rainbow},
    {458, 256, 69, lettering, "Pair et impair", 0xffc83214, 0xffffffff, decorative},
    {459, 257, 68, lettering, "Pair ou impair", 0xff1e50c8, 0xffffffff, decorative},
    {464, 126, 53, lettering, "π (Pi)", 0xff000000, 0xffffffff, plain},
    {480, 93, 47, lettering, "Jaune", 0xff1e1e8c, 0xffffffff, script},
    {492, 184, 99, lettering, "4004", 0xff1e5adc, 0xffffffff, stylised},
    {448, 188, 74, pickedDigit, "4239", 0xff1e3c96, 0xffffffff, 2},
    {384, 157, 65, fraction, "(28 × 4) × 16|28", 0xff000000},
    {484, 198, 64, coloredPairs, "5 et 7|2 et 4|1 et 9|3 et 8"},
    // Grids, columns and pyramids.
    {284, 181, 183, numberGrid, "4|1,2*,3,4,5,6,7*,8,9,10,11,12*,13*,14,15,16"},
    {285, 180, 181, numberGrid, "4|7*,9,12,15,10,12,15*,18,4,6,9,12*,11,13*,16,19"},
    {297, 187, 187, numberGrid, "4|1,5,3,11,9,7,15,13,15,1,5,9,11,13,7,3"},
    {345, 208, 202, hatTable, "krygb|rbkyg"},
    {411, 184, 176, numberGrid, "5|25,23,28,21,26,13,11,16,9,14,20,18,23,16,21,28,26,31,24,29,11,9,14,7,12"},
    {420, 218, 218, numberGrid, "3|1964,1985,1985,1999,1978,1957,1971,1971,1992"},
    {445, 181, 183, numberGrid, "4|7*,5,8,6,12,10,13,11*,3,1,4*,2,11,9*,12,10"},
    {497, 133, 131, numberGrid, "4|16,3,2,13,5,10,11,8,9,6,7,12,4,15,14,1"},
    {498, 145, 149, numberGrid, "4|30,1,12,7,11,8,29,2,5,10,3,32,4,31,6,9|Le Magicien", 0xff000000, 0xffffffff, 24},
    // Three numbers, each with the magician's complement to 999 under it.
    {401, 80, 202, numberColumn, "345,654,521,478,893,106|2997", 0xff000000},
    {433, 80, 229, ultraRapideColumn, "", 0xff000000},
    {485, 63, 328, numberColumn, "2,10,12,22,34,56,90,146,236,382|990", 0xff000000},
    // The effect page's example, each sum brought down to one digit.
    {509, 215, 101, pyramid, "7;9,7;9,9,7;1,8,1,6;1,9,8,2,4;8,2,7,10,1,12"},
    {305, 414, 287, ageCards, "5,11,9,3,13,1,15,7|6,3,14,10,7,2,11,15|4,15,13,12,6,5,14,7|14,13,9,15,12,8,10,11", 0, 0xffffffff},
    {306, 410, 232, oddNumbersCard},
    {463, 400, 250, piDigits, "", 0, 0xffffffff, 117},
    // Tokens, dials and rings.
    {301, 248, 242, ring, "bA,gB,bC,gD,bE,bF,gG,bH,bI,gJ", 0, 0xffffffff, 2},
    {299, 247, 243, letterDial, "Z,O,U,A,S,Y,E,M,I,G,Q,T|#000000|#808080|#808080"},
    {300, 236, 235, letterDial, "M,E,U,H,S,P,I,A,C,R,O,G|#ff0000|#ffff00|#ff0000"},
    {303, 234, 236, ring, "12,1,2,3,4,5,6,7,8,9,10,11", 0, 0xffffffff, 5},
    {304, 320, 162, numberDiscs, "1:6,8,11,7,13,12;2:7,9,14,10,12,11;3:9,10,8,14,11,13;4:7,13,12,14,8,9;5:6,11,13,14,10,12"},
    {326, 296, 247, medallions, "ROME,LONDRES,MILAN,TOKYO,BERLIN,NEW-YORK,PEKIN,DELHI,PARIS"},
    {327, 387, 317, medallions, ""},
    {340, 355, 180, tokens, "3,3,3|31975,42086,53197,97531,86420,75319,64208,20864,19753", 0xfff0d200},
    {339, 330, 327, clockDial, "Votre carte", 0, 0xffffffff, 4},
    {316, 329, 201, tokens, "6,5,4", 0xffa0a0a0},
    {318, 271, 220, tokens, "2,5,3,5,2", 0xff141414},
    {465, 215, 196, tokens, "4,4,4|11,28,50,07,34,01,13,60,23,65,53,25|ryyryrryyryr"},
    {466, 215, 196, tokens, "4,4,4|11,23,45,07,29,01,13,55,18,65,48,25", 0xffd21e1e},
    {467, 214, 196, tokens, "4,4,4|08,26,33,17,30,21,53,47,09,72,10,14", 0xffd21e1e},
    {468, 214, 196, tokens, "4,4,4|78,02,14,53,05,12,47,28,36,15,27,23", 0xffd21e1e},
    {469, 214, 196, tokens, "4,4,4|32,09,16,48,63,03,14,52,26,31,24,22", 0xffd21e1e},
    {470, 214, 196, tokens, "4,4,4|45,03,61,11,17,05,23,30,21,31,42,51", 0xffd21e1e},
    {479, 90, 89, tokens, "1", 0xfff0d200},
    {298, 247, 183, colouredSquares, "", 0, 0xffffffff, 6},
    // Dice and the points counter.
    {309, 319, 95, diceRow, "b3,g6"},
    {477, 319, 95, diceRow, "w3,w6,w1"},
    {494, 319, 95, diceRow, "b5,g2"},
    // The secret page's six rounds, 626 to 314, on the screen's dice.
    {424, 156, 272, diceRow, "B6,Y2,G6;B1,Y4,G3;B5,Y6,G2;B2,Y3,G5;B4,Y5,G1;B3,Y1,G4"},
    {461, 83, 153, diceStack},
    {313, 463, 205, diceScreen},
    {434, 60, 60, counter, "80"},
    {435, 60, 60, counter, ""},
    {436, 397, 88, netsBoard, "3", 0, 0xffffffff, 3},
    {437, 411, 99, netsBoard, "9", 0, 0xffffffff, 2},
    // The zodiac.
    {385, 331, 331, zodiacRing, "", 0, 0xff000000, 0},
    {386, 331, 331, zodiacRing, "", 0, 0xff000000, 1},
    {387, 331, 331, zodiacRing, "", 0, 0xff000000, 2},
    {388, 331, 331, zodiacRing, "", 0, 0xff000000, 3},
    {389, 331, 331, zodiacRing, "", 0, 0xff000000, 4},
    {390, 331, 331, zodiacRing, "", 0, 0xff000000, 5},
    {391, 331, 331, zodiacRing, "", 0, 0xff000000, 6},
    {392, 331, 331, zodiacRing, "", 0, 0xff000000, 7},
    {393, 331, 331, zodiacRing, "", 0, 0xff000000, 8},
    {394, 331, 331, zodiacRing, "", 0, 0xff000000, 9},
    {395, 331, 331, zodiacRing, "", 0, 0xff000000, 10},
    {396, 331, 331, zodiacRing, "", 0, 0xff000000, 11},
    {397, 150, 158, zodiacDiscs},
    {398, 200, 412, zodiacLegend, "", 0, 0xff000000},
    // Coloured cards, swatches and symbols.
    {283, 255, 134, barsAndBoxes},
    {295, 298, 158, swatches, "#0000ff,#ffff00,#ff0000,#00ff00", 0, 0xff000000, 2},
    {400, 275, 247, nineColouredCards},
    {474, 140, 35, swatches, "#000000,#ff0000,#00ff00,#1414ff"},
    {475, 50, 153, swatches, "#000000,#ff0000,#00ff00,#1414ff", 0, 0xffffffff, 1},
    {286, 443, 96, symbolCards, ""},
    {287, 443, 96, symbolCards, "", 0, 0xffffffff, 1},
    {473, 313, 37, lineSymbols},
    {432, 335, 66, wordTiles, "ROMAIN"},
    // Screen-like boxes.
    {281, 244, 120, dialogBox, "Prédiction|Vous allez penser au nombre 7."},
    {347, 417, 83, dialogBox, "Instructions pour le spectateur| Avant de commencer, demandez au magicien de s'éloigner de l'écran...", 0, 0, 1},
    {348, 449, 99, dialogBox, "Instructions pour le magicien|Au travail, veuillez dire le nom de la carte grâce à votre admirable pouvoir."},
    {349, 427, 77, dialogBox, "Instructions pour le magicien|Au travail, veuillez dire le nom de la carte grâce à votre admirable pouvoir."},
    {447, 474, 100, dialogBox, "Instruction pour le magicien|Au lieu de laisser le spectateur faire tout le travail, vous pouvez aussi couper puis mélanger le jeu."},
    {419, 261, 148, dialogBox, "Date de naissance|Tapez votre date de naissance (jj/mm/aaaa) :|14/07/1985", 0, 0, 2},
    {462, 259, 122, dialogBox, "Le nombre Pi|Choisissez une décimale de Pi (de 1 à 239) :|", 0, 0, 2},
    {315, 54, 27, dialogBox, "Suite", 0, 0, 3},
    {486, 277, 94, calculatorDisplay, "1672"},
    // Other drawings.
    {399, 277, 240, calendarPage, "Décembre 1998|31", 0, 0xffffffff, 2},
    {449, 193, 137, matches, "2,3,4,5,11,17,18,24,25,26;4,5,25;4,24,25;3,4,5,11,17,18,24,25,26,27"},
    {481, 185, 106, heartWithArrow, "1954"},
    {487, 26, 23, arrowPointer},
    {323, 306, 137, glasses, "", 0, 0xffffffff, 2},
    {325, 296, 165, tableWithPlates, "", 0, 0xffffffff, 17},
    {319, 361, 230, hatRows, "", 0, 0xffffffff, 17},
    {417, 194, 143, greyKey},
    {478, 266, 152, envelopeCase},
    {310, 264, 181, hands, "", 0, 0xffffffff, 0},
    {311, 264, 181, hands, "", 0, 0xffffffff, 1},
    {312, 264, 181, hands, "", 0, 0xffffffff, 2},
};

} // namespace

std::span<const Recipe> drawingRecipes()
{
    return recipes;
}

} // namespace art
