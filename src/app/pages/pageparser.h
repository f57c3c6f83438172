#pragma once
// Reads one trick's page file. The format, one directive a line ('#' starts a comment):
//
//   trick 52                         the trick's number
//   title "Le pouvoir de la pensée"  the title inside every caption
//   effect-pages 1                   page counts (effect 1 when not given, secret 0)
//   secret-pages 5
//
//   page effect 1 | page secret 3 | page bibliography
//     caption "..."  style "EF"  heading "..."    overrides of what the place gives
//     line "text"                    a text line at the current column
//     blank | blank "   "            a blank line (empty, or one to three blanks)
//     column 3                       the column of the lines that follow
//     font name="Courier New" size=16 colour=255,0,0 underline=on italic=off
//     text 10 250 "text"             a text at a point of the page
//     picture 350 80 230 [size 300 400]   bitmap, offset from the page's corner
//     card cardqh 260 200 [back | bitmap 220] [natural | stretch] [front]
//                                    a card image; a bitmap face at its own size (natural)
//                                    or stretched to the image's box (stretch), else as the
//                                    page reset leaves the image
//     drawwidth 1 | drawstyle 5 | fillstyle 0 | fillcolour 78,118,112
//     drawline x1 y1 x2 y2 [r,g,b]   box x1 y1 x2 y2 [r,g,b] [filled]   circle cx cy r [r,g,b]
//     figure name                    a figure the window computes in code
//
// Texts are quoted so that trailing blanks survive; \" and \\ escape inside quotes.
#include "app/pages/pageformat.h"
#include <QStringList>
#include <optional>

namespace app::pages {

struct ParseOutcome {
    std::optional<TrickPages> pages;   // none when the file has errors
    QStringList errors;                // "file:line: message"
};

ParseOutcome parsePages(const QString& text, const QString& sourceName);

} // namespace app::pages
