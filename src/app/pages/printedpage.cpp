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
    // Two blanks between words: the page lines something up.
    static const QRegularExpression re(QStringLiteral("\\S {2,}\\S"));
    return re;
}

// A word of a table's line (words one blank apart make one) and the column it starts at,
// in a fixed-pitch font.
struct TableWord {
    qreal x = 0;       // where the page shows it, in page pixels, in a proportional font
    int column = 0;    // in a fixed-pitch font, the column the page gives it
    QString text;
};
struct TableRow {
    std::vector<TableWord> words;   // none on a blank row
    bool byEye = false;             // aligned in a proportional font
    qreal blank = 0, figure = 0;    // widths in that font, in page pixels
};

// The words of a line of a table (words one blank apart make one) and where they stand.
TableRow tableRow(const QString& text, int column, const PageFont& pageFont)
{
    const QFont font = pageFont.font();
    const QFontMetricsF measure(font);
    const qreal start = (std::max(1, column) - 1) * QFontMetrics(font).averageCharWidth();
    static const QRegularExpression words(QStringLiteral("\\S+(?: \\S+)*"));
    TableRow row;
    row.byEye = !pageFont.fixedPitch();
    row.blank = measure.horizontalAdvance(QLatin1Char(' '));
    row.figure = measure.horizontalAdvance(QLatin1Char('0'));
    for (auto match = words.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch word = match.next();
        row.words.push_back({start + measure.horizontalAdvance(text.left(word.capturedStart())),
                             column - 1 + int(word.capturedStart()), word.captured()});
    }
    return row;
}

// The rows as text in a fixed-pitch font, the indent they all share taken off: the page's
// margin is the sheet's. A row in a fixed-pitch font keeps its columns. A row aligned by
// eye in a proportional font takes the column of each word's place on the page, a column
// being as wide as a blank there (a figure is two blanks wide: centred figures stay
// centred), or a figure when that makes rows too long for the sheet. Its table is a column
// off here and there: columns less than a figure apart are one column, the rightmost.
QStringList tableLines(std::vector<TableRow> rows, bool narrow = false)
{
    std::set<int> starts;
    for (TableRow& row : rows)
        if (row.byEye)
            for (TableWord& word : row.words) {
                const qreal unit = narrow ? row.figure : row.blank;
                word.column = unit > 0 ? qRound(word.x / unit) : 0;
                starts.insert(word.column);
            }
    const int near = narrow ? 1 : 2;
    std::map<int, int> snapped;
    for (auto at = starts.rbegin(); at != starts.rend(); ++at) {
        snapped[*at] = *at;
        for (int d = 1; d <= near; ++d)
            if (snapped.count(*at + d)) {
                snapped[*at] = snapped[*at + d];
                break;
            }
    }
    int common = std::numeric_limits<int>::max();
    for (TableRow& row : rows)
        for (TableWord& word : row.words) {
            if (row.byEye)
                word.column = snapped[word.column];
            common = std::min(common, word.column);
        }
    QStringList lines;
    qsizetype longest = 0;
    for (const TableRow& row : rows) {
        QString line;
        for (const TableWord& word : row.words) {
            // Words never run into each other.
            const int at = std::max<int>(word.column - common, line.isEmpty() ? 0 : int(line.size()) + 1);
            line += QString(at - line.size(), QLatin1Char(' ')) + word.text;
        }
        longest = std::max(longest, line.size());
        lines << line;
    }
    // A line of Courier New 10 across an A4 sheet between its margins.
    constexpr qsizetype sheetColumns = 78;
    return longest > sheetColumns && !narrow ? tableLines(std::move(rows), true) : lines;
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

// A line without a lower-case letter: a heading in capitals, a row of figures, a number.
bool isHeading(const QString& line)
{
    int signs = 0;
    for (const QChar c : line) {
        if (c.isLower())
            return false;
        signs += c.isLetterOrNumber();
    }
    return signs >= 2 || (signs == 1 && line.front().isDigit());
}

// A line that goes on with the sentence of the line before it: that line ends on a comma
// or a lower-case word.
bool carriesOnFrom(const QString& previous)
{
    return !previous.isEmpty() && (previous.back().isLower() || previous.endsWith(QLatin1Char(',')));
}

// "- un lundi", "2. S'il menace", "a) la carte".
bool isListItem(const QString& line)
{
    static const QRegularExpression listItem(QStringLiteral("^(?:[-–—•*·]|\\d{1,2}[.)]|[a-zA-Z]\\))\\s"));
    return listItem.match(line).hasMatch();
}

// A line's first two words with their numbers as "#", without the punctuation after them
// or a plural's "s": "Nombre 2, méthode A" and "Nombre 1 :" start alike, and so do
// "3 cartes dont" and "1 carte dont".
QString lead(const QString& line)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    static const QRegularExpression ending(QStringLiteral("s?[,;:.]*$"));
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, 2);
    for (QString& word : words)
        word.replace(number, QStringLiteral("#")).remove(ending);
    return words.join(QLatin1Char(' '));
}

// Where a paragraph of hand-broken prose goes on and where the page sets a line apart.
// Lines are trimmed; paragraph is the paragraph so far, previous its last line; widest is
// the page's widest prose line, in page pixels; listed, the leads (lead()) that start more
// than one item of the page.
bool breaksBetween(const QString& paragraph, const QString& previous, qreal previousWidth, const QString& next,
                   qreal widest, const std::set<QString>& listed)
{
    // "Dimanche : retirez 3.", "E = 1 téléphone,", "5 + 5 + 3 + 5 = 18": a name or number,
    // then what it gives.
    static const QRegularExpression entry(QStringLiteral("^[\\p{Lu}\\d]\\S*(?: \\S+)? [:=+] "));
    // French sets a blank before the closing guillemet: "carte ? »".
    static const QRegularExpression endsSentence(QStringLiteral("[.!?…](?: ?[»)\"])?$"));
    static const QRegularExpression endsPunctuated(QStringLiteral("[.;:!?…»)]$"));
    // "trouver = trèfle,": a name and the one thing it gives, on a line of its own.
    static const QRegularExpression oneEquation(QStringLiteral("^\\S+(?: \\S+)? = [^=]*$"));
    if (isListItem(next))
        return true;
    if (oneEquation.match(next).hasMatch()
        && (previous.endsWith(QLatin1Char(':')) || oneEquation.match(previous).hasMatch()))
        return true;
    // A line that starts in lower case carries on the sentence before it, a colon's too.
    if (next.front().isLower())
        return false;
    // A question or an exclamation at the end of a line ends it: the questions of a crib
    // one under the other, a line of verse.
    if (previous.endsWith(QLatin1Char('?')) || previous.endsWith(QLatin1Char('!')))
        return true;
    // A line that starts a sentence and closes on a parenthesis without a full stop stands
    // alone, as a crib's answer does.
    const auto closesOnParenthesis = [](const QString& line) {
        return line.front().isUpper() && line.endsWith(QLatin1Char(')'));
    };
    if (closesOnParenthesis(previous) || (closesOnParenthesis(next) && endsSentence.match(previous).hasMatch()))
        return true;
    // Verse: after a comma, the next line starts with a capitalised word.
    static const QRegularExpression capitalisedWord(QStringLiteral("^\\p{Lu}\\p{Ll}"));
    if (previous.endsWith(QLatin1Char(',')) && previous.front().isUpper() && capitalisedWord.match(next).hasMatch()
        && !entry.match(next).hasMatch() && !entry.match(previous).hasMatch())
        return true;
    if (previous.endsWith(QLatin1Char(':')) || isListItem(paragraph))
        return true;
    // An entry stands alone, unless its sentence runs on ("Exemple : il commence et marque",
    // "Troisième compte : 1 sur N1, retour,"), as a list that runs on with a comma does
    // ("C = les cœurs, P = les piques," then "T = les trèfles…").
    const bool previousIsEntry = entry.match(previous).hasMatch();
    const bool runsOn = carriesOnFrom(previous);
    if (!runsOn && (previousIsEntry || (entry.match(next).hasMatch() && endsPunctuated.match(previous).hasMatch())))
        return true;
    // Screen texts quoted one under the other.
    if (previous.endsWith(QStringLiteral("»")) && next.startsWith(QStringLiteral("«")))
        return true;
    // Lines that start alike list alike ("Déplacez-vous 1 fois…", "Déplacez-vous 4 fois…"),
    // and so do paragraphs that start alike but for a number ("Liste 2 : …" on two lines,
    // then "Liste 3 : …"; "16 cartes dont…", then "13 cartes dont…"; "Nombre 2, méthode A :"
    // then "Nombre 2, méthode B :"), even after the sentence that brings them in ("Dans un
    // jeu de 52 cartes il y a" then "2 cartes dont…").
    const QString word = firstWord(next);
    if (word.size() > 1 && word.front().isUpper() && word == firstWord(previous))
        return true;
    // A line the one before runs on into with a comma goes on with it ("3 sur N4, retour,"
    // then "4 sur N2, …").
    if (!previous.endsWith(QLatin1Char(',')) && listed.count(lead(next)))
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
        readLists();
        font_ = PageFont();
        int column = column_;
        for (item_ = 0; item_ < page_.items.size(); ++item_) {
            const PageItem& item = page_.items[item_];
            if (const auto* line = std::get_if<TextLine>(&item)) {
                textLine(line->text, column);
            } else if (const auto* change = std::get_if<ColumnChange>(&item)) {
                endTable();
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
                block.item = item_;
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
        // A page sets out what it writes in a fixed-pitch font line by line, where each
        // line stands: calculations, codes, rows of figures.
        return alignedWithBlanks().match(text).hasMatch() || font_.fixedPitch();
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

    // What the page lists one item to a line. The leads with a word and a number that start
    // several lines the line before does not carry on into ("Nombre 1 : …", "Nombre 2,
    // méthode A : …"): each line they start starts a paragraph. The steps: a run of two lines
    // or more, each with a figure and ending on a semicolon, that the line before does not
    // carry on into ("Guidez le spectateur pas à pas :" then "doublez le numéro de la
    // carte : 7 × 2 = 14 ;", "retranchez 1 : 14 - 1 = 13 ;"…), with the line that closes
    // the run on a full stop ("et donnez le résultat : 7221."): each stays a line, as on the
    // screen, where a calculation never breaks. List items and the lines moved under them
    // are set apart already.
    void readLists()
    {
        static const QRegularExpression figure(QStringLiteral("\\d"));
        static const QRegularExpression endsSentence(QStringLiteral("[.!?…]$"));
        // A word and a number: a row of figures lists nothing.
        static const QRegularExpression wordAndNumber(QStringLiteral("\\p{L}.*#|#.*\\p{L}"));
        std::map<QString, int> leads;
        std::vector<std::size_t> run;   // the items of the steps so far
        QString before;                 // the line before them
        QString previous;               // the line before this one
        const auto isSteps = [&] { return run.size() >= 2 && !carriesOnFrom(before); };
        const auto keepSteps = [&] {
            for (const std::size_t step : run)
                steps_[step] = step == run.back();
        };
        for (std::size_t i = 0; i < page_.items.size(); ++i) {
            const auto* line = std::get_if<TextLine>(&page_.items[i]);
            if (!line)
                continue;
            const QString trimmed = line->text.trimmed();
            if (const QString start = lead(trimmed); wordAndNumber.match(start).hasMatch() && !carriesOnFrom(previous))
                ++leads[start];
            previous = trimmed;
            if (trimmed.endsWith(QLatin1Char(';')) && trimmed.contains(figure) && !isListItem(trimmed)
                && leadingBlanks(line->text) < 2) {
                run.push_back(i);
                continue;
            }
            if (isSteps()) {
                if (endsSentence.match(trimmed).hasMatch())
                    run.push_back(i);
                keepSteps();
            }
            run.clear();
            before = trimmed;
        }
        if (isSteps())
            keepSteps();
        for (const auto& [start, count] : leads)
            if (count > 1)
                listed_.insert(start);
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
        // A line moved right under a table's rows belongs to the table, and so does the
        // line a row's list runs on into ("Cartons  : A = 8, …, F = 4," then "G = 6, …").
        if (isTable(text) || (!table_.empty() && (leadingBlanks(text) >= 2 || tableRunsOn_))) {
            endParagraph();
            if (table_.empty()) {
                tableItem_ = item_;
                tableLine_ = textBlock(PrintedBlock::Kind::Prose, text);
            }
            for (; blanksInTable_ > 0; --blanksInTable_)
                table_.push_back(TableRow());
            table_.push_back(tableRow(text, column, font_));
            tableRunsOn_ = trimmed.endsWith(QLatin1Char(','));
            return;
        }
        endTable();
        if (const auto step = steps_.find(item_); step != steps_.end()) {
            endParagraph();
            // The last ends its list as a paragraph does.
            if (step->second)
                blocks_.push_back(textBlock(PrintedBlock::Kind::Prose, trimmed));
            else
                addLine(trimmed, 0);
            return;
        }
        // A word cut at the line's end with a hyphen ("vous-" then "même", "COLOMBE-" then
        // "ELEPHANT-DISQUETTE.") goes on at the start of the next.
        static const QRegularExpression cutWord(QStringLiteral("\\p{L}-$"));
        const bool cut = !paragraph_.isEmpty() && cutWord.match(paragraph_).hasMatch() && trimmed.front().isLetter();
        // A list item's second line, moved under its text, carries it on.
        const bool carriesOn = (!paragraph_.isEmpty() && trimmed.front().isLower()) || cut;
        const int indent = leadingBlanks(text) >= 2 ? leadingBlanks(text) : 0;
        if (indent && !carriesOn) {
            // Lines moved right together, as beside a picture, are prose: a line moved as
            // far as the line just before it carries it on.
            if (paragraph_.isEmpty() && !blocks_.empty() && movedRightItem_ + 1 == item_ && indent == movedRight_
                && (trimmed.front().isLower() || carriesOnFrom(blocks_.back().lines.front()))) {
                paragraph_ = lastLine_ = blocks_.back().lines.front();
                paragraphItem_ = blocks_.back().item;
                lastWidth_ = width(lastLine_);
                paragraphIndent_ = indent;
                blocks_.pop_back();
            } else if (paragraph_.isEmpty() || indent != paragraphIndent_) {
                // A line the page moves right on its own: a title, a result.
                endParagraph();
                addLine(trimmed, qRound(width(text.left(indent))));
                movedRight_ = indent;
                movedRightItem_ = item_;
                return;
            }
        } else if (!paragraph_.isEmpty() && paragraphIndent_ && !carriesOn) {
            endParagraph();
        }
        // A line of capitals that goes on with a sentence ("… sous chaque accusation :
        // MEURTRE," then "CAMBRIOLAGE, ATTAQUE DE BANQUE, KIDNAPPING.") or runs on with a
        // comma ("4C, 5C, 7C, 9C," then "AK, 2K, 8K, DK et RT.") is no heading.
        if (isHeading(trimmed) && !trimmed.endsWith(QLatin1Char(',')) && !cut
            && (paragraph_.isEmpty() || !carriesOnFrom(lastLine_))) {
            endParagraph();
            addLine(trimmed, 0);
            return;
        }
        const qreal lineWidth = width(trimmed);
        if (!paragraph_.isEmpty() && !cut && breaksBetween(paragraph_, lastLine_, lastWidth_, trimmed, widest_, listed_))
            endParagraph();
        if (paragraph_.isEmpty())
            paragraphItem_ = item_;
        paragraph_ += (paragraph_.isEmpty() || cut ? QString() : QStringLiteral(" ")) + trimmed;
        lastLine_ = trimmed;
        lastWidth_ = lineWidth;
    }

    void addLine(const QString& text, int indent)
    {
        blocks_.push_back(textBlock(PrintedBlock::Kind::Line, text));
        blocks_.back().indent = indent;
    }

    PrintedBlock textBlock(PrintedBlock::Kind kind, const QString& text) const
    {
        PrintedBlock block;
        block.kind = kind;
        block.lines = QStringList{text};
        block.fixedPitch = font_.fixedPitch();
        block.italic = font_.italic;
        block.underline = font_.underline;
        block.item = item_;
        return block;
    }

    void endParagraph()
    {
        if (paragraph_.isEmpty())
            return;
        blocks_.push_back(textBlock(PrintedBlock::Kind::Prose, paragraph_));
        blocks_.back().item = paragraphItem_;
        paragraph_.clear();
        paragraphIndent_ = 0;
    }

    void endTable()
    {
        if (table_.empty())
            return;
        // A line alone in a fixed-pitch font, not lined up with anything, reads as prose.
        if (table_.size() == 1 && !alignedWithBlanks().match(tableLine_.lines.front()).hasMatch()) {
            tableLine_.lines.front() = tableLine_.lines.front().trimmed();
            blocks_.push_back(tableLine_);
        } else {
            PrintedBlock block;
            block.kind = PrintedBlock::Kind::Table;
            block.lines = tableLines(table_);
            block.item = tableItem_;
            blocks_.push_back(block);
        }
        table_.clear();
        blanksInTable_ = 0;
        tableRunsOn_ = false;
    }

    const Page& page_;
    const int column_;
    PageFont font_;
    qreal widest_ = 0;
    std::vector<PrintedBlock> blocks_;
    std::size_t item_ = 0;            // the item being read
    std::size_t paragraphItem_ = 0;   // where the paragraph being read starts
    int paragraphIndent_ = 0;         // the blanks its lines are moved right by
    int movedRight_ = 0;              // the blanks the last line set apart is moved right by
    std::size_t movedRightItem_ = 0;  // and its item
    std::size_t tableItem_ = 0;       // where the table being read starts
    PrintedBlock tableLine_;          // its first line, as prose
    bool tableRunsOn_ = false;        // its last row ends on a comma
    std::vector<TableRow> table_;   // the rows of the table being read
    std::map<std::size_t, bool> steps_;   // the items of the steps the page lists, one a line,
                                          // and whether each ends its list
    std::set<QString> listed_;        // the leads that start several lines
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
