#include "cards/carddata.h"
#include "cards/layouts.h"
#include "platform/bitmaps.h"

namespace cards {

const std::array<Textes52, 52>& textes52()
{
    // Written out whole rather than composed, so that the one card that breaks the
    // pattern (the ten of clubs, "cette carte") reads like all the others.
    static const std::array<Textes52, 52> table = {{
        {"card2c", QStringLiteral("Vous avez choisi le 2 de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre brillant pouvoir.")},
        {"card2d", QStringLiteral("Vous avez choisi le 2 de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre brillant pouvoir.")},
        {"card2h", QStringLiteral("Vous avez choisi le 2 de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre brillant pouvoir.")},
        {"card2s", QStringLiteral("Vous avez choisi le 2 de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre brillant pouvoir.")},
        {"card3c", QStringLiteral("Vous avez choisi le 3 de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre étonnant pouvoir.")},
        {"card3d", QStringLiteral("Vous avez choisi le 3 de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre étonnant pouvoir.")},
        {"card3h", QStringLiteral("Vous avez choisi le 3 de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre étonnant pouvoir.")},
        {"card3s", QStringLiteral("Vous avez choisi le 3 de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre étonnant pouvoir.")},
        {"card4c", QStringLiteral("Vous avez choisi le 4 de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre extraordinaire pouvoir.")},
        {"card4d", QStringLiteral("Vous avez choisi le 4 de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre extraordinaire pouvoir.")},
        {"card4h", QStringLiteral("Vous avez choisi le 4 de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre extraordinaire pouvoir.")},
        {"card4s", QStringLiteral("Vous avez choisi le 4 de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre extraordinaire pouvoir.")},
        {"card5c", QStringLiteral("Vous avez choisi le 5 de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre incroyable pouvoir.")},
        {"card5d", QStringLiteral("Vous avez choisi le 5 de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre incroyable pouvoir.")},
        {"card5h", QStringLiteral("Vous avez choisi le 5 de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre incroyable pouvoir.")},
        {"card5s", QStringLiteral("Vous avez choisi le 5 de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre incroyable pouvoir.")},
        {"card6c", QStringLiteral("Vous avez choisi le 6 de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre fantastique pouvoir.")},
        {"card6d", QStringLiteral("Vous avez choisi le 6 de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre fantastique pouvoir.")},
        {"card6h", QStringLiteral("Vous avez choisi le 6 de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre fantastique pouvoir.")},
        {"card6s", QStringLiteral("Vous avez choisi le 6 de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre fantastique pouvoir.")},
        {"card7c", QStringLiteral("Vous avez choisi le 7 de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre magique pouvoir.")},
        {"card7d", QStringLiteral("Vous avez choisi le 7 de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre magique pouvoir.")},
        {"card7h", QStringLiteral("Vous avez choisi le 7 de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre magique pouvoir.")},
        {"card7s", QStringLiteral("Vous avez choisi le 7 de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre magique pouvoir.")},
        {"card8c", QStringLiteral("Vous avez choisi le 8 de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre magnifique pouvoir.")},
        {"card8d", QStringLiteral("Vous avez choisi le 8 de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre magnifique pouvoir.")},
        {"card8h", QStringLiteral("Vous avez choisi le 8 de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre magnifique pouvoir.")},
        {"card8s", QStringLiteral("Vous avez choisi le 8 de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre magnifique pouvoir.")},
        {"card9c", QStringLiteral("Vous avez choisi le 9 de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre merveilleux pouvoir.")},
        {"card9d", QStringLiteral("Vous avez choisi le 9 de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre merveilleux pouvoir.")},
        {"card9h", QStringLiteral("Vous avez choisi le 9 de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre merveilleux pouvoir.")},
        {"card9s", QStringLiteral("Vous avez choisi le 9 de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre merveilleux pouvoir.")},
        {"card10c", QStringLiteral("Vous avez choisi le 10 de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver cette carte grâce à votre phénoménal pouvoir.")},
        {"card10d", QStringLiteral("Vous avez choisi le 10 de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre phénoménal pouvoir.")},
        {"card10h", QStringLiteral("Vous avez choisi le 10 de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre phénoménal pouvoir.")},
        {"card10s", QStringLiteral("Vous avez choisi le 10 de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre phénoménal pouvoir.")},
        {"cardac", QStringLiteral("Vous avez choisi l'AS de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre admirable pouvoir.")},
        {"cardad", QStringLiteral("Vous avez choisi l'AS de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre admirable pouvoir.")},
        {"cardah", QStringLiteral("Vous avez choisi l'AS de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre admirable pouvoir.")},
        {"cardas", QStringLiteral("Vous avez choisi l'AS de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre admirable pouvoir.")},
        {"cardjc", QStringLiteral("Vous avez choisi le VALET de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre renversant pouvoir.")},
        {"cardjd", QStringLiteral("Vous avez choisi le VALET de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre renversant pouvoir.")},
        {"cardjh", QStringLiteral("Vous avez choisi le VALET de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre renversant pouvoir.")},
        {"cardjs", QStringLiteral("Vous avez choisi le VALET de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre renversant pouvoir.")},
        {"cardqc", QStringLiteral("Vous avez choisi la DAME de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre surprenant pouvoir.")},
        {"cardqd", QStringLiteral("Vous avez choisi la DAME de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre surprenant pouvoir.")},
        {"cardqh", QStringLiteral("Vous avez choisi la DAME de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre surprenant pouvoir.")},
        {"cardqs", QStringLiteral("Vous avez choisi la DAME de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre surprenant pouvoir.")},
        {"cardkc", QStringLiteral("Vous avez choisi le ROI de TREFLE."),
         QStringLiteral("Au travail, veuillez trouver le nom de la carte grâce à votre stupéfiant pouvoir.")},
        {"cardkd", QStringLiteral("Vous avez choisi le ROI de CARREAU."),
         QStringLiteral("Au travail, veuillez deviner le nom de la carte grâce à votre stupéfiant pouvoir.")},
        {"cardkh", QStringLiteral("Vous avez choisi le ROI de COEUR."),
         QStringLiteral("Au travail, veuillez donner le nom de la carte grâce à votre stupéfiant pouvoir.")},
        {"cardks", QStringLiteral("Vous avez choisi le ROI de PIQUE."),
         QStringLiteral("Au travail, veuillez dire le nom de la carte grâce à votre stupéfiant pouvoir.")},
    }};
    return table;
}

const Textes52* textes52(const QString& carte)
{
    const int face = cardFace(carte);
    if (face == 0)
        return nullptr;
    return &textes52()[face - platform::imagecarte(0, 0)];
}

const std::array<int, 52>& ordreapparition()
{
    // The rank cycle 2, K, 7, 8, Q, 3, 10, A, 5, 9, J, 6, 4 runs through the suits up to
    // the queen of hearts; the four and six of hearts follow, then the cycle resumes at
    // the three and ends on the jack of diamonds, the card the magician predicts.
    static const std::array<int, 52> table = {
        217, 268, 240, 243, 261, 222, 252, 255, 229, 246, 260, 236, 225,
        218, 266, 239, 244, 262, 224, 251, 254, 231, 248, 259, 233, 226,
        220, 267, 237, 242, 264, 223, 249, 253, 232, 247, 257, 234, 228,
        219, 265, 238, 241, 263, 227, 235, 221, 250, 256, 230, 245, 258,
    };
    return table;
}

int visageFlou12(const QString& carte)
{
    static const struct {
        const char* carte;
        int flou;
    } visages[] = {
        {"cardjd", 270}, {"cardjh", 271}, {"cardjs", 272}, {"cardkc", 273}, {"cardkh", 274},
        {"cardks", 275}, {"cardqd", 276}, {"cardqh", 277}, {"cardqs", 278},
    };
    for (const auto& visage : visages)
        if (carte == QLatin1String(visage.carte))
            return visage.flou;
    return 0;
}

} // namespace cards
