#include "support/printlog.h"
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QRegion>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <tuple>

namespace testsupport {

void PrintTo(const Printed& p, std::ostream* out)
{
    *out << "(" << p.x << ", " << p.y << ") \"" << p.text.toStdString() << "\" " << p.font.toStdString() << ' '
         << p.size << ' ' << p.colour.name().toStdString();
}

namespace {

Printed printedFrom(const platform::Surface::PrintedText& t)
{
    return {t.at.x(), t.at.y(), t.text, t.fontName, t.fontSize, t.colour};
}

// The font a surface prints in with these settings.
QFont drawingFontOf(const QString& font, double size, bool bold, bool italic = false, bool underline = false)
{
    platform::Surface scratch;
    scratch.setFontName(font);
    scratch.setFontSize(size);
    scratch.setFontBold(bold);
    scratch.setFontItalic(italic);
    scratch.setFontUnderline(underline);
    return scratch.drawingFont();
}

void sortByPlace(std::vector<Printed>& texts)
{
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Printed& a, const Printed& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
}

} // namespace

bool readable(const platform::Surface& surface, const platform::Surface::PrintedText& t)
{
    if (t.text.trimmed().isEmpty())
        return false;
    return t.colour.rgb() != surface.backColor().rgb() || !surface.picture().isNull();
}

std::optional<Printed> lastPrinted(const platform::Surface& surface)
{
    if (surface.printed().empty())
        return std::nullopt;
    return printedFrom(surface.printed().back());
}

::testing::AssertionResult showsText(const platform::Surface& surface, const Printed& expected)
{
    const QImage shot = surface.snapshot();
    for (const platform::Surface::PrintedText& t : surface.printed())
        if (printedFrom(t) == expected) {
            for (int y = std::max(0, t.box.top()); y <= std::min(t.box.bottom(), shot.height() - 1); ++y)
                for (int x = std::max(0, t.box.left()); x <= std::min(t.box.right(), shot.width() - 1); ++x)
                    if ((shot.pixel(x, y) | 0xff000000u) == (expected.colour.rgb() | 0xff000000u))
                        return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << ::testing::PrintToString(expected) << " is printed but hidden";
        }
    auto result = ::testing::AssertionFailure() << ::testing::PrintToString(expected) << " is not printed; near it:";
    for (const platform::Surface::PrintedText& t : surface.printed())
        if (std::abs(t.at.y() - expected.y) < 40)
            result << "\n    " << ::testing::PrintToString(printedFrom(t));
    return result;
}

QRect printedBox(const platform::Surface& surface, const Printed& expected)
{
    for (const platform::Surface::PrintedText& t : surface.printed())
        if (printedFrom(t) == expected)
            return t.box;
    return {};
}

QRect inkBox(const QFont& font, QPoint at, const QString& text)
{
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' '))
        ++lead;
    const QString ink = text.mid(lead).trimmed();
    if (ink.isEmpty())
        return {};
    const QFontMetrics metrics(font);
    return metrics.tightBoundingRect(ink).translated(at.x() + metrics.horizontalAdvance(text.left(lead)),
                                                     at.y() + metrics.ascent());
}

QRect inkBox(const platform::Surface::PrintedText& printed)
{
    return inkBox(drawingFontOf(printed.fontName, printed.fontSize, printed.bold, printed.italic, printed.underline),
                  printed.at, printed.text);
}

std::vector<Printed> printedIn(const platform::Surface& surface, int top, int bottom)
{
    std::vector<Printed> texts;
    for (const platform::Surface::PrintedText& t : surface.printed())
        if (readable(surface, t) && t.at.y() >= top && t.at.y() < bottom)
            texts.push_back(printedFrom(t));
    sortByPlace(texts);
    return texts;
}

::testing::AssertionResult showsOnly(const platform::Surface& surface, int top, int bottom,
                                     std::vector<Printed> expected, const QImage& under)
{
    std::erase_if(expected, [&](const Printed& p) { return p.text.trimmed().isEmpty() || p.y < top || p.y >= bottom; });
    sortByPlace(expected);
    const std::vector<Printed> shown = printedIn(surface, top, bottom);
    if (shown != expected) {
        auto result = ::testing::AssertionFailure() << "the texts printed in rows " << top << " to " << bottom
                                                    << " differ.\n  printed:";
        for (const Printed& p : shown)
            result << "\n    " << ::testing::PrintToString(p);
        result << "\n  expected:";
        for (const Printed& p : expected)
            result << "\n    " << ::testing::PrintToString(p);
        return result;
    }
    // Everything else in those rows is the surface bare. A glyph may lean a pixel or two
    // out of its advance (italics, overhangs), so each line's box is taken that wide.
    QRegion lines;
    for (const platform::Surface::PrintedText& t : surface.printed())
        if (readable(surface, t))
            lines += t.box.adjusted(-2, 0, 2, 0);
    const QImage shot = surface.snapshot();
    QImage bare = under;
    if (bare.isNull()) {
        bare = QImage(shot.size(), QImage::Format_RGB32);
        bare.fill(surface.backColor());
        if (!surface.picture().isNull()) {
            QPainter p(&bare);
            p.drawImage(0, 0, surface.picture());
        }
    }
    if (bare.size() != shot.size())
        return ::testing::AssertionFailure() << "the surface is not the size of the picture under its texts";
    for (int y = std::max(0, top); y < std::min(bottom, shot.height()); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixel(x, y) | 0xff000000u) != (bare.pixel(x, y) | 0xff000000u) && !lines.contains(QPoint(x, y)))
                return ::testing::AssertionFailure()
                       << "something besides the texts is drawn at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

std::vector<Printed> textAt(int x, int y, const QString& text, const QString& font, double size, bool bold,
                            const QColor& colour)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    std::vector<Printed> texts;
    const int lineHeight = QFontMetrics(drawingFontOf(font, size, bold)).height();
    for (const QString& line : text.split(lineBreak)) {
        if (!line.isEmpty())
            texts.push_back({x, y, line, font, size, colour});
        x = 0;
        y += lineHeight;
    }
    return texts;
}

std::vector<Printed> linesAt(int x, int y, const QString& font, double size, bool bold, const QColor& colour,
                             const std::vector<LineOfText>& lines)
{
    const QFontMetrics metrics(drawingFontOf(font, size, bold));
    const int lineHeight = metrics.height();
    std::vector<Printed> texts;
    for (const LineOfText& line : lines) {
        if (line.column > 0) {
            const int columnX = (line.column - 1) * metrics.averageCharWidth();
            if (x > columnX)
                y += lineHeight;
            x = columnX;
        }
        if (!line.text.isEmpty())
            texts.push_back({x, y, line.text, font, size, line.colour.isValid() ? line.colour : colour});
        x = 0;
        y += lineHeight;
    }
    return texts;
}

} // namespace testsupport
