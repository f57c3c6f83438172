#include "app/pages/printedpage.h"
#include "platform/surface.h"
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace app::pages {

namespace {

// The page's font as the window leaves it before a page: bold from the design, Times New
// Roman 16 after the heading. A page's font directives change it from there.
struct PageFont {
    QString name = QStringLiteral("Times New Roman");
    double points = 16;
    bool italic = false;
    bool underline = false;

    void apply(const FontChange& change)
    {
        name = change.name.value_or(name);
        points = change.size.value_or(points);
        italic = change.italic.value_or(italic);
        underline = change.underline.value_or(underline);
    }
    QFont font() const { return platform::screenFont(name, points, true); }
    bool fixedPitch() const { return QFontInfo(font()).fixedPitch(); }
};

const QRegularExpression& alignedWithBlanks()
{
    // Two blanks between words, or two before the first: the page lines something up.
    static const QRegularExpression re(QStringLiteral("\\S {2,}\\S"));
    return re;
}

// A word of a table's line (words one blank apart make one) and the column it starts at,
// in a fixed-pitch font.
struct TableWord {
    int column = 0;
    QString text;
};
struct TableRow {
    std::vector<TableWord> words;   // none on a blank row
    bool byEye = false;             // aligned in a proportional font
};

// Where a line of a table starts each of its words: a line in a fixed-pitch font as it is;
// a line in a proportional font at the column of its place on the page, a column being a
// figure's width (tables are mostly figures, and in a fixed-pitch font a figure is a
// column).
TableRow tableRow(const QString& text, int column, const PageFont& pageFont)
{
    const QFont font = pageFont.font();
    const QFontMetricsF measure(font);
    const bool fixedPitch = pageFont.fixedPitch();
    const qreal columnWidth = measure.horizontalAdvance(QLatin1Char('0'));
    const qreal start = (std::max(1, column) - 1) * QFontMetrics(font).averageCharWidth();
    static const QRegularExpression words(QStringLiteral("\\S+(?: \\S+)*"));
    TableRow row;
    row.byEye = !fixedPitch;
    for (auto match = words.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch word = match.next();
        const qreal x = start + measure.horizontalAdvance(text.left(word.capturedStart()));
        const int at = fixedPitch ? column - 1 + int(word.capturedStart())
                                  : columnWidth > 0 ? qRound(x / columnWidth) : 0;
        row.words.push_back({at, word.captured()});
    }
    return row;
}

// A table aligned by eye in a proportional font is a column off here and there: columns
// one apart are one column, the rightmost.
void snapColumns(std::vector<TableRow>& rows)
{
    std::set<int> starts;
    for (const TableRow& row : rows)
        if (row.byEye)
            for (const TableWord& word : row.words)
                starts.insert(word.column);
    std::map<int, int> snapped;
    for (auto at = starts.rbegin(); at != starts.rend(); ++at)
        snapped[*at] = snapped.count(*at + 1) ? snapped[*at + 1] : *at;
    for (TableRow& row : rows)
        if (row.byEye)
            for (TableWord& word : row.words)
                word.column = snapped[word.column];
}

// The rows as text, the indent they all share taken off: the page's margin is the sheet's.
QStringList tableLines(std::vector<TableRow> rows)
{
    snapColumns(rows);
    int common = std::numeric_limits<int>::max();
    for (const TableRow& row : rows)
        if (!row.words.empty())
            common = std::min(common, row.words.front().column);
    QStringList lines;
    for (const TableRow& row : rows) {
        QString line;
        for (const TableWord& word : row.words) {
            // Words never run into each other.
            const int at = std::max<int>(word.column - common, line.isEmpty() ? 0 : int(line.size()) + 1);
            line += QString(at - line.size(), QLatin1Char(' ')) + word.text;
        }
        lines << line;
    }
    return lines;
}

int leadingBlanks(const QString& text)
{
    int n = 0;
    while (n < text.size() && text[n] == QLatin1Char(' '))
        ++n;
    return n;
}

QString firstWord(const QString& line)
{
    return line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

// A line without a lower-case letter: a heading in capitals, a row of figures.
bool isHeading(const QString& line)
{
    int signs = 0;
    for (const QChar c : line) {
        if (c.isLower())
            return false;
        signs += c.isLetterOrNumber();
    }
    return signs >= 2;
}

// Where a paragraph of hand-broken prose goes on and where the page sets a line apart.
// Lines are trimmed; paragraph is the paragraph so far, previous its last line; widest is
// the page's widest prose line, in page pixels.
bool breaksBetween(const QString& paragraph, const QString& previous, qreal previousWidth, const QString& next,
                   qreal widest)
{
    static const QRegularExpression listItem(QStringLiteral("^(?:[-–—•*·]|\\d{1,2}[.)]|[a-zA-Z]\\))\\s"));
    // "Dimanche : retirez 3.", "E = 1 téléphone,", "5 + 5 + 3 + 5 = 18": a name or number,
    // then what it gives.
    static const QRegularExpression entry(QStringLiteral("^[\\p{Lu}\\d]\\S*(?: \\S+)? [:=+] "));
    static const QRegularExpression endsSentence(QStringLiteral("[.!?…][»)\"]?$"));
    static const QRegularExpression endsPunctuated(QStringLiteral("[.;:!?…»)]$"));
    if (listItem.match(next).hasMatch() || isHeading(previous) || isHeading(next))
        return true;
    // A line that starts in lower case carries on the sentence before it, a colon's too.
    if (next.front().isLower())
        return false;
    if (previous.endsWith(QLatin1Char(':')) || listItem.match(paragraph).hasMatch())
        return true;
    const bool previousIsEntry = entry.match(previous).hasMatch();
    if (previousIsEntry || (entry.match(next).hasMatch() && endsPunctuated.match(previous).hasMatch()))
        return true;
    // Screen texts quoted one under the other.
    if (previous.endsWith(QStringLiteral("»")) && next.startsWith(QStringLiteral("«")))
        return true;
    // Lines that start alike list alike ("Déplacez-vous 1 fois…", "Déplacez-vous 4 fois…").
    const QString word = firstWord(previous);
    if (word.size() > 1 && word.front().isUpper() && word == firstWord(next))
        return true;
    // A sentence that ends well short of the page's width ends its paragraph.
    return endsSentence.match(previous).hasMatch() && previousWidth < 0.75 * widest;
}

class PrintedPage {
public:
    PrintedPage(const Page& page, int column) : page_(page), column_(column) {}

    std::vector<PrintedBlock> blocks()
    {
        widest_ = widestProse();
        font_ = PageFont();
        int column = column_;
        for (const PageItem& item : page_.items) {
            if (const auto* line = std::get_if<TextLine>(&item)) {
                textLine(line->text, column);
            } else if (const auto* change = std::get_if<ColumnChange>(&item)) {
                endParagraph();
                column = change->column;
            } else if (const auto* change = std::get_if<FontChange>(&item)) {
                endParagraph();
                font_.apply(*change);
            } else if (const auto* text = std::get_if<PositionedText>(&item)) {
                endTable();
                endParagraph();
                if (!text->text.trimmed().isEmpty())
                    addLine(text->text.trimmed(), 0);
            } else if (const auto* picture = std::get_if<Picture>(&item)) {
                endTable();
                endParagraph();
                PrintedBlock block;
                block.kind = PrintedBlock::Kind::Picture;
                block.picture = *picture;
                blocks_.push_back(block);
            }
        }
        endTable();
        endParagraph();
        return std::move(blocks_);
    }

private:
    bool isTable(const QString& text) const
    {
        return font_.fixedPitch() || alignedWithBlanks().match(text).hasMatch();
    }

    qreal width(const QString& text) const { return QFontMetricsF(font_.font()).horizontalAdvance(text); }

    qreal widestProse()
    {
        qreal widest = 0;
        font_ = PageFont();
        for (const PageItem& item : page_.items) {
            if (const auto* change = std::get_if<FontChange>(&item))
                font_.apply(*change);
            else if (const auto* line = std::get_if<TextLine>(&item);
                     line && !isTable(line->text) && leadingBlanks(line->text) < 2)
                widest = std::max(widest, width(line->text.trimmed()));
        }
        return widest;
    }

    void textLine(const QString& text, int column)
    {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty()) {
            // Rows of a table may stand a blank line apart, as the calendar's weeks do.
            endParagraph();
            if (!table_.empty())
                ++blanksInTable_;
            return;
        }
        // A line moved right under a table's rows belongs to the table.
        if (isTable(text) || (!table_.empty() && leadingBlanks(text) >= 2)) {
            endParagraph();
            for (; blanksInTable_ > 0; --blanksInTable_)
                table_.push_back(TableRow());
            table_.push_back(tableRow(text, column, font_));
            return;
        }
        endTable();
        // A list item's second line, moved under its text, carries it on.
        const bool carriesOn = !paragraph_.isEmpty() && trimmed.front().isLower();
        if (leadingBlanks(text) >= 2 && !carriesOn) {
            // A line the page moves right on its own: a title, a result.
            endParagraph();
            addLine(trimmed, qRound(width(text.left(leadingBlanks(text)))));
            return;
        }
        if (isHeading(trimmed)) {
            endParagraph();
            addLine(trimmed, 0);
            return;
        }
        const qreal lineWidth = width(trimmed);
        if (!paragraph_.isEmpty() && breaksBetween(paragraph_, lastLine_, lastWidth_, trimmed, widest_))
            endParagraph();
        paragraph_ += (paragraph_.isEmpty() ? QString() : QStringLiteral(" ")) + trimmed;
        lastLine_ = trimmed;
        lastWidth_ = lineWidth;
    }

    void addLine(const QString& text, int indent)
    {
        blocks_.push_back(PrintedBlock{PrintedBlock::Kind::Line, {text}, indent, font_.italic, font_.underline, {}});
    }

    void endParagraph()
    {
        if (paragraph_.isEmpty())
            return;
        blocks_.push_back(
            PrintedBlock{PrintedBlock::Kind::Prose, {paragraph_}, 0, font_.italic, font_.underline, {}});
        paragraph_.clear();
    }

    void endTable()
    {
        if (table_.empty())
            return;
        blocks_.push_back(PrintedBlock{PrintedBlock::Kind::Table, tableLines(table_), 0, false, false, {}});
        table_.clear();
        blanksInTable_ = 0;
    }

    const Page& page_;
    const int column_;
    PageFont font_;
    qreal widest_ = 0;
    std::vector<PrintedBlock> blocks_;
    std::vector<TableRow> table_;   // the rows of the table being read
    int blanksInTable_ = 0;
    QString paragraph_;
    QString lastLine_;
    qreal lastWidth_ = 0;
};

} // namespace

std::vector<PrintedBlock> printedBlocks(const Page& page, int column)
{
    return PrintedPage(page, column).blocks();
}

} // namespace app::pages
