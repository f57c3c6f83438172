#pragma once
// What a text page takes from its place (kind, page k of n): its caption, style, heading
// and column. The caption is the identity of a screen and the page buttons compare it
// exactly, so every page caption is built by pageCaption and nowhere else.
#include "app/pages/pageformat.h"
#include <QString>
#include <optional>

namespace app::pages {

// "Tour N° 52 : Le pouvoir de la pensée (secret, page 1/5)". The bibliography page has no
// caption of its own (it keeps the caption of the screen it was opened from): empty.
QString pageCaption(int trick, const QString& title, PageKind kind, int k, int n);

// "EFFET :", "SECRET :", "SECRET (suite) :", "SECRET (fin) :", "BIBLIOGRAPHIE :".
QString pageHeading(PageKind kind, int k, int n);

// "EF" on effect and bibliography pages, "ST" on secret pages.
QString pageStyle(PageKind kind);

// 5 on effect pages, 3 on secret and bibliography pages.
int pageColumn(PageKind kind);

// The place of one page of a trick with its overrides applied.
struct PagePlace {
    std::optional<QString> caption;   // none: the caption is left as it is
    QString style;
    QString heading;
    int column = 3;
};

PagePlace placeOf(const TrickPages& trick, PageKind kind, int k);

// "A52" -> 52; 0 for "0" or anything that is not a trick code.
int trickNumberOfCode(const QString& codetour);

} // namespace app::pages
