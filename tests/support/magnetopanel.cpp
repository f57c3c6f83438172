/*
 * Checks a box's picture and text against a list of expected lines, and supplies such lists for
 * three panels: rules, instructions and conclusion. Each list runs from top to bottom and gives a
 * line's column, its text and, for some, a colour.
 */
#include "support/magnetopanel.h"
#include "platform/bitmaps.h"
#include "support/printlog.h"

namespace testsupport {

namespace {

const QColor rouge(255, 0, 0);
const QColor vert(0, 255, 0);

} // namespace

::testing::AssertionResult montrePanneau(const platform::Surface& boite, int picture, const QColor& encre,
                                         double taille, const std::vector<LignePanneau>& lignes)
{
    // QImage comparison also looks at the pixel format, so the bitmap is converted first.
    // Returning here names the picture as the cause before any text is compared.
    if (boite.picture() != platform::bitmap(picture).convertToFormat(QImage::Format_ARGB32))
        return ::testing::AssertionFailure() << "the box does not show bitmap " << picture;
    std::vector<LineOfText> texte;
    for (const LignePanneau& l : lignes)
        texte.push_back({l.colonne, QString::fromUtf8(l.texte), l.couleur});
    // Bold is taken from the box itself, while size and ink come from the caller.
    return showsOnly(boite, 0, boite.height(),
                     linesAt(0, 0, QStringLiteral("Times New Roman"), taille, boite.fontBold(), encre, texte));
}

const std::vector<LignePanneau>& reglesMagneto()
{
    // Built once, on the first call, so the returned reference stays valid. Leading and trailing
    // spaces belong to the expected text.
    static const std::vector<LignePanneau> regles = {
        {0, ""},
        {10, "Règles à observer"},
        {0, ""},
        {8, "Vous pouvez déplacer le curseur de   "},
        {8, "souris de carte en carte selon les "},
        {8, "directives fournies par l'ordinateur. "},
        {0, ""},
        {8, "En aucun cas, vous ne devez vous "},
        {8, "déplacer en diagonale et il est  "},
        {8, "interdit de passer par-dessus une  "},
        {8, "carte éliminée. A part ces   "},
        {8, "restrictions, vous pouvez vous  "},
        {8, "déplacer de gauche à droite, de"},
        {8, "haut en bas et inversement  "},
        {8, "selon votre fantaisie."},
        {0, ""},
        {8, "Maintenant que tout est clair, "},
        {8, "veuillez vous placer librement"},
        {8, "sur l'une des cartes et cliquer", rouge},
        {8, "dessus pour initialiser le tour.", rouge},
        {0, ""},
        {8, "CLIQUEZ SUR L'ICONE"},
        {8, "   MAGNETO POUR "},
        {8, " CONNAITRE LA SUITE."},
    };
    return regles;
}

// departPair leaves out two blank lines. With it the list has 10 entries and "CLIQUEZ SUR L'ICONE"
// stands at index 7; without it there are 12 and it stands at index 9.
std::vector<LignePanneau> instructionMagneto(const char* deplacement, const char* elimination, bool departPair)
{
    std::vector<LignePanneau> lignes;
    if (!departPair)
        lignes.push_back({0, ""});
    lignes.insert(lignes.end(), {{10, "INSTRUCTIONS :"}, {0, ""}, {8, deplacement, rouge}, {8, elimination},
                                 {8, "car vous n'êtes pas dessus."}, {0, ""}, {0, ""}});
    if (!departPair)
        lignes.push_back({0, ""});
    lignes.insert(lignes.end(), {{8, "CLIQUEZ SUR L'ICONE"}, {8, "   MAGNETO POUR "}, {8, " CONNAITRE LA SUITE."}});
    return lignes;
}

// Only derniere varies; it stands at index 8 of the 13 entries, in green.
std::vector<LignePanneau> conclusionMagneto(const char* derniere)
{
    return {
        {0, ""}, {10, "CONCLUSION :"}, {0, ""},
        {8, "Si tout va bien et "}, {8, "c'est le cas,"}, {8, "la seule carte qui "}, {8, "reste est "}, {0, ""},
        {8, derniere, vert}, {0, ""},
        {8, "Merci pour votre  "}, {8, "participation. "}, {8, "Et bravo!"},
    };
}

} // namespace testsupport
