// N°63 "Les dates du calendrier": one month of a calendar, in one of five layouts, under
// the name of a real month laid out that way. The spectator circles one date in each week
// and adds them up; every week has a Wednesday, the middle the magician counts from.
#include "misc/tours/tour63.h"
#include "app/palette.h"
#include "app/imagepage.h"
#include "app/randomdraw.h"
#include "misc/entourercase.h"
#include "misc/form2.h"
#include "misc/pageinput.h"
#include "platform/services.h"
#include "platform/surface.h"

namespace misc {

// Every label is a real month whose 1st falls on its layout's weekday and whose length is
// the layout's, so a spectator who checks the date finds the calendar true.
const std::array<Mois63, 5>& mois63()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. These
    // are the layouts whose five weeks all hold a Wednesday: its first date is 4 - premierJour and
    // its fifth comes 28 days later. With the 1st on a Monday that is 3 and 31, so only a month of
    // 31 days will do; on a Tuesday it is 2 and 30, on a Wednesday 1 and 29. The five Wednesdays
    // then add up to 85, 80 or 75. A layout added here must keep this property.
    static const std::array<Mois63, 5> mois{{
        {1, 31,
         {"     1   2   3   4   5   6", " 7   8   9  10  11  12  13", "14  15  16  17  18  19  20",
          "21  22  23  24  25  26  27", "28  29  30  31            "},
         {QStringLiteral("Mars 1993"), QStringLiteral("Août 1994"), QStringLiteral("Mai 1995"),
          QStringLiteral("Janvier 1996"), QStringLiteral("Juillet 1996"), QStringLiteral("Décembre 1997"),
          QStringLiteral("Mars 1999"), QStringLiteral("Mai 2000"), QStringLiteral("Janvier 2001"),
          QStringLiteral("Juillet 2002"), QStringLiteral("Décembre 2003"), QStringLiteral("Mars 2004"),
          QStringLiteral("Août 2005"), QStringLiteral("Mai 2006")}},
        {2, 30,
         {"         1   2   3   4   5", " 6   7   8   9  10  11  12", "13  14  15  16  17  18  19",
          "20  21  22  23  24  25  26", "27  28  29  30            "},
         {QStringLiteral("Juin 1993"), QStringLiteral("Novembre 1994"), QStringLiteral("Avril 1997"),
          QStringLiteral("Septembre 1998"), QStringLiteral("Juin 1999"), QStringLiteral("Juin 2004"),
          QStringLiteral("Avril 2003"), QStringLiteral("Novembre 2005"), QStringLiteral("Novembre 2011"),
          QStringLiteral("Avril 2008"), QStringLiteral("Septembre 2009"), QStringLiteral("Juin 2010")}},
        {2, 31,
         {"         1   2   3   4   5", " 6   7   8   9  10  11  12", "13  14  15  16  17  18  19",
          "20  21  22  23  24  25  26", "27  28  29  30  31          "},
         {QStringLiteral("Mars 1994"), QStringLiteral("Août 1995"), QStringLiteral("Octobre 1996"),
          QStringLiteral("Juillet 1997"), QStringLiteral("Décembre 1998"), QStringLiteral("Mai 2007"),
          QStringLiteral("Août 2000"), QStringLiteral("Mai 2001"), QStringLiteral("Janvier 2002"),
          QStringLiteral("Octobre 2002"), QStringLiteral("Juillet 2003"), QStringLiteral("Mars 2005"),
          QStringLiteral("Août 2006")}},
        {3, 30,
         {"             1   2   3   4 ", " 5   6   7   8   9  10  11 ", "12  13  14  15  16  17  18 ",
          "19  20  21  22  23  24  25 ", "26  27  28  29  30         "},
         {QStringLiteral("Septembre 1993"), QStringLiteral("Juin 1994"), QStringLiteral("Novembre 1995"),
          QStringLiteral("Avril 1998"), QStringLiteral("Novembre 2000"), QStringLiteral("Septembre 1999"),
          QStringLiteral("Septembre 2004"), QStringLiteral("Juin 2005"), QStringLiteral("Novembre 2006")}},
        {3, 31,
         {"             1   2   3   4 ", " 5   6   7   8   9  10  11 ", "12  13  14  15  16  17  18 ",
          "19  20  21  22  23  24  25 ", "26  27  28  29  30  31     "},
         {QStringLiteral("Décembre 1993"), QStringLiteral("Mars 1995"), QStringLiteral("Mai 1996"),
          QStringLiteral("Janvier 1997"), QStringLiteral("Octobre 1997"), QStringLiteral("Juillet 1998"),
          QStringLiteral("Décembre 1999"), QStringLiteral("Mars 2000"), QStringLiteral("Août 2001"),
          QStringLiteral("Mai 2002"), QStringLiteral("Janvier 2003"), QStringLiteral("Décembre 2004"),
          QStringLiteral("Mars 2006")}},
    }};
    return mois;
}

namespace {

constexpr int kTour = 63;

// Prints one line of text starting at the given column. An empty text still uses up a line, which
// is how demarrer spaces the calendar out.
void imprimerEnColonne(platform::Surface& page, int colonne, const QString& texte)
{
    page.tab(colonne);
    page.print(texte);
}

void demarrer(Form2& fenetre)
{
    // Must come first: it resets the page, and all the printing below continues from the position
    // it leaves.
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    page.setFocus();
    app::showImagepage(fenetre, 107, 405, 49);
    // The draw counts from 1, hence the - 1 for the array index. The layout is chosen before the
    // label, since each layout has its own list of months.
    const Mois63& mois = mois63()[std::size_t(app::randomDraw(5) - 1)];
    // The week lines are aligned by blanks, four characters to a day, so they need a fixed-width
    // font to stand under the weekday names and between the ruled lines.
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(QColor(128, 0, 128));
    // The bound is the size of the chosen layout's list, which differs from one to another (14
    // labels for the first, 9 for the fourth), so labels can be added without touching this line.
    const int k = app::randomDraw(int(mois.etiquettes.size()));
    imprimerEnColonne(page, 10, mois.etiquettes[k - 1]);
    imprimerEnColonne(page, 3, QString());
    page.setForeColor(QColor(255, 0, 0));
    imprimerEnColonne(page, 3, QString::fromLatin1(kJoursSemaine63));
    imprimerEnColonne(page, 3, QString());
    page.setForeColor(app::palette::pageText);
    for (std::size_t w = 0; w < mois.semaines.size(); ++w) {
        // A blank line goes between weeks only; the one above the first week has already been
        // printed after the weekday names.
        if (w > 0)
            imprimerEnColonne(page, 3, QString());
        imprimerEnColonne(page, 3, QString::fromLatin1(mois.semaines[w]));
    }
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    const QColor bleu(20, 20, 255);
    // The rules are at fixed positions that match the printed text: the first separates the
    // weekday names from the weeks, the other four part the five weeks, 54 apart for a week line
    // and its blank. Changing the font size or the number of printed lines means moving them too.
    for (int y : {135, 189, 243, 297, 351})
        page.line(15, y, 400, y, bleu);
    // Six lines make seven columns, 56 apart for the four characters of a day.
    for (int x : {68, 124, 180, 236, 292, 348})
        page.line(x, 103, x, 408, bleu);
}

// entourercase's block: any cell of the grid, dated or not, takes the ring, red from a
// left click, white from a right one.
void entourerDateCliquee(Form2& fenetre)
{
    if (fenetre.runningTrick() != kTour)
        return;
    // A click outside the grid yields no cell and draws nothing. The ring's colour is read from
    // the page, where the click's registered state has put it.
    if (const auto c = calendarGrid().cellAt(fenetre.CurrentX, fenetre.CurrentY))
        ringDate(*fenetre.page, *c, fenetre.page->foreColor());
}

} // namespace

// The handlers keep a reference to the window, so it must outlive them.
void installerTour63(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    addPageClick(fenetre, kTour, {.button = 1, .state = {.foreColor = QColor(255, 0, 0)}}, [&fenetre] { entourerDateCliquee(fenetre); });
    addPageClick(fenetre, kTour, {.button = 2, .state = {.foreColor = QColor(255, 255, 255)}}, [&fenetre] { entourerDateCliquee(fenetre); });
}

} // namespace misc
