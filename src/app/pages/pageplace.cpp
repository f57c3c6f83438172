/*
 * Works out what goes around a trick's page from its kind, its number k and the count n of such
 * pages. placeOf starts from the values the rules give, then looks the page up with find and lets
 * it replace the caption, style or heading, each on its own. The column has no such override.
 */
#include "app/pages/pageplace.h"

namespace app::pages {

const Page* TrickPages::find(PageKind kind, int number) const
{
    for (const Page& page : pages)
        if (page.kind == kind && page.number == number)
            return &page;
    return nullptr;
}

int TrickPages::countOf(PageKind kind) const
{
    // Effect and secret counts are stored apart from pages, so a page can be counted while find
    // returns null for it.
    switch (kind) {
    case PageKind::Effect: return effectPages;
    case PageKind::Secret: return secretPages;
    case PageKind::Bibliography: return find(PageKind::Bibliography, 1) ? 1 : 0;
    }
    return 0;
}

QString pageCaption(int trick, const QString& title, PageKind kind, int k, int n)
{
    if (kind == PageKind::Bibliography)
        return {};
    const QString place = kind == PageKind::Effect ? QStringLiteral(" (effet, page ")
                                                   : QStringLiteral(" (secret, page ");
    // arg() fills in the number before the title is joined on, so a title holding "%1" stays as it
    // is.
    return QStringLiteral("Tour N° %1 : ").arg(trick) + title + place
        + QStringLiteral("%1/%2)").arg(k).arg(n);
}

QString pageHeading(PageKind kind, int k, int n)
{
    if (kind == PageKind::Bibliography)
        return QStringLiteral("BIBLIOGRAPHIE :");
    const QString word = kind == PageKind::Effect ? QStringLiteral("EFFET") : QStringLiteral("SECRET");
    // Tested first, so a lone page (1 of 1) gets the plain heading, not "(fin)"; of three pages, 2
    // is "(suite)" and 3 is "(fin)".
    if (k <= 1)
        return word + QStringLiteral(" :");
    if (k < n)
        return word + QStringLiteral(" (suite) :");
    return word + QStringLiteral(" (fin) :");
}

QString pageStyle(PageKind kind)
{
    return kind == PageKind::Secret ? QStringLiteral("ST") : QStringLiteral("EF");
}

int pageColumn(PageKind kind)
{
    return kind == PageKind::Effect ? 5 : 3;
}

PagePlace placeOf(const TrickPages& trick, PageKind kind, int k)
{
    const int n = trick.countOf(kind);
    PagePlace place;
    if (kind != PageKind::Bibliography)
        place.caption = pageCaption(trick.trick, trick.title, kind, k, n);
    place.style = pageStyle(kind);
    place.heading = pageHeading(kind, k, n);
    place.column = pageColumn(kind);
    if (const Page* page = trick.find(kind, k)) {
        if (page->caption)
            place.caption = page->caption;
        if (page->style)
            place.style = *page->style;
        if (page->heading)
            place.heading = *page->heading;
    }
    return place;
}

int trickNumberOfCode(const QString& codetour)
{
    if (codetour.size() < 2 || codetour.front() != QLatin1Char('A'))
        return 0;
    bool ok = false;
    // "A5b" fails the conversion and "A-3" converts to -3; both give 0.
    const int number = codetour.mid(1).toInt(&ok);
    return ok && number > 0 ? number : 0;
}

} // namespace app::pages
