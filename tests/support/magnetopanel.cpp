#include "support/magnetopanel.h"

namespace testsupport {

namespace {

const QColor rouge(255, 0, 0);
const QColor vert(0, 255, 0);

} // namespace

QImage panneauAttendu(const platform::Surface& boite, int picture, const QColor& encre, double taille,
                      const std::vector<LignePanneau>& lignes)
{
    platform::Surface attendu;
    attendu.resize(boite.size());
    attendu.setBackColor(boite.backColor());
    attendu.setBitmap(picture);
    attendu.setFontName(QStringLiteral("Times New Roman"));
    attendu.setFontBold(boite.fontBold());
    attendu.setFontSize(taille);
    for (const LignePanneau& l : lignes) {
        attendu.setForeColor(l.couleur.isValid() ? l.couleur : encre);
        if (l.colonne)
            attendu.tab(l.colonne);
        attendu.print(QString::fromUtf8(l.texte));
    }
    return attendu.snapshot();
}

const std::vector<LignePanneau>& reglesMagneto()
{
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
