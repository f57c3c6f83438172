// Expected card pages of tricks N°2 to N°66.
#include "pagefixture.h"

using app::pages::PageKind;

const std::vector<ExpectedPage>& expectedPagesFirstTricks()
{
    static const std::vector<ExpectedPage> pages = {
        {52, PageKind::Effect, 1, "Tour N° 52 : Le pouvoir de la pensée (effet, page 1/1)", "EFFET :", "EF",
         "3 B 1 B", {{350, 80, 230}}, {}},
        {52, PageKind::Secret, 1, "Tour N° 52 : Le pouvoir de la pensée (secret, page 1/5)", "SECRET :", "ST",
         "8 B 4", {{347, 160, 340}}, {}},
        {52, PageKind::Secret, 2, "Tour N° 52 : Le pouvoir de la pensée (secret, page 2/5)", "SECRET (suite) :", "ST",
         "5 B B B B B 5", {{348, 140, 160}}, {}},
        {52, PageKind::Secret, 3, "Tour N° 52 : Le pouvoir de la pensée (secret, page 3/5)", "SECRET (suite) :", "ST",
         "2 F 13", {},
         {QStringLiteral("AS     = admirable "), QStringLiteral("DEUX   = brillant   "),
          QStringLiteral("TROIS  = étonnant  "), QStringLiteral("QUATRE = extraordinaire  "),
          QStringLiteral("CINQ   = incroyable "), QStringLiteral("SIX    = fantastique   "),
          QStringLiteral("SEPT   = magique  "), QStringLiteral("HUIT   = magnifique  "),
          QStringLiteral("NEUF   = merveilleux "), QStringLiteral("DIX    = phénoménal   "),
          QStringLiteral("VALET  = renversant  "), QStringLiteral("DAME   = surprenant  "),
          QStringLiteral("ROI    = stupéfiant ")}},
        {52, PageKind::Secret, 4, "Tour N° 52 : Le pouvoir de la pensée (secret, page 4/5)", "SECRET (suite) :", "ST",
         "1 B B B B 2 B 6 B 1", {{349, 160, 67}}, {}},
        {52, PageKind::Secret, 5, "Tour N° 52 : Le pouvoir de la pensée (secret, page 5/5)", "SECRET (fin) :", "ST",
         "5 B 2", {}, {}},
    };
    return pages;
}
