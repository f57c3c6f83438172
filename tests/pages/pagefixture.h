#pragma once
// The card pages written so far, as the trick descriptions give them: caption, heading,
// style, the shape of the body, the pictures and the lines that must stand as they are.
// The rows are split by trick number into three files so that each range can be written
// on its own.
#include "app/pages/pageformat.h"
#include <QList>
#include <QStringList>
#include <vector>

// shape: runs of text lines as numbers, "B" for a blank line, "F" for a font change
// ("3 B 1 B", "2 F 13"); pictures: {bitmap, dx, dy} in page order.
struct ExpectedPage {
    int trick;
    app::pages::PageKind kind;
    int k;
    const char* caption;
    const char* heading;
    const char* style;
    const char* shape;
    QList<QList<int>> pictures;
    QStringList exactLines;   // lines that must be printed as they stand, in this order
};

const std::vector<ExpectedPage>& expectedPagesFirstTricks();    // N°2 to N°66
const std::vector<ExpectedPage>& expectedPagesMiddleTricks();   // N°67 to N°89
const std::vector<ExpectedPage>& expectedPagesLastTricks();     // N°91 to N°133
