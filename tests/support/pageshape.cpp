#include "support/pageshape.h"

using namespace app::pages;

namespace testsupport {

QString shapeOf(const Page& page)
{
    QStringList shape;
    int run = 0;
    auto flush = [&] { if (run) shape << QString::number(run); run = 0; };
    for (const PageItem& item : page.items) {
        if (const auto* line = std::get_if<TextLine>(&item)) {
            if (line->blank) { flush(); shape << QStringLiteral("B"); }
            else ++run;
        } else if (std::holds_alternative<FontChange>(item)) {
            flush();
            shape << QStringLiteral("F");
        }
    }
    flush();
    return shape.join(QLatin1Char(' '));
}

QList<QList<int>> picturesOf(const Page& page)
{
    QList<QList<int>> pictures;
    for (const PageItem& item : page.items)
        if (const auto* p = std::get_if<Picture>(&item))
            pictures << QList<int>{p->bitmap, p->dx, p->dy};
    return pictures;
}

QStringList textLinesOf(const Page& page)
{
    QStringList lines;
    for (const PageItem& item : page.items)
        if (const auto* line = std::get_if<TextLine>(&item); line && !line->blank)
            lines << line->text;
    return lines;
}

QString colourText(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QStringList unidentifiedSources(int books, int magazines)
{
    static const QStringList numbers = {QString(), QString(), QStringLiteral("deux"), QStringLiteral("trois"),
                                        QStringLiteral("quatre"), QStringLiteral("cinq")};
    QStringList kinds;
    if (magazines)
        kinds << (magazines == 1 ? QStringLiteral("d'une revue") : QStringLiteral("de %1 revues").arg(numbers.value(magazines)));
    if (books)
        kinds << (books == 1 ? QStringLiteral("d'un ouvrage") : QStringLiteral("de %1 ouvrages").arg(numbers.value(books)));
    const bool one = books + magazines == 1;
    return {QStringLiteral("Source non identifiée."), QString(),
            QStringLiteral("Ce tour vient %1.").arg(kinds.join(QStringLiteral(" et "))),
            one ? QStringLiteral("Sa référence exacte n'a pas été retrouvée.")
                : QStringLiteral("Leurs références exactes n'ont pas été retrouvées.")};
}

QStringList linesOf(const Page& page)
{
    QStringList lines;
    for (const PageItem& item : page.items)
        if (const auto* line = std::get_if<TextLine>(&item))
            lines << (line->blank ? QString() : line->text);
    return lines;
}

} // namespace testsupport
