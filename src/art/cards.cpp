// The card window's bitmaps: the deck's faces, blurred court cards, plain coloured cartons,
// pips-only cards, pictures made of cards, letter tiles, glowing bands and boards.
#include "art/recipes.h"
#include "art/bandsboard.h"

#include <QPainterPath>
#include <QStringList>

namespace art {
namespace {

constexpr QColor red(200, 0, 0);

QList<int> numbersIn(const char* text)
{
    QList<int> numbers;
    for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers << part.trimmed().toInt();
    return numbers;
}

QImage face(const Recipe& r)
{
    return renderCard(r.number, {r.width, r.height});
}

// Scattering each pixel a few pixels away, twice, leaves the colours of the card but
// neither its figure nor its corner index.
QImage blurredFace(const Recipe& r)
{
    return scatter(renderCard(r.base, {r.width, r.height}), r.number, 3, 2);
}

QImage carton(const Recipe& r)
{
    QImage image = canvas(r.width, r.height, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, r.width - 1, r.height - 1), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(r.colour));
    p.drawRoundedRect(QRectF(4, 4, r.width - 8, r.height - 8), 3, 3);
    return image;
}

// Where the eight pips of an eight sit, in card fractions; the seven lacks the last one.
constexpr QPointF eightPips[] = {{0.28, 0.17}, {0.72, 0.17}, {0.28, 0.5}, {0.72, 0.5},
                                 {0.28, 0.83}, {0.72, 0.83}, {0.5, 0.335}, {0.5, 0.665}};
constexpr QSizeF pipSize(28, 30);

void drawPip(QPainter& p, const QRectF& box, QColor colour)
{
    drawSuitPip(p, box, 2, colour);
}

QImage pipCard(const Recipe& r)
{
    QImage image = canvas(r.width, r.height, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, r.width - 1, r.height - 1), 8, 8);
    const int pips = r.param;
    for (int i = 0; i < pips; ++i) {
        const QPointF c(eightPips[i].x() * r.width, eightPips[i].y() * r.height);
        drawPip(p, QRectF(c - QPointF(pipSize.width() / 2, pipSize.height() / 2), pipSize), red);
    }
    return image;
}

QImage lonePip(const Recipe& r)
{
    QImage image = canvas(r.width, r.height, Qt::transparent);
    QPainter p(&image);
    drawPip(p, QRectF(0, 0, r.width, r.height), QColor::fromRgb(r.colour));
    return image;
}

// Cards side by side, evenly spread over the width, as tall as the picture allows.
QImage cardRow(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QList<int> cards = numbersIn(r.text);
    const qreal margin = r.param == 1 ? 2 : 4;
    qreal h = r.height - 2 * margin;
    qreal w = h * 71.0 / 96.0;
    const int n = cards.size();
    qreal step = n > 1 ? (r.width - 2 * margin - w) / (n - 1) : 0;
    if (step > w + 8)
        step = w + 8;
    const qreal left = (r.width - (w + step * (n - 1))) / 2;
    for (int i = 0; i < n; ++i)
        drawCard(p, cards[i], QRectF(left + i * step, margin, w, h));
    return image;
}

// A prepared deck spread face down from its top (left) to its bottom (right), as the
// magician sets it up. Each slot of the text, in order: 279 a face-down card; a face
// number a face-down card the magician must place, raised above the spread and shown by
// its face; a negative face number a card turned face up in the deck, shown by its face
// in the spread; 0 the cards left out between two parts. "=word" after a slot writes the
// word under its card.
QImage deckSetUp(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    struct Slot {
        int face;
        QString label;
    };
    std::vector<Slot> entries;
    for (const QString& part : QString::fromUtf8(r.text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(QLatin1Char('='));
        entries.push_back({fields.at(0).trimmed().toInt(), fields.size() > 1 ? fields.at(1) : QString()});
    }
    constexpr int w = 71, h = 96, raise = 18, margin = 4, gapWidth = 30;
    int cards = 0, gaps = 0;
    for (const Slot& slot : entries)
        slot.face == 0 ? ++gaps : ++cards;
    // Before a gap the card shows whole; the gap itself holds an ellipsis.
    const int steps = std::max(1, cards - 1 - gaps);
    const int step = (r.width - 2 * margin - w - gaps * (w + gapWidth)) / steps;
    const int top = margin + raise;
    int x = margin;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Slot& slot = entries[i];
        if (slot.face == 0) {
            x += w - step;
            centredText(p, QRectF(x, top + h / 2 - 12, gapWidth, 24), QStringLiteral("…"), sansFont(18, true),
                        Qt::black);
            x += gapWidth;
            continue;
        }
        const bool placed = slot.face != 279 && slot.face > 0;
        drawCard(p, std::abs(slot.face), QRectF(x, placed ? top - raise : top, w, h));
        if (!slot.label.isEmpty()) {
            // Under the part of the card that shows, inside the picture.
            const int shown = i + 1 == entries.size() || entries[i + 1].face == 0 ? w : step;
            const qreal labelWidth = 90;
            const qreal left = std::clamp(x + shown / 2.0 - labelWidth / 2, 0.0, r.width - labelWidth);
            centredText(p, QRectF(left, top + h + 2, labelWidth, 20), slot.label, sansFont(13, true), red);
        }
        x += step;
    }
    return image;
}

// Cards fanned from a point below the picture.
QImage cardFan(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QList<int> cards = numbersIn(r.text);
    const qreal h = r.height * 0.62;
    const qreal w = h * 71.0 / 96.0;
    const QPointF pivot(r.width / 2.0, r.height * 1.05);
    const qreal spread = r.param > 0 ? r.param : 80;
    const int n = cards.size();
    for (int i = 0; i < n; ++i) {
        const qreal angle = n > 1 ? -spread / 2 + spread * i / (n - 1) : 0;
        p.save();
        p.translate(pivot);
        p.rotate(angle);
        drawCard(p, cards[i], QRectF(-w / 2, -r.height * 0.98, w, h));
        p.restore();
    }
    return image;
}

QImage tiltedCard(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const qreal h = 96, w = 71;
    drawCard(p, r.param, QRectF((r.width - w) / 2, (r.height - h) / 2, w, h), 22);
    return image;
}

QImage wholeDeck(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const qreal h = (r.height - 6) / 1.45, w = h * 71.0 / 96.0;
    const qreal step = (r.width - 4 - w) / 25;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 26; ++i) {
            const int index = row * 26 + i;
            const int suit = index / 13, rank = index % 13;
            drawCard(p, 217 + 4 * rank + suit, QRectF(2 + i * step, 2 + row * h * 0.45, w, h));
        }
    return image;
}

// The face-down packets of the four-aces routine, lettered A to D; what lies on top of
// each packet depends on the step shown (param).
QImage packets(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const qreal h = std::min<qreal>(r.height * 0.55, 96), w = h * 71.0 / 96.0;
    const qreal gap = (r.width - 4 * w) / 5;
    const QList<int> tops = numbersIn(r.text);
    for (int k = 0; k < 4; ++k) {
        const qreal x = gap + k * (w + gap);
        const qreal y = r.height * 0.12;
        for (int layer = 3; layer >= 0; --layer)
            drawCard(p, 279, QRectF(x + layer * 1.5, y + layer * 1.5, w, h));
        if (k < tops.size() && tops[k] != 0)
            drawCard(p, tops[k], QRectF(x + (r.param == 1 ? 0 : w * 0.18), y - (r.param == 1 ? 0 : 6), w, h),
                     r.param == 1 ? 0 : 8);
        centredText(p, QRectF(x, y + h + 4, w, r.height * 0.2), QString(QChar(u'A' + k)), sansFont(18, true), Qt::black);
    }
    if (*r.text == '\0' && r.param == 2)
        centredText(p, QRectF(0, r.height - 26, r.width, 24), QStringLiteral("Les as sont sur le paquet D"),
                    serifFont(16, false, true), red);
    if (r.param == 3) {
        // Three cards travelling from the top to the bottom of packet A.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(red, 2));
        const qreal x = gap + w + 4;
        p.drawArc(QRectF(x - w * 0.5, r.height * 0.12, w * 0.6, h), 90 * 16, -180 * 16);
        p.drawLine(QPointF(x - w * 0.2, r.height * 0.12 + h), QPointF(x - w * 0.2 - 6, r.height * 0.12 + h - 5));
    }
    if (r.param == 4) {
        // One card from the packet given in colour to each of the others.
        const int from = int(QColor::fromRgba(r.colour).red()) % 4;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(red, 2));
        const QPointF origin(gap + from * (w + gap) + w / 2, r.height * 0.1);
        for (int k = 0; k < 4; ++k) {
            if (k == from)
                continue;
            const QPointF target(gap + k * (w + gap) + w / 2, r.height * 0.1);
            QPainterPath arc;
            arc.moveTo(origin);
            arc.quadTo((origin + target) / 2 - QPointF(0, r.height * 0.08), target);
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            p.setBrush(red);
            p.drawEllipse(target, 3, 3);
        }
    }
    return image;
}

// A small packet spread of face-down cards with one card turned up.
QImage packetSpread(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const int count = r.param;
    const qreal h = r.height * 0.7, w = h * 71.0 / 96.0;
    const qreal step = (r.width - 10 - w) / std::max(1, count - 1);
    for (int i = 0; i < count; ++i)
        drawCard(p, i == count - 1 ? 240 : 279, QRectF(5 + i * step, r.height * 0.08, w, h));
    centredText(p, QRectF(0, r.height * 0.8, r.width, r.height * 0.2), QStringLiteral("%1 cartes").arg(count),
                sansFont(14, true), Qt::black);
    return image;
}

// The back of the accomplice's deck split into nine zones, each with a white label ground
// on which the page that shows it names the card the zone stands for.
QImage zonedBack(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QRectF card(10, 5, r.width - 20, r.height - 10);
    drawCard(p, 279, card);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(card.x() + card.width() * i / 3, card.y()), QPointF(card.x() + card.width() * i / 3, card.bottom()));
        p.drawLine(QPointF(card.x(), card.y() + card.height() * i / 3), QPointF(card.right(), card.y() + card.height() * i / 3));
    }
    for (int i = 0; i < 9; ++i) {
        const QRectF zone(card.x() + card.width() * (i % 3) / 3, card.y() + card.height() * (i / 3) / 3,
                          card.width() / 3, card.height() / 3);
        p.fillRect(zone.adjusted(3, 13, -3, -13), Qt::white);
    }
    return image;
}

// Ten cards round a grey disc on black, with their counting numbers.
// The clock trick's first layout as its screen lays it on black: eight cards on a ring
// (places 1 to 8 clockwise from the top), two beside it (9 and 10), the grey disc after
// them; each card with its place number in yellow.
QImage clockLayout(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    struct Place {
        int face;
        QPointF topLeft;   // on the trick's page
    };
    static const Place places[10] = {
        {252, {165, 22}}, {266, {268, 62}}, {231, {315, 172}}, {241, {268, 276}}, {226, {165, 322}},
        {256, {65, 276}}, {261, {15, 172}}, {259, {65, 62}},   {245, {402, 172}}, {223, {490, 172}},
    };
    const QPointF ringCentre(200, 220), disc(600, 220);
    const qreal scale = std::min((r.width - 8.0) / 610, (r.height - 8.0) / 400);
    const QPointF origin((r.width - 610 * scale) / 2 - 10 * scale, (r.height - 400 * scale) / 2 - 20 * scale);
    auto at = [&](QPointF page) { return origin + page * scale; };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(at(disc), 20 * scale, 20 * scale);
    for (int i = 0; i < 10; ++i) {
        const QRectF card(at(places[i].topLeft), QSizeF(71, 96) * scale);
        drawCard(p, places[i].face, card);
        QPointF label;
        if (i < 8) {
            const QPointF towards = ringCentre - (places[i].topLeft + QPointF(35, 48));
            label = card.center() + towards / std::hypot(towards.x(), towards.y()) * 64 * scale;
        } else {
            label = card.center() + QPointF(0, 64 * scale);
        }
        centredText(p, QRectF(label.x() - 12, label.y() - 10, 24, 20), QString::number(i + 1), sansFont(14, true),
                    QColor(255, 230, 0));
    }
    return image;
}

QImage cardFromHat(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (r.colour != 0xff000000) {
        p.setBrush(QColor::fromRgba(r.colour));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(r.width / 2.0, r.height * 0.42), r.width * 0.45, r.width * 0.45);
    }
    const qreal cw = std::min(71.0, r.width * 0.55), ch = cw * 96 / 71;
    drawCard(p, r.param, QRectF((r.width - cw) / 2, r.height * 0.05, cw, ch), -8);
    drawTopHat(p, QRectF(r.width * 0.12, r.height * 0.5, r.width * 0.76, r.height * 0.48), true);
    return image;
}

QImage letterTile(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    QLinearGradient ground(0, 0, 0, r.height);
    ground.setColorAt(0, QColor(30, 60, 200));
    ground.setColorAt(1, QColor(210, 30, 40));
    p.fillRect(image.rect(), ground);
    p.setPen(QColor(255, 255, 255, 160));
    p.drawRect(image.rect().adjusted(2, 2, -3, -3));
    outlinedText(p, QRectF(0, 0, r.width, r.height), QString::fromUtf8(r.text), sansFont(60, true), Qt::white,
                 QColor(0, 0, 0, 120), 1);
    return image;
}

QImage blurredTile(const Recipe& r)
{
    return scatter(baseImage(r), r.number, 4, 2);
}

QImage ouiButton(const Recipe& r)
{
    const bool lit = r.param == 1;
    QImage image = canvas(r);
    QPainter p(&image);
    bevel(p, image.rect(), lit ? QColor(255, 225, 120) : QColor(225, 225, 215));
    p.setPen(Qt::black);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    centredText(p, QRectF(0, 0, r.width, r.height), QStringLiteral("OUI"), sansFont(14, true),
                lit ? QColor(180, 0, 0) : QColor(0, 0, 90));
    return image;
}

QImage band(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    glowBand(p, QRectF(0, 0, r.width, r.height), QColor::fromRgba(r.colour),
             r.width >= r.height ? Qt::Horizontal : Qt::Vertical, QColor::fromRgba(r.ground));
    return image;
}

QImage glowDisc(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    QRadialGradient glow(QPointF(r.width / 2.0, r.height / 2.0), r.width / 2.0);
    glow.setColorAt(0, QColor(255, 220, 0));
    glow.setColorAt(1, Qt::white);
    p.fillRect(image.rect(), glow);
    return image;
}

// Boards that tricks print their text on: a flat ground with a light frame.
QImage board(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    const QColor ground = QColor::fromRgba(r.ground);
    QLinearGradient shade(0, 0, r.width, r.height);
    shade.setColorAt(0, ground.lighter(115));
    shade.setColorAt(1, ground.darker(115));
    p.fillRect(image.rect(), shade);
    p.setPen(QPen(QColor::fromRgba(r.colour), 3));
    p.drawRect(QRectF(2.5, 2.5, r.width - 5, r.height - 5));
    if (r.param == 1) {
        // The invitation to press the recorded-instructions button.
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(230, 0, 0));
        p.setPen(QPen(Qt::white, 1));
        p.drawEllipse(QPointF(40, r.height - 30), 8, 8);
        p.setFont(serifFont(15, false, true));
        p.setPen(QColor(255, 240, 160));
        p.drawText(QRectF(56, r.height - 42, r.width - 60, 24), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Appuyez sur le Magnéto"));
    }
    return image;
}

QImage parchment(const Recipe& r)
{
    QImage image = canvas(r);
    QPainter p(&image);
    QRadialGradient paper(QPointF(r.width / 2.0, r.height / 2.0), r.height * 0.7);
    paper.setColorAt(0, QColor(250, 240, 205));
    paper.setColorAt(1, QColor(215, 185, 130));
    p.fillRect(image.rect(), paper);
    p.setPen(QPen(QColor(150, 110, 60), 2));
    p.drawRect(QRectF(4, 4, r.width - 8, r.height - 8));
    return image;
}

// The grey board with its four bands of totals, on which the magician clicks: each band
// made of five grey rectangles from light to dark at the columns that tell the count.
QImage bandsBoard(const Recipe& r)
{
    namespace board = bandsboard;
    QImage image = baseImage(r);
    QPainter p(&image);
    p.fillRect(QRect(20, 152, 210, 146), QColor(40, 40, 45));
    static const char* const labels[] = {"16 à 20", "21 à 25", "26 à 30", "31 à 35"};
    for (std::size_t band = 0; band < board::bands.size(); ++band) {
        const board::Band& b = board::bands[band];
        for (std::size_t c = 0; c + 1 < board::columns.size(); ++c) {
            const int shade = 215 - 30 * int(c);
            p.fillRect(QRect(board::columns[c] + 1, b.top + 1, board::columns[c + 1] - board::columns[c] - 1,
                             b.bottom - b.top - 1),
                       QColor(shade, shade, shade));
        }
        centredText(p, QRectF(board::left, b.top, board::right - board::left, b.bottom - b.top),
                    QString::fromUtf8(labels[band]), serifFont(11, true), QColor(20, 20, 60));
    }
    return image;
}

const Recipe recipes[] = {
    // The deck: faces 217..268 are filled in below; joker and back.
    {269, 71, 96, face},
    {279, 71, 96, face},
    // Blurred court cards, each from its own face.
    {270, 71, 96, blurredFace, "", 0, 0, 0, 258},
    {271, 71, 96, blurredFace, "", 0, 0, 0, 259},
    {272, 71, 96, blurredFace, "", 0, 0, 0, 260},
    {273, 71, 96, blurredFace, "", 0, 0, 0, 265},
    {274, 71, 96, blurredFace, "", 0, 0, 0, 267},
    {275, 71, 96, blurredFace, "", 0, 0, 0, 268},
    {276, 71, 96, blurredFace, "", 0, 0, 0, 262},
    {277, 71, 96, blurredFace, "", 0, 0, 0, 263},
    {278, 71, 96, blurredFace, "", 0, 0, 0, 264},
    // Plain coloured cartons.
    {425, 71, 96, carton, "", 0xfff5d800},
    {426, 71, 96, carton, "", 0xff1e9a3c},
    {427, 71, 96, carton, "", 0xfff08c00},
    {428, 71, 96, carton, "", 0xff1e50d2},
    {429, 71, 96, carton, "", 0xff8c32b4},
    {430, 71, 96, carton, "", 0xffd21e1e},
    {431, 71, 96, carton, "", 0xffff9ec8},
    // The seven of hearts drawn as pips alone, the same card with its eighth pip, the pip.
    {488, 144, 192, pipCard, "", 0, 0, 7},
    {489, 144, 192, pipCard, "", 0, 0, 8},
    {490, 28, 30, lonePip, "", 0xffc80000},
    {491, 28, 30, lonePip, "", 0xff000000},
    // Pictures made of cards.
    {282, 109, 193, cardFromHat, "", 0xff000000, 0xffffffff, 232},
    {329, 384, 107, cardRow, "253,254,255,256"},
    {330, 384, 173, packets, "", 0, 0xffffffff, 2},
    {331, 330, 150, packets, ""},
    {332, 330, 150, packets, "", 0, 0xffffffff, 3},
    {333, 330, 150, packets, "", 0xff000000, 0xffffffff, 4},
    {334, 330, 150, packets, "", 0xff010000, 0xffffffff, 4},
    {335, 330, 150, packets, "", 0xff020000, 0xffffffff, 4},
    {336, 330, 150, packets, "", 0xff030000, 0xffffffff, 4},
    {337, 330, 150, packets, "279,279,279,279"},
    {338, 330, 150, packets, "253,254,255,256", 0, 0xffffffff, 1},
    {350, 434, 138, wholeDeck},
    {373, 211, 215, cardFromHat, "", 0xffa0a0a0, 0xffffffff, 256},
    // The aces of the psychic-ace routine: spades on top, diamonds 7th, hearts turned face
    // up in the middle, clubs at the bottom.
    {375, 596, 140, deckSetUp,
     "256=dessus,279,279,279,279,279,254=7e,279,279,0,279,279,-255=retourné,279,279,0,279,279,253=dessous"},
    {405, 313, 105, cardRow, "256,243,279,230"},
    {406, 156, 102, cardRow, "261,254"},
    {414, 149, 166, zonedBack},
    {439, 433, 284, clockLayout, "", 0, 0xff000000},
    {441, 109, 126, tiltedCard, "", 0, 0xffffffff, 240},
    {442, 200, 130, packetSpread, "", 0, 0xffffffff, 7},
    {443, 200, 130, packetSpread, "", 0, 0xffffffff, 8},
    {444, 200, 130, packetSpread, "", 0, 0xffffffff, 9},
    {446, 306, 74, cardRow, "249,245,241,237,233,229,225,221,217,253", 0, 0xffffffff, 1},
    {454, 583, 52, cardRow, "219,220,234,237,243,245,247,248,251,257,254,260,262,264,263,265,267,268", 0, 0xffffffff, 1},
    {455, 225, 47, cardRow, "219,237,231,244,250,249,260", 0, 0xffffffff, 1},
    {471, 209, 160, cardFan, "263,237,254,268", 0, 0xffffffff, 40},
    {472, 247, 107, cardRow, "263,237,254,268"},
    {482, 324, 174, cardFan, "255,219,223,227,231,235,239,243,247,251", 0, 0xffffffff, 100},
    {483, 536, 132, cardRow, "255,219,223,227,231,235,239,243,247,251"},
    {495, 477, 104, cardRow, "255,237,232,258,246,222"},
    // What the prediction card of the mind-power routine turns into: the ace of spades, the
    // jack of hearts and the king of diamonds of the worked examples, the nine of hearts of
    // the forced variant, the joker when the value boxes add up to nothing.
    {499, 401, 104, cardRow, "256,259,266,247,269", 0, 0xff006400},
    // Letter tiles, sharp and blurred.
    {354, 71, 96, letterTile, "A"}, {355, 71, 96, blurredTile, "", 0, 0, 0, 354},
    {356, 71, 96, letterTile, "B"}, {357, 71, 96, blurredTile, "", 0, 0, 0, 356},
    {358, 71, 96, letterTile, "C"}, {359, 71, 96, blurredTile, "", 0, 0, 0, 358},
    {360, 71, 96, letterTile, "D"}, {361, 71, 96, blurredTile, "", 0, 0, 0, 360},
    {362, 71, 96, letterTile, "E"}, {363, 71, 96, blurredTile, "", 0, 0, 0, 362},
    {364, 71, 96, letterTile, "F"}, {365, 71, 96, blurredTile, "", 0, 0, 0, 364},
    {366, 71, 96, letterTile, "G"}, {367, 71, 96, blurredTile, "", 0, 0, 0, 366},
    {368, 71, 96, letterTile, "H"}, {369, 71, 96, blurredTile, "", 0, 0, 0, 368},
    {370, 71, 96, letterTile, "I"}, {371, 71, 96, blurredTile, "", 0, 0, 0, 370},
    // The OUI button.
    {510, 91, 21, ouiButton, "", 0, 0, 0},
    {511, 91, 21, ouiButton, "", 0, 0, 1},
    // Glowing bands (colour: the glow; ground: the ends).
    {344, 450, 60, band, "", 0xffdc1e1e, 0xff000000},
    {351, 60, 450, band, "", 0xffe6c800, 0xff000000},
    {374, 450, 60, band, "", 0xff1ec83c, 0xff000000},
    {404, 600, 70, band, "", 0xfff0dc28, 0xff000000},
    {407, 450, 60, band, "", 0xfff0dc28, 0xff000000},
    {408, 60, 450, band, "", 0xfff0dc28, 0xff000000},
    {418, 450, 100, band, "", 0xff8c8c8c, 0xff505050},
    {422, 550, 35, band, "", 0xffdc1e1e, 0xff000000},
    {496, 551, 43, band, "", 0xffe6e6e6, 0xff000000},
    {352, 160, 160, glowDisc},
    // Boards (colour: the frame; ground: the board).
    {296, 300, 400, board, "", 0xffd2d2d2, 0xff1e2332, 1},
    {372, 300, 400, parchment},
    {412, 195, 142, board, "", 0xffe6f0e6, 0xff6e8c78},
    {413, 195, 142, board, "", 0xffe6e6f5, 0xff6e7896},
    {415, 250, 400, board, "", 0xffc8c8c8, 0xff646464},
    {416, 250, 400, bandsBoard, "", 0, 0, 0, 415},
};

// The 52 faces follow one rule, so they are listed by it. The two of spades and the king of
// clubs are a pixel narrower and shorter: the card images that carry them keep that size
// while they are not stretched.
const std::vector<Recipe>& allRecipes()
{
    static const std::vector<Recipe> all = [] {
        std::vector<Recipe> list(std::begin(recipes), std::end(recipes));
        for (int n = 217; n <= 268; ++n) {
            const int width = n == 220 ? 70 : 71;
            const int height = n == 265 ? 95 : 96;
            list.push_back({n, width, height, face});
        }
        return list;
    }();
    return all;
}

} // namespace

std::span<const Recipe> cardRecipes()
{
    return allRecipes();
}

} // namespace art
