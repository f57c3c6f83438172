#pragma once
// The two print commands of the trick windows, "Imprimer le tour" (OPTIONSPRINTTOUR) and
// "Imprimer toute la bibliographie" (OPTIONSPRINTBIBLIO). Their menu items stay hidden:
// nothing in a window offers them, but they answer when run. The trick's document is
// "doc\toura<N>.rtf" and prints only from an Effet or Secret page; what differs between
// windows is data.
#include <QString>
#include <vector>

namespace app {

class FenetreTour;

struct PrintedDocuments {
    QString bibliography;               // the window's bibliography document
    // The dice window prints its bibliography from any screen; the others only from the
    // bibliography page.
    bool bibliographyFromAnyScreen = false;
    // The card window empties the viewer before it looks for the trick's document.
    bool clearViewerBeforeTrick = false;
    std::vector<int> tricksWithoutDocument; // tricks of the window's table with no document
};

void installPrinting(FenetreTour& window, PrintedDocuments documents);

} // namespace app
