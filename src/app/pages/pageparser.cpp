#include "app/pages/pageparser.h"
#include <QHash>
#include <QStringTokenizer>
#include <set>
#include <tuple>

namespace app::pages {

namespace {

struct Token {
    QString text;
    bool quoted = false;   // part of the token stood between quotes
};

// Splits a line into blank-separated tokens; a quoted part may stand anywhere in a token
// (name="Courier New"). Returns false on an unterminated quote.
bool tokenize(QStringView text, std::vector<Token>& tokens, QString& error)
{
    tokens.clear();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        while (i < size && text[i].isSpace())
            ++i;
        if (i >= size)
            break;
        Token token;
        // Characters are copied a run at a time: every page file is read on the first page.
        while (i < size && !text[i].isSpace()) {
            if (text[i] == QLatin1Char('"')) {
                token.quoted = true;
                ++i;
                qsizetype run = i;
                bool closed = false;
                while (i < size) {
                    const QChar c = text[i];
                    if (c == QLatin1Char('\\') && i + 1 < size) {
                        token.text += text.sliced(run, i - run);
                        token.text += text[i + 1];
                        i += 2;
                        run = i;
                    } else if (c == QLatin1Char('"')) {
                        token.text += text.sliced(run, i - run);
                        ++i;
                        closed = true;
                        break;
                    } else {
                        ++i;
                    }
                }
                if (!closed) {
                    error = QStringLiteral("unterminated quote");
                    return false;
                }
            } else {
                const qsizetype run = i;
                while (i < size && !text[i].isSpace() && text[i] != QLatin1Char('"'))
                    ++i;
                token.text += text.sliced(run, i - run);
            }
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

bool toInt(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

std::optional<QColor> toColour(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return std::nullopt;
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        if (!toInt(parts[i], rgb[i]) || rgb[i] < 0 || rgb[i] > 255)
            return std::nullopt;
    return QColor(rgb[0], rgb[1], rgb[2]);
}

std::optional<bool> toSwitch(const QString& text)
{
    if (text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("off"))
        return false;
    return std::nullopt;
}

bool onlyBlanks(const QString& text)
{
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

class Parser {
public:
    Parser(const QString& source) : source_(source) { result_.source = source; }

    ParseOutcome run(const QString& text)
    {
        lineNumber_ = 0;
        for (QStringView line : QStringTokenizer(text, QLatin1Char('\n'))) {
            ++lineNumber_;
            const QStringView trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
                continue;
            QString error;
            if (!tokenize(trimmed, tokens_, error)) {
                fail(error);
                continue;
            }
            directive();
        }
        finish();
        ParseOutcome outcome;
        outcome.errors = errors_;
        if (errors_.isEmpty())
            outcome.pages = result_;
        return outcome;
    }

private:
    void fail(const QString& message)
    {
        errors_ << QStringLiteral("%1:%2: %3").arg(source_).arg(lineNumber_).arg(message);
    }

    // The directive's arguments, the first token excluded.
    int argumentCount() const { return int(tokens_.size()) - 1; }
    const Token& argument(int i) const { return tokens_[size_t(i) + 1]; }

    bool integers(int from, int count, int* values)
    {
        for (int i = 0; i < count; ++i)
            if (from + i >= argumentCount() || argument(from + i).quoted
                || !toInt(argument(from + i).text, values[i])) {
                fail(QStringLiteral("'%1' expects a whole number as argument %2")
                         .arg(tokens_[0].text).arg(from + i + 1));
                return false;
            }
        return true;
    }

    bool quotedOnly(QString& value)
    {
        if (argumentCount() != 1 || !argument(0).quoted) {
            fail(QStringLiteral("'%1' expects one quoted text").arg(tokens_[0].text));
            return false;
        }
        value = argument(0).text;
        return true;
    }

    // An optional colour argument at position i; false (and an error) when malformed.
    bool optionalColour(int i, std::optional<QColor>& colour)
    {
        if (i >= argumentCount())
            return true;
        colour = toColour(argument(i).text);
        if (!colour) {
            fail(QStringLiteral("'%1' is not a colour r,g,b").arg(argument(i).text));
            return false;
        }
        return true;
    }

    void directive()
    {
        const QString name = tokens_[0].text;
        if (name == QLatin1String("trick")) {
            int number = 0;
            if (argumentCount() == 1 && integers(0, 1, &number))
                result_.trick = number;
            else if (argumentCount() != 1)
                fail(QStringLiteral("'trick' expects the trick's number"));
            return;
        }
        if (name == QLatin1String("title")) {
            quotedOnly(result_.title);
            return;
        }
        if (name == QLatin1String("effect-pages") || name == QLatin1String("secret-pages")) {
            int count = 0;
            if (argumentCount() != 1 || !integers(0, 1, &count) || count < 0 || count > 20) {
                fail(QStringLiteral("'%1' expects a page count").arg(name));
                return;
            }
            (name.startsWith(QLatin1String("effect")) ? result_.effectPages : result_.secretPages) = count;
            return;
        }
        if (name == QLatin1String("page")) {
            startPage();
            return;
        }
        if (!page_) {
            fail(QStringLiteral("'%1' outside a page").arg(name));
            return;
        }
        if (name == QLatin1String("caption") || name == QLatin1String("style")
            || name == QLatin1String("heading")) {
            if (!page_->items.empty()) {
                fail(QStringLiteral("'%1' must come before the page's items").arg(name));
                return;
            }
            QString value;
            if (!quotedOnly(value))
                return;
            (name == QLatin1String("caption") ? page_->caption
             : name == QLatin1String("style") ? page_->style : page_->heading) = value;
            return;
        }
        item(name);
    }

    void startPage()
    {
        page_ = nullptr;   // items after a malformed page line belong to no page
        Page page;
        page.sourceLine = lineNumber_;
        const QString kind = argumentCount() >= 1 ? argument(0).text : QString();
        if (kind == QLatin1String("bibliography") && argumentCount() == 1) {
            page.kind = PageKind::Bibliography;
            page.number = 1;
        } else if ((kind == QLatin1String("effect") || kind == QLatin1String("secret"))
                   && argumentCount() == 2) {
            page.kind = kind == QLatin1String("effect") ? PageKind::Effect : PageKind::Secret;
            if (!integers(1, 1, &page.number))
                return;
            if (page.number < 1) {
                fail(QStringLiteral("page numbers start at 1"));
                return;
            }
        } else {
            fail(QStringLiteral("'page' expects 'effect k', 'secret k' or 'bibliography'"));
            return;
        }
        if (!seen_.insert({int(page.kind), page.number}).second)
            fail(QStringLiteral("the page is given twice"));
        result_.pages.push_back(page);
        page_ = &result_.pages.back();
    }

    void item(const QString& name)
    {
        if (name == QLatin1String("line")) {
            QString text;
            if (quotedOnly(text))
                add(TextLine{text, text.isEmpty() || (text.size() <= 3 && onlyBlanks(text))});
        } else if (name == QLatin1String("blank")) {
            if (argumentCount() == 0) {
                add(TextLine{QString(), true});
                return;
            }
            QString text;
            if (!quotedOnly(text))
                return;
            if (text.size() > 3 || !onlyBlanks(text))
                fail(QStringLiteral("a blank line holds nothing or one to three blanks"));
            else
                add(TextLine{text, true});
        } else if (name == QLatin1String("column")) {
            int column = 0;
            if (argumentCount() == 1 && integers(0, 1, &column) && column >= 1)
                add(ColumnChange{column});
            else
                fail(QStringLiteral("'column' expects a column from 1"));
        } else if (name == QLatin1String("font")) {
            font();
        } else if (name == QLatin1String("text")) {
            int xy[2];
            if (argumentCount() != 3 || !argument(2).quoted) {
                fail(QStringLiteral("'text' expects x, y and a quoted text"));
                return;
            }
            if (integers(0, 2, xy))
                add(PositionedText{xy[0], xy[1], argument(2).text});
        } else if (name == QLatin1String("picture")) {
            picture();
        } else if (name == QLatin1String("card")) {
            card();
        } else if (name == QLatin1String("drawwidth") || name == QLatin1String("drawstyle")
                   || name == QLatin1String("fillstyle")) {
            int value = 0;
            if (argumentCount() != 1 || !integers(0, 1, &value)) {
                if (argumentCount() != 1)
                    fail(QStringLiteral("'%1' expects one number").arg(name));
                return;
            }
            const auto which = name == QLatin1String("drawwidth") ? DrawSetting::Which::Width
                             : name == QLatin1String("drawstyle") ? DrawSetting::Which::Style
                                                                  : DrawSetting::Which::FillStyle;
            add(DrawSetting{which, value, QColor()});
        } else if (name == QLatin1String("fillcolour")) {
            std::optional<QColor> colour;
            if (argumentCount() != 1) {
                fail(QStringLiteral("'fillcolour' expects one colour r,g,b"));
                return;
            }
            if (optionalColour(0, colour))
                add(DrawSetting{DrawSetting::Which::FillColour, 0, *colour});
        } else if (name == QLatin1String("drawline")) {
            int c[4];
            DrawLine line;
            if (argumentCount() < 4 || argumentCount() > 5) {
                fail(QStringLiteral("'drawline' expects x1 y1 x2 y2 [colour]"));
                return;
            }
            if (integers(0, 4, c) && optionalColour(4, line.colour)) {
                line.x1 = c[0], line.y1 = c[1], line.x2 = c[2], line.y2 = c[3];
                add(line);
            }
        } else if (name == QLatin1String("box")) {
            int c[4];
            DrawBox box;
            int count = argumentCount();
            if (count >= 1 && argument(count - 1).text == QLatin1String("filled")) {
                box.filled = true;
                --count;
            }
            if (count < 4 || count > 5) {
                fail(QStringLiteral("'box' expects x1 y1 x2 y2 [colour] [filled]"));
                return;
            }
            if (integers(0, 4, c) && (count == 4 || optionalColour(4, box.colour))) {
                box.x1 = c[0], box.y1 = c[1], box.x2 = c[2], box.y2 = c[3];
                add(box);
            }
        } else if (name == QLatin1String("circle")) {
            int c[3];
            DrawCircle circle;
            int count = argumentCount();
            if (count >= 1 && argument(count - 1).text.startsWith(QLatin1String("aspect="))) {
                bool ok = false;
                circle.aspect = argument(count - 1).text.mid(7).toDouble(&ok);
                if (!ok || circle.aspect <= 0 || circle.aspect > 10) {
                    fail(QStringLiteral("'%1' is not an aspect").arg(argument(count - 1).text));
                    return;
                }
                --count;
            }
            if (count < 3 || count > 4) {
                fail(QStringLiteral("'circle' expects cx cy radius [colour] [aspect=a]"));
                return;
            }
            if (integers(0, 3, c) && (count == 3 || optionalColour(3, circle.colour))) {
                circle.cx = c[0], circle.cy = c[1], circle.radius = c[2];
                add(circle);
            }
        } else if (name == QLatin1String("figure")) {
            if (argumentCount() != 1 || argument(0).text.isEmpty())
                fail(QStringLiteral("'figure' expects the figure's name"));
            else
                add(Figure{argument(0).text});
        } else {
            fail(QStringLiteral("unknown directive '%1'").arg(name));
        }
    }

    void font()
    {
        FontChange change;
        if (argumentCount() == 0) {
            fail(QStringLiteral("'font' expects at least one of name=, size=, colour=, underline=, italic="));
            return;
        }
        for (int i = 0; i < argumentCount(); ++i) {
            const QString& text = argument(i).text;
            const int equals = text.indexOf(QLatin1Char('='));
            const QString key = text.left(equals);
            const QString value = text.mid(equals + 1);
            bool ok = equals > 0;
            if (ok && key == QLatin1String("name")) {
                change.name = value;
                ok = !value.isEmpty();
            } else if (ok && key == QLatin1String("size")) {
                const double size = value.toDouble(&ok);
                ok = ok && size > 0 && size <= 400;
                change.size = size;
            } else if (ok && key == QLatin1String("colour")) {
                change.colour = toColour(value);
                ok = change.colour.has_value();
            } else if (ok && (key == QLatin1String("underline") || key == QLatin1String("italic"))) {
                const auto on = toSwitch(value);
                ok = on.has_value();
                (key == QLatin1String("underline") ? change.underline : change.italic) = on;
            } else {
                ok = false;
            }
            if (!ok) {
                fail(QStringLiteral("bad font attribute '%1'").arg(text));
                return;
            }
        }
        add(change);
    }

    void picture()
    {
        int c[3];
        if (argumentCount() != 3 && argumentCount() != 6) {
            fail(QStringLiteral("'picture' expects bitmap dx dy [size w h]"));
            return;
        }
        if (!integers(0, 3, c))
            return;
        Picture picture{c[0], c[1], c[2], std::nullopt};
        if (argumentCount() == 6) {
            int wh[2];
            if (argument(3).text != QLatin1String("size")) {
                fail(QStringLiteral("'picture' expects 'size w h' after the offset"));
                return;
            }
            if (!integers(4, 2, wh))
                return;
            picture.size = QSize(wh[0], wh[1]);
        }
        add(picture);
    }

    void card()
    {
        if (argumentCount() < 3) {
            fail(QStringLiteral("'card' expects a card image name, x and y"));
            return;
        }
        CardPlacement card;
        card.card = argument(0).text;
        int xy[2];
        if (!integers(1, 2, xy))
            return;
        card.x = xy[0];
        card.y = xy[1];
        for (int i = 3; i < argumentCount(); ++i) {
            const QString& word = argument(i).text;
            if (word == QLatin1String("back")) {
                card.face = CardPlacement::Face::Back;
            } else if (word == QLatin1String("bitmap")) {
                card.face = CardPlacement::Face::Bitmap;
                if (!integers(i + 1, 1, &card.bitmap))
                    return;
                ++i;
            } else if (word == QLatin1String("natural") || word == QLatin1String("stretch")) {
                const auto fit = word == QLatin1String("natural") ? CardPlacement::Fit::Natural
                                                                  : CardPlacement::Fit::Stretched;
                if (card.fit != CardPlacement::Fit::AsReset && card.fit != fit) {
                    fail(QStringLiteral("'natural' and 'stretch' exclude each other"));
                    return;
                }
                card.fit = fit;
            } else if (word == QLatin1String("front")) {
                card.front = true;
            } else {
                fail(QStringLiteral("unknown card option '%1'").arg(word));
                return;
            }
        }
        add(card);
    }

    template <typename T>
    void add(T item) { page_->items.push_back(std::move(item)); }

    void finish()
    {
        lineNumber_ = 0;
        if (result_.trick <= 0)
            fail(QStringLiteral("the file names no trick ('trick N')"));
        if (result_.title.isEmpty())
            fail(QStringLiteral("the file gives no title"));
        for (const Page& page : result_.pages) {
            const int n = page.kind == PageKind::Effect ? result_.effectPages
                        : page.kind == PageKind::Secret ? result_.secretPages : 1;
            if (page.number > n) {
                lineNumber_ = page.sourceLine;
                fail(QStringLiteral("page %1 of a trick that has %2 of that kind").arg(page.number).arg(n));
            }
        }
    }

    QString source_;
    TrickPages result_;
    Page* page_ = nullptr;
    std::set<std::pair<int, int>> seen_;
    std::vector<Token> tokens_;
    QStringList errors_;
    int lineNumber_ = 0;
};

} // namespace

ParseOutcome parsePages(const QString& text, const QString& sourceName)
{
    return Parser(sourceName).run(text);
}

} // namespace app::pages
