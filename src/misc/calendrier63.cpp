#include "misc/calendrier63.h"

namespace misc {

// Every label is a real month whose 1st falls on its layout's weekday and whose length is
// the layout's, so a spectator who checks the date finds the calendar true.
const std::array<Mois63, 5>& mois63()
{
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

} // namespace misc
