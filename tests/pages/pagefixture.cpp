/*
 * Fetches pages from the program's library, writes their items as text and compares them with
 * expected rows. The lookups by number read the "cards" window and throw when something is
 * missing, so the code after them can use references without null checks. The expect functions
 * record googletest failures instead, under a trace that names the page. Quoted lines given by
 * trick number pass through pageOf to the overload that takes a page, which serves other windows
 * too. expectPageAsDescribed likewise gets its trick from the caller, while expectBibliography
 * looks up a card trick itself.
 */
#include "pagefixture.h"
#include "app/pages/pageplace.h"
#include <gtest/gtest.h>
#include <stdexcept>

using namespace app::pages;

// Throws rather than using an ASSERT macro, since those macros return without a value and cannot
// stand in a function that returns a reference.
const TrickPages& cardTrick(int number)
{
    const TrickPages* trick = PageLibrary::program().find(QStringLiteral("cards"), number);
    if (!trick)
        throw std::runtime_error("no page file for a card trick");
    return *trick;
}

// A missing trick already throws in cardTrick with its own message, so "page missing" means that
// the trick was found but not this page of it.
const Page& pageOf(int trick, PageKind kind, int k)
{
    const Page* page = cardTrick(trick).find(kind, k);
    if (!page)
        throw std::runtime_error("page missing");
    return *page;
}

// Tries the item kinds one after the other. A TextLine or a Picture matches no branch and leaves
// no entry, so a page made of these alone gives an empty list.
QStringList extrasOf(const Page& page)
{
    QStringList items;
    for (const PageItem& item : page.items) {
        if (const auto* f = std::get_if<FontChange>(&item)) {
            // The attributes come out in this fixed order, whatever order the page file used, so
            // expected entries must follow it.
            QStringList parts{QStringLiteral("font")};
            if (f->name) parts << QStringLiteral("name=") + *f->name;
            if (f->size) parts << QStringLiteral("size=%1").arg(*f->size);
            if (f->colour) parts << QStringLiteral("colour=") + colourText(*f->colour);
            // The outer test asks whether the attribute is set and the inner one what it is set
            // to: "underline=off" is written out, while an unset underline adds nothing.
            if (f->underline) parts << QStringLiteral("underline=") + (*f->underline ? "on" : "off");
            if (f->italic) parts << QStringLiteral("italic=") + (*f->italic ? "on" : "off");
            items << parts.join(QLatin1Char(' '));
        } else if (const auto* c = std::get_if<ColumnChange>(&item)) {
            items << QStringLiteral("column %1").arg(c->column);
        } else if (const auto* t = std::get_if<PositionedText>(&item)) {
            items << QStringLiteral("text %1 %2 [%3]").arg(t->x).arg(t->y).arg(t->text);
        } else if (const auto* card = std::get_if<CardPlacement>(&item)) {
            // Face, fit and front follow the position in that order, and the default face and fit
            // add no word. A card7s at 100, 300 showing bitmap 158 at its natural size gives "card
            // card7s 100 300 bitmap 158 natural".
            QString text = QStringLiteral("card %1 %2 %3").arg(card->card).arg(card->x).arg(card->y);
            if (card->face == CardPlacement::Face::Back) text += QStringLiteral(" back");
            if (card->face == CardPlacement::Face::Bitmap) text += QStringLiteral(" bitmap %1").arg(card->bitmap);
            if (card->fit == CardPlacement::Fit::Natural) text += QStringLiteral(" natural");
            if (card->fit == CardPlacement::Fit::Stretched) text += QStringLiteral(" stretch");
            if (card->front) text += QStringLiteral(" front");
            items << text;
        } else if (const auto* line = std::get_if<DrawLine>(&item)) {
            // "fore" stands for a line that names no colour, which keeps it apart from one that
            // names black.
            items << QStringLiteral("drawline %1 %2 %3 %4 %5").arg(line->x1).arg(line->y1).arg(line->x2).arg(line->y2)
                         .arg(line->colour ? colourText(*line->colour) : QStringLiteral("fore"));
        } else if (const auto* box = std::get_if<DrawBox>(&item)) {
            // The box 1 2 3 4 without colour or filling gives "box 1 2 3 4 fore". The filled mark
            // brings its own leading blank, so an empty one leaves no trailing space.
            items << QStringLiteral("box %1 %2 %3 %4 %5%6").arg(box->x1).arg(box->y1).arg(box->x2).arg(box->y2)
                         .arg(box->colour ? colourText(*box->colour) : QStringLiteral("fore"),
                              box->filled ? QStringLiteral(" filled") : QString());
        } else if (const auto* s = std::get_if<DrawSetting>(&item)) {
            // The fill colour is read from the colour member and the three other settings from the
            // value member.
            switch (s->which) {
            case DrawSetting::Which::Width: items << QStringLiteral("drawwidth %1").arg(s->value); break;
            case DrawSetting::Which::Style: items << QStringLiteral("drawstyle %1").arg(s->value); break;
            case DrawSetting::Which::FillStyle: items << QStringLiteral("fillstyle %1").arg(s->value); break;
            case DrawSetting::Which::FillColour: items << QStringLiteral("fillcolour ") + colourText(s->colour); break;
            }
        } else if (const auto* circle = std::get_if<DrawCircle>(&item)) {
            items << QStringLiteral("circle %1 %2 %3").arg(circle->cx).arg(circle->cy).arg(circle->radius);
        } else if (const auto* figure = std::get_if<Figure>(&item)) {
            items << QStringLiteral("figure ") + figure->name;
        }
    }
    return items;
}

// The trace is set before the lookup and covers the comparison made by the other overload, whose
// arguments do not say which trick the page belongs to.
void expectQuotedLines(const QuotedLines& quoted)
{
    SCOPED_TRACE(testing::Message() << "N°" << quoted.trick << (quoted.kind == PageKind::Effect ? " effect " : " secret ")
                                    << quoted.k);
    expectQuotedLines(pageOf(quoted.trick, quoted.kind, quoted.k), quoted.lines);
}

void expectQuotedLines(const Page& page, const QStringList& quoted)
{
    testsupport::expectLinesTogether(textLinesOf(page), quoted);
}

void expectPageAsDescribed(const TrickPages& trick, const ExpectedPage& expected)
{
    SCOPED_TRACE(expected.caption);
    testsupport::expectPlaceShapeAndPictures(trick, expected);
    const Page* page = trick.find(expected.kind, expected.k);
    ASSERT_NE(page, nullptr);
    // With 40 text lines and 3 exact ones, the comparison takes the lines from index 37 on. The
    // size check before it keeps that start from going below zero.
    if (!expected.exactLines.isEmpty()) {
        const QStringList lines = textLinesOf(*page);
        ASSERT_GE(lines.size(), expected.exactLines.size());
        EXPECT_EQ(lines.mid(lines.size() - expected.exactLines.size()), expected.exactLines);
    }
}

void expectBibliography(const ExpectedBibliography& expected)
{
    SCOPED_TRACE(testing::Message() << "N°" << expected.trick << " bibliography");
    const TrickPages& trick = cardTrick(expected.trick);
    const Page* page = trick.find(PageKind::Bibliography, 1);
    ASSERT_NE(page, nullptr);
    const PagePlace place = placeOf(trick, PageKind::Bibliography, 1);
    EXPECT_FALSE(place.caption.has_value());   // the caption of the screen before stays
    EXPECT_EQ(place.heading, QStringLiteral("BIBLIOGRAPHIE :"));
    EXPECT_EQ(place.style, QStringLiteral("EF"));

    // The size in force when the page sets none. Each font change replaces it, so the last one is
    // compared with the row.
    double size = 16;
    for (const PageItem& item : page->items) {
        if (const auto* f = std::get_if<FontChange>(&item)) {
            // Checked before the size is read, because reading an empty optional is undefined. A
            // change of name or colour fails here too.
            ASSERT_TRUE(f->size.has_value() && !f->name && !f->colour);
            size = *f->size;
        }
    }
    EXPECT_EQ(size, expected.size);
    // The sources are not known: the page says how many books and magazines the trick
    // comes from and names none of them.
    int books = 0;
    int magazines = 0;
    for (Source source : expected.sources)
        (source == Source::Book ? books : magazines) += 1;
    EXPECT_EQ(testsupport::linesOf(*page), testsupport::unidentifiedSources(books, magazines));
}
