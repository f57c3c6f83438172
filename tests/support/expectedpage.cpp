/*
 * Looks a page up by kind and k and compares its place, text shape and pictures with one expected
 * row, and checks quoted runs of lines.
 */
#include "support/expectedpage.h"
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"
#include "support/pageshape.h"
#include <gtest/gtest.h>

namespace testsupport {

void expectPlaceShapeAndPictures(const app::pages::TrickPages& trick, const ExpectedPage& expected)
{
    const app::pages::Page* page = trick.find(expected.kind, expected.k);
    // A missing page ends this function here, before page is dereferenced below, but not the
    // calling test.
    ASSERT_NE(page, nullptr);
    const app::pages::PagePlace place = app::pages::placeOf(trick, expected.kind, expected.k);
    EXPECT_EQ(place.caption.value_or(QString()), QString::fromUtf8(expected.caption));
    EXPECT_EQ(place.heading, QString::fromUtf8(expected.heading));
    EXPECT_EQ(place.style, QString::fromUtf8(expected.style));
    EXPECT_EQ(shapeOf(*page), QString::fromUtf8(expected.shape));
    EXPECT_EQ(picturesOf(*page), expected.pictures);
}

void expectLinesTogether(const QStringList& lines, const QStringList& quoted)
{
    // quoted must not be empty, and only the first match is compared.
    const qsizetype first = lines.indexOf(quoted.front());
    ASSERT_GE(first, 0) << "lacks \"" << quoted.front().toStdString() << "\"";
    EXPECT_EQ(lines.mid(first, quoted.size()), quoted);
}

} // namespace testsupport
