#pragma once
// The page files of the miscellaneous window, as the program holds them.
#include "app/pages/pagelibrary.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The miscellaneous tricks' page files, in trick order.
std::vector<const app::pages::TrickPages*> miscTricks();
// The secret page k of trick N; fails the calling test (by an exception) when it is missing.
const app::pages::Page& secretPage(int trick, int k);

// A secret page as the trick's description gives it. shape: runs of text lines as numbers,
// "B" for a blank line, "F" for a font change; pictures: {bitmap, dx, dy} in page order.
struct ExpectedSecretPage {
    int trick;
    int k;
    const char* caption;
    const char* heading;
    const char* style;      // "" keeps the style of the screen shown before
    const char* shape;
    QList<QList<int>> pictures;
};
// The page takes the caption, heading and style of its row, with its shape and pictures.
void expectSecretPageAsDescribed(const ExpectedSecretPage& expected);

// Lines that must stand on a secret page as they are, together and in this order.
struct QuotedData {
    int trick;
    int k;
    QStringList lines;
};
void expectQuotedData(const QuotedData& quoted);

// A digit that a sentence of N°107 carries, and the column of the letter that sounds it.
struct SoundedDigit {
    int digit;
    int column;
};
// The digits a sentence gives read aloud by the rule of N°107's first page.
QList<SoundedDigit> soundsOf(const QString& sentence);

// The rows of N°107's pages that carry pi twenty digits a row: a line "NNN - " with the
// digits, each standing above a letter that makes its sound in the sentence line below.
struct PiRows {
    int rows = 0;
    QStringList faults;   // a row out of place, a digit over another sound, digits not pi's,
                          // a sentence that read aloud gives other digits
};
PiRows readPiRows(const QStringList& lines, int firstRow, const QString& pi);

// N°130's tables as its pages print them. The month code: month 1 to 12 -> value, from the
// rows "Février - Mars - Novembre      4". The day code: value -> Qt day of week, from
// "Dimanche = 1. Lundi = 2." and the like.
std::map<int, int> monthCodesIn(const QStringList& lines);
std::map<int, int> dayCodesIn(const QStringList& lines);

// N°7's number k as its pages teach a magician to build it by hand: the index before it
// (90 for the first) plus 9, its two digits swapped, then each digit the units of the two
// before it, up to six digits.
QString psychicNumberByHand(int k);
