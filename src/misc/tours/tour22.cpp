// N°22 "Quel est votre âge ?": the spectator says on which of seven cards his age stands and
// the magician adds the first numbers of those cards. The tabs along the bottom turn the
// cards; tab 1 runs the whole start again.
#include "misc/tours/tour22.h"
#include "app/palette.h"
#include "misc/barreonglets.h"
#include "misc/zones.h"

namespace misc {

// Holds the seven cards as ready-made lines of text and shows one at a time, with the tab strip
// beneath it. The start routine and the tab clicks both end in the same drawing routine, which is
// told the card's number; no record of the card on show is kept here. An age of 37 is 32 + 4 + 1,
// so it stands on cards F, C and A only, and their first numbers give it back.
const std::array<CarteAge, 7>& cartesAge()
{
    // The lines keep the spacing and the trailing blanks that the cards have always shown.
    static const std::array<CarteAge, 7> cartes = {{
        {QStringLiteral("CARTE A"),
         {QStringLiteral(" 1  17  33  49  65  81   97  113"), QStringLiteral(" 3  19  35  51  67  83   99  115"),
          QStringLiteral(" 5  21  37  53  69  85  101  117"), QStringLiteral(" 7  23  39  55  71  87  103  119"),
          QStringLiteral(" 9  25  41  57  73  89  105  121"), QStringLiteral("11  27  43  59  75  91  107  123"),
          QStringLiteral("13  29  45  61  77  93  109  125"), QStringLiteral("15  31  47  63  79  95  111  127")}},
        {QStringLiteral("CARTE B"),
         {QStringLiteral(" 2  18  34  50  66  82   98  114"), QStringLiteral(" 3  19  35  51  67  83   99  115"),
          QStringLiteral(" 6  22  38  54  70  86  102  118"), QStringLiteral(" 7  23  39  55  71  87  103  119"),
          QStringLiteral("10  26  42  58  74  90  106  122"), QStringLiteral("11  27  43  59  75  91  107  123"),
          QStringLiteral("14  30  46  62  78  94  110  126"), QStringLiteral("15  31  47  63  79  95  111  127")}},
        {QStringLiteral("CARTE C"),
         {QStringLiteral(" 4  20  36  52  68  84  100  116"), QStringLiteral(" 5  21  37  53  69  85  101  117"),
          QStringLiteral(" 6  22  38  54  70  86  102  118"), QStringLiteral(" 7  23  39  55  71  87  103  119"),
          QStringLiteral("12  28  44  60  76  92  108  124"), QStringLiteral("13  29  45  61  77  93  109  125"),
          QStringLiteral("14  30  46  62  78  94  110  126"), QStringLiteral("15  31  47  63  79  95  111  127")}},
        {QStringLiteral("CARTE D"),
         {QStringLiteral(" 8  24  40  56  72  88  104  120"), QStringLiteral(" 9  25  41  57  73  89  105  121"),
          QStringLiteral("10  26  42  58  74  90  106  122"), QStringLiteral("11  27  43  59  75  91  107  123"),
          QStringLiteral("12  28  44  60  76  92  108  124"), QStringLiteral("13  29  45  61  77  93  109  125"),
          QStringLiteral("14  30  46  62  78  94  110  126"), QStringLiteral("15  31  47  63  79  95  111  127")}},
        {QStringLiteral("CARTE E"),
         {QStringLiteral("16  24  48  56  80  88  112  120"), QStringLiteral("17  25  49  57  81  89  113  121"),
          QStringLiteral("18  26  50  58  82  90  114  122"), QStringLiteral("19  27  51  59  83  91  115  123"),
          QStringLiteral("20  28  52  60  84  92  116  124"), QStringLiteral("21  29  53  61  85  93  117  125"),
          QStringLiteral("22  30  54  62  86  94  118  126"), QStringLiteral("23  31  55  63  87  95  119  127")}},
        {QStringLiteral("CARTE F"),
         {QStringLiteral("32  40  48  56  96  104  112  120"), QStringLiteral("33  41  49  57  97  105  113  121"),
          QStringLiteral("34  42  50  58  98  106  114  122"), QStringLiteral("35  43  51  59  99  107  115  123  "),
          QStringLiteral("36  44  52  60 100  108  116  124  "), QStringLiteral("37  45  53  61 101  109  117  125  "),
          QStringLiteral("38  46  54  62 102  110  118  126  "), QStringLiteral("39  47  55  63 103  111  119  127  ")}},
        {QStringLiteral("CARTE G"),
         {QStringLiteral("64  72  80  88  96  104  112  120"), QStringLiteral("65  73  81  89  97  105  113  121"),
          QStringLiteral("66  74  82  90  98  106  114  122"), QStringLiteral("67  75  83  91  99  107  115  123   "),
          QStringLiteral("68  76  84  92 100  108  116  124  "), QStringLiteral("69  77  85  93 101  109  117  125  "),
          QStringLiteral("70  78  86  94 102  110  118  126  "), QStringLiteral("71  79  87  95 103  111  119  127 ")}},
    }};
    return cartes;
}

namespace {

constexpr int kTour = 22;

// Card k (1 to 7) in its font and colour, from where the print position stands, over the
// strip with its tab lit.
void dessinerCarte(platform::Surface& page, int k)
{
    // Tabs count from 1 and the table from 0, so k = 4 reads entry 3, "CARTE D". The index is not
    // checked, so k must lie between 1 and 7.
    const CarteAge& carte = cartesAge()[std::size_t(k - 1)];
    // The columns are spaced with blanks inside the strings, so they line up only in a fixed-pitch
    // font.
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(22);
    page.setForeColor(app::palette::pageText);
    page.tab(18);
    page.print(carte.titre);
    page.tab(3);
    page.print(QString());
    // Each line sets its own left column again before printing, and the text goes out whole, with
    // no number formatted here.
    for (const QString& ligne : carte.lignes) {
        page.tab(3);
        page.print(ligne);
    }
    // The strip is part of every card's drawing because the cls before a new card clears the page;
    // passing k lights the tab of the card just printed.
    barreonglets(page, k);
}

void cliquerOnglet(Form2& fenetre)
{
    // A click counts only while this trick's start screen is showing; otherwise the page is left
    // untouched.
    if (!onStartScreen(fenetre, kTour))
        return;
    // Three outcomes: 1 restarts the trick, a higher number turns to that card, and 0 or less does
    // nothing.
    const int k = tabUnder(clickPoint(fenetre));
    if (k == 1) {
        // Goes back through the start routine installed below, so commonStart runs again before
        // card A is drawn, which the other tabs skip.
        fenetre.startTrick(kTour);
    } else if (k > 1) {
        // dessinerCarte erases nothing itself, so without this the new card's numbers would be
        // printed on a page still showing the old one.
        fenetre.page->cls();
        dessinerCarte(*fenetre.page, k);
    }
}

} // namespace

void installerTour22(Form2& fenetre)
{
    // Runs both when the trick opens and when tab 1 is clicked. commonStart has to come first, as
    // the card is drawn on the page it prepares.
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        dessinerCarte(*fenetre.page, 1);
    });
    // Only the button is given, with no drawing state, since dessinerCarte sets the font and text
    // colour itself. The handler holds the window by reference, so the window must still exist
    // whenever a click arrives.
    addPageClick(fenetre, kTour, {.button = 1}, [&fenetre] { cliquerOnglet(fenetre); });
}

} // namespace misc
