#include "platform/rtf.h"
#include "platform/services.h"
#include "platform/fontnames.h"
#include <QColor>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {
namespace {

// Code page 1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar fromCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(cp1252High[byte - 0x80]);
    return QChar(byte);
}

} // namespace

std::optional<char> toCp1252(QChar character)
{
    const char16_t u = character.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (std::size_t i = 0; i < cp1252High.size(); ++i)
        // The five bytes the code page leaves unassigned read back as themselves; they
        // stand for no character.
        if (cp1252High[i] == u && u > 0xFF)
            return char(0x80 + i);
    return std::nullopt;
}

namespace {

QString decodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.append(fromCp1252(static_cast<unsigned char>(c)));
    return text;
}

// Groups whose contents are never shown: tables, metadata, pictures, field codes,
// headers and footers.
const std::unordered_set<std::string> skippedDestinations = {
    "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf",
    "footer", "footerl", "footerr", "footerf", "fldinst", "listtable", "listoverridetable",
    "revtbl", "rsidtbl", "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
    "datastore", "object", "objdata", "footnote", "annotation", "private", "filetbl",
    "nonshppict", "generator", "pgdsctbl", "shpinst"};

const std::unordered_map<std::string, char16_t> characterWords = {
    {"tab", u'\t'}, {"cell", u'\t'}, {"line", 0x2028}, {"emdash", 0x2014}, {"endash", 0x2013},
    {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005}, {"bullet", 0x2022},
    {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}};

const std::unordered_set<std::string> paragraphWords = {"par", "sect", "page", "row"};

const std::unordered_map<char, char16_t> characterSymbols = {
    {'~', 0x00A0}, {'_', 0x2011}, {'{', u'{'}, {'}', u'}'}, {'\\', u'\\'}};

enum class Destination { Text, Skipped, ColourTable, FontTable };

// Paragraph distances are in twips; the box counts pixels at 96 dots per inch.
constexpr double twipsPerPixel = 15.0;
// Farther than any page is wide or tall: a larger distance is a broken file.
constexpr int largestDistance = 20000;

struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    int colour = 0;
    int font = -1;   // an entry of the font table; -1 for the document's default
    int unicodeSkip = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0, spaceBefore = 0, spaceAfter = 0;   // twips

    bool operator==(const GroupState&) const = default;
};

// An entry of the font table: its name, and whether its glyphs share one width (a table
// set in it keeps its columns).
struct FontEntry {
    QString name;
    bool fixedPitch = false;
};
// Font names are short; a longer one is a broken file.
constexpr qsizetype longestFontName = 128;

class RtfReader {
public:
    RtfReader(const QByteArray& input, QTextDocument& document)
        : in_(input), cursor_(&document)
    {
        document.clear();
        cursor_ = QTextCursor(&document);
    }

    void read()
    {
        // One edit for the whole document: a document shown in a box is laid out once at
        // the end, not again at every run of characters inserted into its paragraph.
        cursor_.beginEditBlock();
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                flush();
                stack_.push_back(state_);
                skipPending_ = 0;
                break;
            case '}':
                flush();
                if (!stack_.empty()) {
                    state_ = stack_.back();
                    stack_.pop_back();
                }
                skipPending_ = 0;
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
                break;
            default:
                character(fromCp1252(static_cast<unsigned char>(c)));
            }
        }
        flush();
        applyParagraph();
        cursor_.endEditBlock();
    }

private:
    void controlSequence()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++pos_;
        if (c == '\'') {
            if (pos_ + 2 <= in_.size()) {
                bool ok = false;
                const int byte = in_.mid(pos_, 2).toInt(&ok, 16);
                pos_ += 2;
                if (ok)
                    character(fromCp1252(static_cast<unsigned char>(byte)));
            } else {
                pos_ = in_.size();
            }
        } else if (c == '*') {
            // Optional destinations are only ever extensions we do not show.
            state_.destination = Destination::Skipped;
        } else if (c == '\r' || c == '\n') {
            paragraph();
        } else if (auto symbol = characterSymbols.find(c); symbol != characterSymbols.end()) {
            character(QChar(symbol->second));
        }
        // "\-" (optional hyphen) and unknown symbols show nothing.
    }

    void controlWord()
    {
        std::string word;
        while (pos_ < in_.size() && isLetter(in_[pos_]) && word.size() < 32)
            word.push_back(in_[pos_++]);
        bool hasParameter = false;
        bool negative = false;
        long long parameter = 0;
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            if (digits++ < 10)
                parameter = parameter * 10 + (in_[pos_] - '0');
            hasParameter = true;
            ++pos_;
        }
        if (negative)
            parameter = -parameter;
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        apply(word, hasParameter, static_cast<int>(qBound(-2147483647LL, parameter, 2147483647LL)));
    }

    void apply(const std::string& word, bool hasParameter, int parameter)
    {
        const bool on = !hasParameter || parameter != 0;
        if (word == "bin") {
            // Raw bytes follow; they could hold anything, braces included.
            pos_ = std::min<qsizetype>(in_.size(), pos_ + std::max(0, parameter));
        } else if (skippedDestinations.count(word)) {
            state_.destination = Destination::Skipped;
        } else if (word == "fonttbl") {
            state_.destination = Destination::FontTable;
            fonts_.clear();
            formatKnown_ = false;
            resetFontEntry();
        } else if (state_.destination == Destination::FontTable) {
            if (word == "f")
                entryFont_ = parameter;
            else if (word == "fmodern")
                entryFixedPitch_ = true;
        } else if (word == "colortbl") {
            state_.destination = Destination::ColourTable;
            colours_.clear();
            formatKnown_ = false;
            resetColourEntry();
        } else if (state_.destination == Destination::ColourTable) {
            if (word == "red")
                entryRed_ = parameter, entryHasValue_ = true;
            else if (word == "green")
                entryGreen_ = parameter, entryHasValue_ = true;
            else if (word == "blue")
                entryBlue_ = parameter, entryHasValue_ = true;
        } else if (word == "u") {
            character(QChar(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter)));
            skipPending_ = state_.unicodeSkip;
        } else if (word == "uc") {
            state_.unicodeSkip = std::max(0, parameter);
        } else if (paragraphWords.count(word)) {
            paragraph();
        } else if (auto special = characterWords.find(word); special != characterWords.end()) {
            character(QChar(special->second));
        } else if (word == "b") {
            state_.bold = on;
        } else if (word == "i") {
            state_.italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash") {
            state_.underline = on;
        } else if (word == "ulnone") {
            state_.underline = false;
        } else if (word == "fs") {
            state_.halfPoints = hasParameter && parameter > 0 ? parameter : 24;
        } else if (word == "cf") {
            state_.colour = parameter;
        } else if (word == "f") {
            state_.font = parameter;
        } else if (word == "deff") {
            defaultFont_ = parameter;
            formatKnown_ = false;
        } else if (word == "plain") {
            state_.bold = state_.italic = state_.underline = false;
            state_.halfPoints = 24;
            state_.colour = 0;
            state_.font = -1;
        } else if (word == "pard") {
            state_.alignment = Qt::AlignLeft;
            state_.leftIndent = state_.spaceBefore = state_.spaceAfter = 0;
        } else if (word == "li") {
            state_.leftIndent = qBound(0, parameter, largestDistance);
        } else if (word == "sb") {
            state_.spaceBefore = qBound(0, parameter, largestDistance);
        } else if (word == "sa") {
            state_.spaceAfter = qBound(0, parameter, largestDistance);
        } else if (word == "qc") {
            state_.alignment = Qt::AlignHCenter;
        } else if (word == "qr") {
            state_.alignment = Qt::AlignRight;
        } else if (word == "qj") {
            state_.alignment = Qt::AlignJustify;
        } else if (word == "ql") {
            state_.alignment = Qt::AlignLeft;
        }
        // Every other control word changes nothing we show.
    }

    void character(QChar ch)
    {
        if (skipPending_ > 0) {
            --skipPending_;
            return;
        }
        if (state_.destination == Destination::FontTable) {
            if (ch == QLatin1Char(';')) {
                fonts_[entryFont_] = {entryName_.trimmed(), entryFixedPitch_};
                formatKnown_ = false;
                resetFontEntry();
            } else if (entryName_.size() < longestFontName) {
                entryName_.append(ch);
            }
            return;
        }
        if (state_.destination == Destination::ColourTable) {
            if (ch == QLatin1Char(';')) {
                colours_.push_back(entryHasValue_ ? QColor(qBound(0, entryRed_, 255), qBound(0, entryGreen_, 255),
                                                           qBound(0, entryBlue_, 255))
                                                  : QColor());
                formatKnown_ = false;
                resetColourEntry();
            }
            return;
        }
        if (state_.destination != Destination::Text)
            return;
        const QTextCharFormat& format = currentFormat();
        if (!pending_.isEmpty() && format != pendingFormat_)
            flush();
        pendingFormat_ = format;
        pending_.append(ch);
    }

    void paragraph()
    {
        skipPending_ = 0;
        if (state_.destination != Destination::Text)
            return;
        flush();
        applyParagraph();
        cursor_.insertBlock(QTextBlockFormat(), currentFormat());
    }

    // The paragraph's properties, as they stand at its end.
    void applyParagraph()
    {
        QTextBlockFormat block = cursor_.blockFormat();
        block.setAlignment(state_.alignment);
        block.setLeftMargin(state_.leftIndent / twipsPerPixel);
        block.setTopMargin(state_.spaceBefore / twipsPerPixel);
        block.setBottomMargin(state_.spaceAfter / twipsPerPixel);
        cursor_.setBlockFormat(block);
    }

    void flush()
    {
        if (pending_.isEmpty())
            return;
        cursor_.insertText(pending_, pendingFormat_);
        pending_.clear();
    }

    // Building a character format costs far more than reading a character, and comparing two
    // built apart compares every property: the format is built again only when the state or
    // the tables it is made from change, and runs in one state share it.
    const QTextCharFormat& currentFormat()
    {
        if (!formatKnown_ || state_ != formatState_) {
            format_ = buildFormat();
            formatState_ = state_;
            formatKnown_ = true;
        }
        return format_;
    }

    QTextCharFormat buildFormat() const
    {
        QTextCharFormat format;
        format.setFontWeight(state_.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state_.italic);
        format.setFontUnderline(state_.underline);
        format.setFontPointSize(state_.halfPoints / 2.0);
        if (state_.colour > 0 && state_.colour < static_cast<int>(colours_.size()) && colours_[state_.colour].isValid())
            format.setForeground(colours_[state_.colour]);
        if (auto font = fonts_.find(state_.font >= 0 ? state_.font : defaultFont_); font != fonts_.end()) {
            // The names of the platform the documents were written for, as the pages map them.
            format.setFontFamilies({screenFamily(font->second.name)});
            format.setFontFixedPitch(font->second.fixedPitch);
            if (font->second.fixedPitch)
                format.setFontStyleHint(QFont::TypeWriter);
        }
        return format;
    }

    void resetFontEntry()
    {
        entryFont_ = 0;
        entryName_.clear();
        entryFixedPitch_ = false;
    }

    void resetColourEntry()
    {
        entryRed_ = entryGreen_ = entryBlue_ = 0;
        entryHasValue_ = false;
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    QTextCursor cursor_;
    GroupState state_;
    std::vector<GroupState> stack_;
    std::vector<QColor> colours_;
    std::map<int, FontEntry> fonts_;
    int defaultFont_ = 0;
    int entryFont_ = 0;
    QString entryName_;
    bool entryFixedPitch_ = false;
    int entryRed_ = 0, entryGreen_ = 0, entryBlue_ = 0;
    bool entryHasValue_ = false;
    int skipPending_ = 0;
    QString pending_;
    QTextCharFormat pendingFormat_;
    QTextCharFormat format_;
    GroupState formatState_;   // the state format_ was built from
    bool formatKnown_ = false;   // false once the font or colour tables or the default font change
};

bool looksLikeRtf(const QByteArray& bytes)
{
    return bytes.startsWith("{\\rtf");
}

} // namespace

void readRtf(const QByteArray& rtf, QTextDocument& document)
{
    RtfReader(rtf, document).read();
}

std::optional<QString> decodePlainText(const QByteArray& bytes)
{
    if (auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        QString text = decoder.decode(bytes);
        if (!text.isEmpty() && text.front() == QChar::ByteOrderMark)
            text.remove(0, 1);
        return text;
    }
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeCp1252(bytes);
}

bool fillDocument(const QByteArray& bytes, QTextDocument& document)
{
    if (looksLikeRtf(bytes)) {
        readRtf(bytes, document);
        return true;
    }
    const std::optional<QString> text = decodePlainText(bytes);
    if (!text)
        return false;
    document.setPlainText(*text);
    return true;
}

bool loadProgramDocument(const QString& relativePath, QTextDocument& document)
{
    const std::optional<QByteArray> bytes = readProgramFile(relativePath);
    return bytes && fillDocument(*bytes, document);
}

std::optional<QString> readProgramDocumentText(const QString& relativePath)
{
    const std::optional<QByteArray> bytes = readProgramFile(relativePath);
    if (!bytes)
        return std::nullopt;
    if (!looksLikeRtf(*bytes))
        return decodePlainText(*bytes);
    QTextDocument document;
    readRtf(*bytes, document);
    return document.toPlainText();
}

} // namespace platform
