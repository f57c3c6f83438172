#pragma once
// Internal to the art layer: the recipes that draw each numbered bitmap and the drawing
// helpers the recipe tables share. Each recipe draws at the exact size of its bitmap.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <span>

namespace art {

struct Recipe;
using Make = QImage (*)(const Recipe&);

// One numbered bitmap: its size and how it is made. The meaning of text, colour, ground,
// param and base is the maker's own; base names the bitmap a variant is derived from.
struct Recipe {
    int number = 0;
    int width = 0;
    int height = 0;
    Make make = nullptr;
    const char* text = "";
    QRgb colour = 0xff000000;
    QRgb ground = 0xffffffff;
    int param = 0;
    int base = 0;
};

// The tables, one per theme.
std::span<const Recipe> frameRecipes();
std::span<const Recipe> cardRecipes();
std::span<const Recipe> pictureRecipes();
std::span<const Recipe> drawingRecipes();

// --- Shared helpers (common.cpp) ---

QImage canvas(const Recipe& r);                      // filled with r.ground
QImage canvas(int width, int height, QColor ground);
QFont sansFont(int pixelSize, bool bold = false, bool italic = false);
QFont serifFont(int pixelSize, bool bold = false, bool italic = false);
QFont monoFont(int pixelSize, bool bold = false);
void centredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor colour);
void outlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor fill,
                  QColor outline, qreal outlineWidth);
void bevel(QPainter& p, const QRect& box, QColor face, bool raised = true);
void glowBand(QPainter& p, const QRectF& box, QColor glow, Qt::Orientation orientation, QColor ends = Qt::black);

// Pictures that several bitmaps share.
enum class Prop { none, cardWithClock, calculator, calendar, cardWithPi, dice, wand };
void drawMagician(QPainter& p, const QRectF& box, Prop prop);
void drawTopHat(QPainter& p, const QRectF& box, bool upsideDown, QColor lining = QColor(190, 20, 30));
void drawRabbit(QPainter& p, const QRectF& box);
// ring: the outline of each point, none when transparent.
void drawDieFace(QPainter& p, const QRectF& box, int points, QColor body, QColor pip = Qt::white,
                 QColor ring = Qt::transparent);
void drawToken(QPainter& p, const QPointF& centre, qreal radius, QColor colour, const QString& label,
               QColor labelColour = Qt::black);
void drawSuitPip(QPainter& p, const QRectF& box, int suitIndex, QColor colour);

// The card deck: face numbers 217..269 and 279, drawn at any size.
void drawCard(QPainter& p, int faceNumber, const QRectF& box, qreal angle = 0);
QImage renderCard(int faceNumber, QSize size);
bool deckLoaded();
// How many cards have been drawn from the deck so far: tells which recipes need the deck.
int deckDrawings();

// Derivations shared by several themes.
QImage scatter(const QImage& source, int seed, int reach, int passes);
QImage baseImage(const Recipe& r);                  // the bitmap named by r.base

} // namespace art
