/*
 * Feeds short byte strings to the RTF and plain text readers and examines the QTextDocument or
 * string that results. Tables of cases cover the visible text and the decoding of bytes, while
 * separate tests look up a word in the document and check its character or paragraph format. The
 * last test measures cost instead of content: it listens to the document's change signal during a
 * read and adds up how many characters would be laid out again.
 */
#include "platform/rtf.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include "support/doubles.h"
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using platform::decodePlainText;
using platform::fillDocument;
using platform::readRtf;

namespace {

// A new document for each call keeps cases apart. toPlainText gives a newline for a paragraph end
// and for a line break alike, so this cannot tell \par from \line; the block count in a later test
// does.
QString textOf(const QByteArray& rtf)
{
    QTextDocument document;
    readRtf(rtf, document);
    return document.toPlainText();
}

// The format of the characters of the first occurrence of text.
QTextCharFormat formatOf(const QTextDocument& document, const QString& text)
{
    // After a match the cursor stands at its end, and charFormat describes the character just
    // before it. The result is therefore the format of the last character found. Words looked up
    // this way should occur once, or an earlier occurrence is examined.
    const QTextCursor found = document.find(text, 0, QTextDocument::FindCaseSensitively);
    // A fatal assertion cannot be used in a function that returns a value, so a missing word is
    // reported here and the caller goes on with a default format.
    EXPECT_FALSE(found.isNull()) << "text not in document: " << text.toStdString();
    return found.charFormat();
}

struct TextCase {
    const char* name;
    QByteArray rtf;
    QString expected;
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ReadsTheVisibleText)
{
    // Compared as UTF-8 strings so that a failure prints readable text.
    EXPECT_EQ(textOf(GetParam().rtf).toStdString(), GetParam().expected.toStdString());
}

const TextCase textCases[] = {
    {"paragraphs", R"({\rtf1\ansi Bonjour\par le monde})", u"Bonjour\nle monde"_s},
    {"line_breaks_and_tabs", R"({\rtf1 a\line b\tab c})", u"a\nb\tc"_s},
    {"line_ends_in_source_are_not_text", "{\\rtf1 ab\r\ncd\nef}", u"abcdef"_s},
    {"space_after_control_word_is_eaten", R"({\rtf1\b gras\b0  normal})", u"gras normal"_s},
    {"hex_accents_in_cp1252", R"({\rtf1\ansi\ansicpg1252 Caf\'e9, \'e0 No\'ebl \'80 \'93x\'94})",
     u"Café, à Noël € “x”"_s},
    {"unicode_with_one_fallback", R"({\rtf1 \u233?t\u233?})", u"été"_s},
    {"unicode_fallback_as_hex_byte", R"({\rtf1 \u233\'e9t\u233\'e9})", u"été"_s},
    {"unicode_with_two_fallbacks", R"({\rtf1\uc2 \u8364??x})", u"€x"_s},
    {"unicode_without_fallback", R"({\rtf1\uc0 \u233 x})", u"éx"_s},
    {"unicode_skip_count_is_per_group", R"({\rtf1{\uc2 \u233??}\u233?})", u"éé"_s},
    {"negative_unicode_surrogates", R"({\rtf1 \u-10179?\u-8704?})", QString::fromUtf8("\xF0\x9F\x98\x80")},
    {"escaped_symbols", R"({\rtf1 \{a\} \\ b\~c})", u"{a} \\ b c"_s},
    {"named_punctuation", R"({\rtf1 \ldblquote x\rdblquote  \emdash  l\rquote as\bullet })", u"“x” — l’as•"_s},
    {"skipped_destinations",
     R"({\rtf1\ansi{\fonttbl{\f0\froman Times New Roman;}{\f1 Arial;}}{\colortbl;\red255\green0\blue0;})"
     R"({\stylesheet{\s0 Normal;}}{\info{\title Titre}{\author Moi}}{\*\generator Writer;})"
     R"({\*\unknowndest secret}{\pict\pngblip 89504e47}Texte})",
     u"Texte"_s},
    {"picture_in_its_own_paragraph",
     "{\\rtf1\\ansi\\pard Avant\\par\n\\pard\\qc {\\pict\\pngblip\\picw2\\pich2\\picwgoal30\\pichgoal30\n"
     "89504e470d0a1a0a\n0000000d}\\par\n\\pard Apr\\u232\\'e8s\\par\n}",
     u"Avant\n\nAprès\n"_s},
    {"binary_data_may_hold_braces", "{\\rtf1 {\\pict\\bin4 }{}}}x}", u"x"_s},
    {"unknown_control_words_ignored", R"({\rtf1\foo12\bar-3 \zzz un\qqq  deux})", u"un deux"_s},
    {"nested_groups", R"({\rtf1 a{\b b{\i c}d}e})", u"abcde"_s},
    {"field_shows_its_result", R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt lien}}})", u"lien"_s},
    {"truncated_in_text", R"({\rtf1\ansi {\b Texte en gr)", u"Texte en gr"_s},
    {"truncated_in_hex_escape", "{\\rtf1 abc\\'e", u"abc"_s},
    {"truncated_in_control_word", "{\\rtf1 abc\\pa", u"abc"_s},
    {"truncated_after_backslash", "{\\rtf1 abc\\", u"abc"_s},
    {"too_many_closing_braces", "{\\rtf1 a}}}b", u"ab"_s},
    {"empty_input", "", u""_s},
};

INSTANTIATE_TEST_SUITE_P(Documents, RtfText, ::testing::ValuesIn(textCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RtfFormats, BoldItalicUnderlineSizeAndColourFollowTheGroups)
{
    QTextDocument document;
    // Sizes are in half points, so \fs20 is 10 points and \fs40 is 20. Formats set inside braces
    // end with the group; those set outside, such as the last \b, hold until they are switched off
    // or \plain resets them.
    readRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
            R"(\fs20 petit {\b\fs40 grand gras} {\cf1 rouge} {\cf2\i bleu italique})"
            R"( {\ul souligne}\ul\ulnone  sans{\i\i0  droit} \b fin\plain  simple})",
            document);
    EXPECT_EQ(document.toPlainText(), u"petit grand gras rouge bleu italique souligne sans droit fin simple"_s);

    const QTextCharFormat small = formatOf(document, "petit");
    EXPECT_DOUBLE_EQ(small.fontPointSize(), 10.0);
    EXPECT_EQ(small.fontWeight(), QFont::Normal);
    // No colour property at all, as opposed to black, leaves the choice of text colour to whatever
    // displays the document.
    EXPECT_FALSE(small.hasProperty(QTextFormat::ForegroundBrush));

    const QTextCharFormat big = formatOf(document, "grand gras");
    EXPECT_EQ(big.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(big.fontPointSize(), 20.0);

    EXPECT_EQ(formatOf(document, "rouge").foreground().color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(formatOf(document, "rouge").fontPointSize(), 10.0);   // the group ended
    const QTextCharFormat blue = formatOf(document, "bleu italique");
    EXPECT_EQ(blue.foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(blue.fontItalic());
    EXPECT_TRUE(formatOf(document, "souligne").fontUnderline());
    EXPECT_FALSE(formatOf(document, "sans").fontUnderline());
    EXPECT_FALSE(formatOf(document, "droit").fontItalic());
    EXPECT_EQ(formatOf(document, "fin").fontWeight(), QFont::Bold);
    const QTextCharFormat plain = formatOf(document, "simple");
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    // \plain does not return to the \fs20 set at the start but to the default size of 12 points.
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 12.0);
}

TEST(RtfFormats, ColourZeroAndMissingEntriesKeepTheDefaultColour)
{
    QTextDocument document;
    // The lone semicolon at the head of the table is entry 0, the automatic colour, so green is
    // entry 1. Index 9 lies past the end and must be treated like entry 0.
    readRtf(R"({\rtf1{\colortbl;\red0\green128\blue0;}{\cf0 auto} {\cf1 vert} {\cf9 hors})", document);
    EXPECT_FALSE(formatOf(document, "auto").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(formatOf(document, "vert").foreground().color(), QColor(0, 128, 0));
    EXPECT_FALSE(formatOf(document, "hors").hasProperty(QTextFormat::ForegroundBrush));
}

// A table or the default font that changes between two runs of one state changes the format of
// the second: the colours and fonts are those that stand when the text is read.
TEST(RtfFormats, TablesAndDefaultFontChangedBetweenRunsOfOneStateApplyToTheNext)
{
    QTextDocument document;
    // \cf1 is set once, before there is a colour table, so "sans" gets no colour and "rouge" turns
    // red with no new control word. The fonts work the same way: the font table gives "arial" its
    // family, and \deff1 then moves the default to the second font.
    readRtf(R"({\rtf1\cf1 sans{\colortbl;\red255\green0\blue0;} rouge)"
            R"({\fonttbl{\f0 Arial;}{\f1\fmodern Courier New;}} arial\deff1  courier})",
            document);
    EXPECT_EQ(document.toPlainText(), u"sans rouge arial courier"_s);
    EXPECT_FALSE(formatOf(document, "sans").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(formatOf(document, "sans").hasProperty(QTextFormat::FontFamilies));
    EXPECT_EQ(formatOf(document, "rouge").foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(formatOf(document, "rouge").hasProperty(QTextFormat::FontFamilies));
    const QTextCharFormat arial = formatOf(document, "arial");
    // The document holds the substitute family and not the name written in the RTF: Arial becomes
    // Liberation Sans, and Courier New becomes Liberation Mono.
    EXPECT_EQ(arial.fontFamilies().toStringList(), QStringList{u"Liberation Sans"_s});
    EXPECT_EQ(arial.foreground().color(), QColor(255, 0, 0));
    const QTextCharFormat courier = formatOf(document, "courier");
    EXPECT_EQ(courier.fontFamilies().toStringList(), QStringList{u"Liberation Mono"_s});
    EXPECT_TRUE(courier.fontFixedPitch());
}

TEST(RtfFormats, LineBreakStaysInItsParagraphAndAlignmentApplies)
{
    QTextDocument document;
    readRtf(R"({\rtf1\qc titre\line suite\par\pard gauche\par})", document);
    // The blocks are the title with its line break, "gauche", and the empty paragraph opened by
    // the final \par.
    ASSERT_EQ(document.blockCount(), 3);
    // The mask drops vertical flags, so only the horizontal alignment is compared. \pard then
    // clears the centring for the next paragraph.
    EXPECT_EQ(document.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(document.firstBlock().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(document.firstBlock().next().text(), u"gauche"_s);
}

TEST(RtfFormats, ReadingReplacesThePreviousContents)
{
    QTextDocument document;
    document.setPlainText("ancien");
    readRtf(R"({\rtf1 nouveau})", document);
    EXPECT_EQ(document.toPlainText(), u"nouveau"_s);
}

struct PlainCase {
    const char* name;
    QByteArray bytes;
    // No value means that the bytes must be refused as text.
    std::optional<QString> expected;
};
void PrintTo(const PlainCase& c, std::ostream* out) { *out << c.name; }

class PlainText : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainText, DecodesOrRefuses)
{
    const auto text = decodePlainText(GetParam().bytes);
    // Fatal, so that past this point both sides hold a value or neither does, and the expected one
    // can be read.
    ASSERT_EQ(text.has_value(), GetParam().expected.has_value());
    if (text) {
        EXPECT_EQ(text->toStdString(), GetParam().expected->toStdString());
    }
}

// Some literals are split because a hex escape takes in every hex digit that follows: without the
// break, the d of "diction" would join \xA9. Data with zero bytes is given an explicit length,
// since QByteArray would otherwise stop at the first zero. In the fallback row, E9 followed by d
// is not valid UTF-8, so the bytes are read as cp1252, where 80 is the euro sign.
const PlainCase plainCases[] = {
    {"ascii", "17\r\n", u"17\r\n"_s},
    {"utf8", "pr\xC3\xA9" "diction", u"prédiction"_s},
    {"utf8_with_bom", "\xEF\xBB\xBF" "\xC3\xA9t\xC3\xA9", u"été"_s},
    {"cp1252_fallback", "pr\xE9" "diction \x80", u"prédiction €"_s},
    {"utf16_with_bom", QByteArray("\xFF\xFE" "e\0t\0\xE9\0", 8), u"et\u00e9"_s},
    {"binary_is_refused", QByteArray("\x89PNG\0\0\0\x0D", 8), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Files, PlainText, ::testing::ValuesIn(plainCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Documents, FillDocumentTellsRtfFromTextAndLeavesTheDocumentOnFailure)
{
    QTextDocument document;
    ASSERT_TRUE(fillDocument(R"({\rtf1 {\b oui}})", document));
    EXPECT_EQ(document.toPlainText(), u"oui"_s);
    EXPECT_EQ(formatOf(document, "oui").fontWeight(), QFont::Bold);

    ASSERT_TRUE(fillDocument("simple texte", document));
    EXPECT_EQ(document.toPlainText(), u"simple texte"_s);

    // The refused bytes must leave the text of the previous successful call in place, not an empty
    // document.
    EXPECT_FALSE(fillDocument(QByteArray("MZ\0\0", 4), document));
    EXPECT_EQ(document.toPlainText(), u"simple texte"_s);
}

// What a box showing the document lays out again as the reader fills it: each change
// lays out anew every paragraph it touches. The reading is linear when that stays within
// a few times the document's length, however many runs of formatting a paragraph holds.
qint64 charactersLaidOut(const QByteArray& rtf)
{
    QTextDocument document;
    // A QTextDocument creates its layout only on demand, so it is asked for before the reading
    // starts.
    document.documentLayout();   // as in a box on screen
    qint64 total = 0;
    // Counts whole paragraphs, from the one holding the change up to the last that starts within
    // the added text. A small insertion into a long paragraph therefore costs that paragraph's
    // full length.
    QObject::connect(&document, &QTextDocument::contentsChange, [&](int from, int, int added) {
        for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= from + added;
             block = block.next())
            total += block.length();
    });
    readRtf(rtf, document);
    return total;
}

QByteArray paragraphOfRuns(int runs)
{
    QByteArray rtf = "{\\rtf1 ";
    // Italic and bold alternate so that neighbouring runs differ in format and cannot merge into
    // one.
    for (int k = 0; k < runs; ++k)
        rtf += k % 2 ? "{\\b gras }" : "{\\i italique }";
    return rtf + "}";
}

TEST(Documents, ReadingLaysEachParagraphOutOnceHoweverManyRunsItHolds)
{
    for (int runs : {100, 2000}) {
        const QByteArray rtf = paragraphOfRuns(runs);
        QTextDocument plain;
        readRtf(rtf, plain);
        // 100 runs give 50 times 9 plus 50 times 5 characters, 701 with the paragraph end, so the
        // limit is 1402. Laying the paragraph out again after each run would cost about 35,000.
        // The larger count checks that the cost still grows with the length and not with its
        // square.
        EXPECT_LE(charactersLaidOut(rtf), 2 * plain.characterCount()) << runs << " runs";
    }
}

} // namespace
