// The first two secret pages of every miscellaneous trick, as the trick descriptions give
// them: caption, heading, style, the shape of the body, the pictures, and the data lines
// that must stand exactly as they are.
#include "secretpages.h"
#include "misc/tricktable.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace app::pages;

namespace {

// One row for each first or second secret page, sorted by trick and then by page. A trick whose
// caption says 1/1 has one row, the others two. Page 1 is headed SECRET, page 2 "SECRET (fin)"
// when it is the last, as in 2/2, and "SECRET (suite)" when more follow, as in 2/4; trick 19's
// page 2 alone has its own heading. That row also has the empty style, and trick 51 has EF where
// the rest have ST. A font change cuts a run in shape: trick 49's "5 F 8" is thirteen text lines,
// five before the change and eight after it.
const ExpectedSecretPage kPages[] = {
    {1, 1, "Tour N° 1 : Prédiction (secret, page 1/1)", "SECRET :", "ST", "6 B 9 B", {{101, 320, 170}}},
    {3, 1, "Tour N° 3 : Les 5 couleurs (secret, page 1/2)", "SECRET :", "ST", "8 B F 1 F 1 F 1 F 1 F 1 B", {}},
    {3, 2, "Tour N° 3 : Les 5 couleurs (secret, page 2/2)", "SECRET (fin) :", "ST", "F F F", {}},
    {4, 1, "Tour N° 4 : L'addition magique (secret, page 1/1)", "SECRET :", "ST", "2 B 3 B F 3", {}},
    {5, 1, "Tour N° 5 : Une autre addition magique (secret, page 1/1)", "SECRET :", "ST", "3 B F 3", {}},
    {6, 1, "Tour N° 6 : Miracle avec des cartes ESP (secret, page 1/4)", "SECRET :", "ST", "15", {}},
    {6, 2, "Tour N° 6 : Miracle avec des cartes ESP (secret, page 2/4)", "SECRET (suite) :", "ST", "16", {}},
    {7, 1, "Tour N° 7 : Les nombres psychiques (secret, page 1/3)", "SECRET :", "ST", "12", {}},
    {7, 2, "Tour N° 7 : Les nombres psychiques (secret, page 2/3)", "SECRET (suite) :", "ST", "5 B 3 B", {}},
    {8, 1, "Tour N° 8 : De 1 à 12 (secret, page 1/4)", "SECRET :", "ST", "6 B 2 F F", {{103, 144, 300}}},
    {8, 2, "Tour N° 8 : De 1 à 12 (secret, page 2/4)", "SECRET (suite) :", "ST", "7 B 1 B 6", {}},
    {9, 1, "Tour N° 9 : Tic tac toe (secret, page 1/5)", "SECRET :", "ST", "15 F", {}},
    {9, 2, "Tour N° 9 : Tic tac toe (secret, page 2/5)", "SECRET (suite) :", "ST", "5 B 2 B 1 B F F F", {}},
    {11, 1, "Tour N° 11 : Digicolor (secret, page 1/1)", "SECRET :", "ST", "8 B 1 B 4", {}},
    {13, 1, "Tour N° 13 : Coïncidence fatale (secret, page 1/3)", "SECRET :", "ST", "12", {}},
    {13, 2, "Tour N° 13 : Coïncidence fatale (secret, page 2/3)", "SECRET (suite) :", "ST", "13", {}},
    {14, 1, "Tour N° 14 : Les couleurs divinatoires (secret, page 1/4)", "SECRET :", "ST", "1 F B 5 F B 2 F B 3", {}},
    {14, 2, "Tour N° 14 : Les couleurs divinatoires (secret, page 2/4)", "SECRET (suite) :", "ST", "F 8 F B 4", {}},
    {15, 1, "Tour N° 15 : La pendule du sorcier (secret, page 1/2)", "SECRET :", "ST", "5 F B 4 B F 2", {}},
    {15, 2, "Tour N° 15 : La pendule du sorcier (secret, page 2/2)", "SECRET (fin) :", "ST", "13", {}},
    {16, 1, "Tour N° 16 : Le cadran magique (secret, page 1/2)", "SECRET :", "ST", "5 F B 4 B F 2", {}},
    {16, 2, "Tour N° 16 : Le cadran magique (secret, page 2/2)", "SECRET (fin) :", "ST", "12 B 1", {}},
    {17, 1, "Tour N° 17 : Le tour de Jojo (secret, page 1/3)", "SECRET :", "ST", "16 B", {}},
    {17, 2, "Tour N° 17 : Le tour de Jojo (secret, page 2/3)", "SECRET (suite) :", "ST", "8 B 2 B 2 B", {}},
    {18, 1, "Tour N° 18 : L'heure secrète! (secret, page 1/2)", "SECRET :", "ST", "3 B F 4 B F 4", {}},
    {18, 2, "Tour N° 18 : L'heure secrète! (secret, page 2/2)", "SECRET (fin) :", "ST", "7", {}},
    {19, 1, "Tour N° 19 : Voulez-vous jouer avec les additions ? (secret, page 1/3)", "SECRET :", "ST", "4 B 1", {}},
    {19, 2, "Tour N° 19 : Voulez-vous jouer avec les additions ? (secret, page 2/3)", "VARIANTE 1 :", "", "4 B 1", {}},
    {20, 1, "Tour N° 20 : De 1 à 14! (secret, page 1/1)", "SECRET :", "ST", "5 F B 3 B 3", {}},
    {21, 1, "Tour N° 21 : De 1 à 15! (secret, page 1/2)", "SECRET :", "ST", "3 F B 3 B 2 F B 3", {}},
    {21, 2, "Tour N° 21 : De 1 à 15! (secret, page 2/2)", "SECRET (fin) :", "ST", "4 B 2", {}},
    {22, 1, "Tour N° 22 : Quel est votre âge ? (secret, page 1/2)", "SECRET :", "ST", "4 F B 5", {}},
    {22, 2, "Tour N° 22 : Quel est votre âge ? (secret, page 2/2)", "SECRET (fin) :", "ST", "F F F", {}},
    {32, 1, "Tour N° 32 : Les 15 jetons (secret, page 1/3)", "SECRET :", "ST", "10 B F 2", {}},
    {32, 2, "Tour N° 32 : Les 15 jetons (secret, page 2/3)", "SECRET (suite) :", "ST", "F 14", {}},
    {33, 1, "Tour N° 33 : Les 17 billes (secret, page 1/1)", "SECRET :", "ST", "7 F B 2", {}},
    {34, 1, "Tour N° 34 : Les 30 chapeaux (secret, page 1/2)", "SECRET :", "ST", "2 F 10 F 4", {}},
    {34, 2, "Tour N° 34 : Les 30 chapeaux (secret, page 2/2)", "SECRET (fin) :", "ST", "F B 3", {{319, 180, 160}}},
    {37, 1, "Tour N° 37 : Le millionnaire (secret, page 1/4)", "SECRET :", "ST", "4 B 5 B 2", {}},
    {37, 2, "Tour N° 37 : Le millionnaire (secret, page 2/4)", "SECRET (suite) :", "ST", "7 B 7", {}},
    {39, 1, "Tour N° 39 : Le repas des magiciens (secret, page 1/3)", "SECRET :", "ST", "2 B 3 B 3 B", {}},
    {39, 2, "Tour N° 39 : Le repas des magiciens (secret, page 2/3)", "SECRET (suite) :", "ST", "F", {}},
    {40, 1, "Tour N° 40 : Réincarnation psychique (secret, page 1/5)", "SECRET :", "ST", "13", {}},
    {40, 2, "Tour N° 40 : Réincarnation psychique (secret, page 2/5)", "SECRET (suite) :", "ST", "12", {}},
    {42, 1, "Tour N° 42 : Le voleur de bouteilles (secret, page 1/4)", "SECRET :", "ST", "13", {}},
    {42, 2, "Tour N° 42 : Le voleur de bouteilles (secret, page 2/4)", "SECRET (suite) :", "ST", "1 B 2 B 2 F B 3", {}},
    {44, 1, "Tour N° 44 : La mémoire des nombres (secret, page 1/2)", "SECRET :", "ST", "12", {}},
    {44, 2, "Tour N° 44 : La mémoire des nombres (secret, page 2/2)", "SECRET (fin) :", "ST", "F 13 B 1", {}},
    {48, 1, "Tour N° 48 : Divination spectaculaire (secret, page 1/2)", "SECRET :", "ST", "6 B 6", {}},
    {48, 2, "Tour N° 48 : Divination spectaculaire (secret, page 2/2)", "SECRET (fin) :", "ST", "14 B 1", {}},
    {49, 1, "Tour N° 49 : Le savant calculateur (secret, page 1/4)", "SECRET :", "ST", "5 F 8", {}},
    {49, 2, "Tour N° 49 : Le savant calculateur (secret, page 2/4)", "SECRET (suite) :", "ST", "F 5 F 5", {{159, 200, 285}}},
    {50, 1, "Tour N° 50 : Lapins et chapeaux (secret, page 1/2)", "SECRET :", "ST", "12", {}},
    {50, 2, "Tour N° 50 : Lapins et chapeaux (secret, page 2/2)", "SECRET (fin) :", "ST", "F 1 B 6 B 1 F B 1", {}},
    {51, 1, "Tour N° 51 : Quatre sur seize c'est mon choix (secret, page 1/1)", "SECRET :", "EF", "13 B F 2", {}},
    {54, 1, "Tour N° 54 : Le jeu de Nim (secret, page 1/4)", "SECRET :", "ST", "12", {}},
    {54, 2, "Tour N° 54 : Le jeu de Nim (secret, page 2/4)", "SECRET (suite) :", "ST", "15", {}},
    {56, 1, "Tour N° 56 : Loterie (secret, page 1/7)", "SECRET :", "ST", "7 B 8", {}},
    {56, 2, "Tour N° 56 : Loterie (secret, page 2/7)", "SECRET (suite) :", "ST", "2 B 3 B 9", {}},
    {62, 1, "Tour N° 62 : Astro-coïncidence (secret, page 1/4)", "SECRET :", "ST", "3 B 9", {}},
    {62, 2, "Tour N° 62 : Astro-coïncidence (secret, page 2/4)", "SECRET (suite) :", "ST", "5 B 7", {}},
    {63, 1, "Tour N° 63 : Les dates du calendrier (secret, page 1/4)", "SECRET :", "ST", "14", {}},
    {63, 2, "Tour N° 63 : Les dates du calendrier (secret, page 2/4)", "SECRET (suite) :", "ST", "16", {}},
    {64, 1, "Tour N° 64 : Preditest (secret, page 1/4)", "SECRET :", "ST", "1 B 3 B 5 B F 4", {}},
    {64, 2, "Tour N° 64 : Preditest (secret, page 2/4)", "SECRET (suite) :", "ST", "2 B 3 B 2 B 3", {}},
    {69, 1, "Tour N° 69 : Le test des cinq nombres (secret, page 1/2)", "SECRET :", "ST", "12", {}},
    {69, 2, "Tour N° 69 : Le test des cinq nombres (secret, page 2/2)", "SECRET (fin) :", "ST", "1 B 6 B 3", {}},
    {73, 1, "Tour N° 73 : La mémoire du comptable (secret, page 1/3)", "SECRET :", "ST", "3 B 2 B 3 B 2 B 1", {}},
    {73, 2, "Tour N° 73 : La mémoire du comptable (secret, page 2/3)", "SECRET (suite) :", "ST", "2 B 9 B 2", {}},
    {76, 1, "Tour N° 76 : Le carré de votre naissance (secret, page 1/2)", "SECRET :", "ST", "6 B 3", {{419, 350, 200}}},
    {76, 2, "Tour N° 76 : Le carré de votre naissance (secret, page 2/2)", "SECRET (fin) :", "ST", "2 B 10 B", {}},
    {82, 1, "Tour N° 82 : Ultra rapide (secret, page 1/1)", "SECRET :", "ST", "7 F B 6", {}},
    {90, 1, "Tour N° 90 : Découverte magique (secret, page 1/2)", "SECRET :", "ST", "7 B 3 B", {}},
    {90, 2, "Tour N° 90 : Découverte magique (secret, page 2/2)", "SECRET (fin) :", "ST", "2 B 2 B F 5 B F 1", {{445, 410, 160}}},
    {94, 1, "Tour N° 94 : Le crime presque parfait (secret, page 1/7)", "SECRET :", "ST", "15 B", {}},
    {94, 2, "Tour N° 94 : Le crime presque parfait (secret, page 2/7)", "SECRET (suite) :", "ST", "14", {}},
    {95, 1, "Tour N° 95 : Le mystère des allumettes (secret, page 1/3)", "SECRET :", "ST", "3 B 4", {}},
    {95, 2, "Tour N° 95 : Le mystère des allumettes (secret, page 2/3)", "SECRET (suite) :", "ST", "12", {}},
    {97, 1, "Tour N° 97 : Gauche ou droite (secret, page 1/2)", "SECRET :", "ST", "4 F 7", {}},
    {97, 2, "Tour N° 97 : Gauche ou droite (secret, page 2/2)", "SECRET (fin) :", "ST", "F 6 B F 5", {}},
    {105, 1, "Tour N° 105 : Magic-tél (secret, page 1/6)", "SECRET :", "ST", "7 B 7", {}},
    {105, 2, "Tour N° 105 : Magic-tél (secret, page 2/6)", "SECRET (suite) :", "ST", "9 B 3", {}},
    {107, 1, "Tour N° 107 : Une mémoire extraordinaire (secret, page 1/6)", "SECRET :", "ST", "8 F B F 1 F 5 B F B", {}},
    {107, 2, "Tour N° 107 : Une mémoire extraordinaire (secret, page 2/6)", "SECRET (suite) :", "ST", "6 B F F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1 F 1", {}},
    {108, 1, "Tour N° 108 : Ordibrivane (secret, page 1/6)", "SECRET :", "ST", "13", {}},
    {108, 2, "Tour N° 108 : Ordibrivane (secret, page 2/6)", "SECRET (suite) :", "ST", "2", {{466, 70, 100}}},
    {110, 1, "Tour N° 110 : L'esprit des symboles (secret, page 1/5)", "SECRET :", "ST", "8 B 2", {}},
    {110, 2, "Tour N° 110 : L'esprit des symboles (secret, page 2/5)", "SECRET (suite) :", "ST", "3 B 10", {}},
    {112, 1, "Tour N° 112 : Le test des 3 couleurs (secret, page 1/5)", "SECRET :", "ST", "7 B", {}},
    {112, 2, "Tour N° 112 : Le test des 3 couleurs (secret, page 2/5)", "SECRET (suite) :", "ST", "14 B 1", {}},
    {114, 1, "Tour N° 114 : Le choix coloré (secret, page 1/4)", "SECRET :", "ST", "13", {{479, 498, 60}}},
    {114, 2, "Tour N° 114 : Le choix coloré (secret, page 2/4)", "SECRET (suite) :", "ST", "5 B 7", {}},
    {120, 1, "Tour N° 120 : Disparition (secret, page 1/1)", "SECRET :", "ST", "5 B 3 B 5", {{487, 524, 278}}},
    {127, 1, "Tour N° 127 : Le carré magique (secret, page 1/4)", "SECRET :", "ST", "3 B 5 B 5", {}},
    {127, 2, "Tour N° 127 : Le carré magique (secret, page 2/4)", "SECRET (suite) :", "ST", "2 B F 4 B F 2 B 3", {}},
    {128, 1, "Tour N° 128 : Le fin gastronome (secret, page 1/1)", "SECRET :", "ST", "6 B 5 B 2", {}},
    {129, 1, "Tour N° 129 : Le chapeau du magicien (secret, page 1/1)", "SECRET :", "ST", "4 B 2 B 1 B", {{111, 300, 250}}},
    {130, 1, "Tour N° 130 : La mémoire du calendrier (secret, page 1/10)", "SECRET :", "ST", "6 F 1 F 8", {}},
    {130, 2, "Tour N° 130 : La mémoire du calendrier (secret, page 2/10)", "SECRET (suite) :", "ST", "F 1 F 3 F B 6 F 4", {}},
    {131, 1, "Tour N° 131 : Le chapeau du lapin (secret, page 1/1)", "SECRET :", "ST", "9", {{115, 100, 300}}},
    {134, 1, "Tour N° 134 : La photo psychique (secret, page 1/3)", "SECRET :", "ST", "8", {}},
    {134, 2, "Tour N° 134 : La photo psychique (secret, page 2/3)", "SECRET (suite) :", "ST", "F F F B 8", {}},
};

// Text blocks whose spacing is part of the data: leading spaces line up columns and staircases,
// and several lines end in spaces, so an editor that trims or re-indents these strings changes
// what is checked. One row stands for one unbroken block. A page may have more than one, as 56/2,
// 90/2 and 110/1 do; each block is then checked on its own, and nothing is said about the text
// between them. Pages without a row here have their lines counted by the shape in kPages, which
// says nothing about the wording.
const QuotedData kQuoted[] = {
    {3, 1, {"     ROSE = 1 oui", "         JAUNE = 2 oui", "               VERT  = 3 oui",
            "                      BLEU  = 4 oui", "                             ROUGE  = 5 oui"}},
    {8, 1, {"      Explications :"}},
    {8, 2, {"Déroulement du tour."}},
    {9, 2, {"Figure 1            Figure 2             Figure 3             "}},
    {14, 1, {"1 = bleu, 2 = bleu-vert,", "3 = jaune, 4 = rouge,", "5 = vert clair, 6 = vert foncé, 7 = rose,",
             "8 = gris, 9 = orange, 10 = violet,", "11 = marron et 12 = noir."}},
    {15, 1, {"             A =  7   M = 8   T =  6", "             E =  2   O = 9   U =  3",
             "             G = 10   Q = 4   Y = 11", "             I =  5   S = 1   Z = 12"}},
    {16, 1, {"             A =  4   H =  2   P =  3", "             C =  8   I =  9   R =  5",
             "             E =  1   M = 12   S = 10", "             G =  6   O =  7   U = 11"}},
    {22, 1, {"           1 - 2 - 4 - 8 - 16 - 32 - 64 "}},
    {42, 2, {"                1   7   1", "                7       7", "                1   7   1"}},
    {44, 2, {"   +  3 1975", "   +  5 3197", "   +  9 7531", "   +  4 2086", "   +  6 4208", "   +  1 9753",
             "   +  7 5319", "   +  8 6420", "   = 43      et   45 - 43 = 2", "                    2 - 2 = 0  ",
             "                    0 - 2 = 8", "                    8 - 2 = 6", "                    6 - 2 = 4",
             "  Nombre choisi : 20864. "}},
    {48, 2, {"Liste 1 : SAC-CLEF-PIECE-BILLET-COLOMBE-  ", "              ELEPHANT-DISQUETTE.",
             "Liste 2 : BOL-LIME-CARTE-CIGARE-CHAPEAU-", "              BAGUETTE-BOUTEILLE",
             "Liste 3 : SEL-TUBE-TAPIS-ANNEAU-CISEAUX-", "              GUERIDON-TELEPHONE",
             "Liste 4 : FIL-CUBE-BALLE-CAISSE-SALIERE-", "              MOUCHOIR-PARTITION"}},
    {49, 1, {"        7583", "        2763", "        3805", "        2238", "        6372"}},
    {54, 2, {"1  1, 2  10, 3  11, 4  100, 5  101, 6  110, 7  111,"}},
    {56, 2, {"Cartons  : A = 8, B = 7, C = 9, D = 5, E = 3, F = 4,", "G = 6, H = 2, I = 1."}},
    {56, 2, {"Déplacez-vous 1 fois - Eliminez la carte N° 9  ", "Déplacez-vous 4 fois - Eliminez la carte N° 1 ",
             "Déplacez-vous 5 fois - Eliminez la carte N° 7 ", "Déplacez-vous 3 fois - Eliminez la carte N° 6 ",
             "Déplacez-vous 1 fois - Eliminez la carte N° 4 ", "Déplacez-vous 2 fois - Eliminez la carte N° 2 "}},
    {62, 2, {"Opérations à effectuer :  "}},
    {63, 2, {"- un lundi (mois de 31 jours) alors N = 85 ", "- un mardi (mois de 30 jours) alors N = 80 ",
             "- un mardi (mois de 31 jours) alors N = 80 ", "- mercredi (mois de 30 jours) alors N = 75 ",
             "- mercredi (mois de 31 jours) alors N = 75 "}},
    {64, 1, {"         ROUGE - JAUNE - BLEU", "           7       5      3", "           2       1      4",
             "           6       9      8"}},
    {73, 1, {"     Un code secret est utilisé.", "     A = 30, B = 40 et C = 50."}},
    {90, 2, {"Exemple : ", " 7   5   8   6", "12  10  13  11", " 3   1   4   2", "11   9  12   10"}},
    {90, 2, {" 7 + 10 + 4 + 10 = 31"}},
    {107, 1, {"Les sons :", "SE, CE, ZE = 0  -  CHE, JE, GE  = 6", "TE, DE     = 1  -  QUE, GUE, KE = 7",
              "ME         = 3  -  FE, VE       = 8", "RE         = 4  -  PE, BE       = 9"}},
    {108, 2, {"Exemple : Jetons rouges affichés au départ :", "Le spectateur modifie l'affichage : "}},
    {110, 1, {"Code des couleurs :   ", "NOIR = 1, ROUGE = 2, VERT = 3 et BLEU = 4.  "}},
    {110, 1, {"Code des tableaux :  ", "A = 4, B = 32, C = 16, D = 8, E = 2 et F = 1.  "}},
    {110, 2, {"Etoile = 1, carré = 2, grille = 3, ondes = 4, ", "cercle = 7, croix = 8, sablier = 9 et triangle = 0.  "}},
    {127, 2, {"         8   11  X1    1   ", "         X    2   7   12   ", "         3   X3   9    6   ",
              "        10    5   4   X2     "}},
    {130, 1, {"CODE DES MOIS", "       Mois                  Valeur  ", "Juin                           0",
              "Septembre - Décembre           1", "Avril - Juillet                2", "Janvier - Octobre              3",
              "Mai                            4", "Août                           5", "Février - Mars - Novembre      6"}},
    {130, 2, {"CODE DES JOURS", "Dimanche = 1. Lundi = 2. Mardi = 3.", "    Mercredi = 4. Jeudi = 5.",
              "    Vendredi = 6. Samedi = 0."}},
};

} // namespace

// Compares three sources that must agree: the rows of kPages, the page files and the window's
// trick table. The first check compares page by page, so it names a page that has a row but no
// file, or a file but no row. It can't see a trick absent from both, and the count taken from the
// table covers that case. A new trick with secret pages therefore needs its table row, its page
// file and its one or two rows in kPages together.
TEST(MiscSecretPagesStructure, EveryTrickHasItsFirstTwoSecretPages)
{
    // Pairs of trick and page number, so trick 130 gives {130, 1} and {130, 2}. The set makes the
    // order of the rows in kPages irrelevant to the comparison.
    std::set<std::pair<int, int>> expected;
    // A row entered twice leaves one pair here, so this test does not notice the repetition; the
    // loops over kPages in the next test would simply check that page twice.
    for (const ExpectedSecretPage& page : kPages)
        expected.insert({page.trick, page.k});
    // Built from the page counts the page files give, not from the captions. Each count is cut at
    // 2: trick 1 with one secret page gives {1, 1}, trick 56 with seven gives {56, 1} and {56, 2},
    // and a trick with no secret page gives nothing because the loop does not start.
    std::set<std::pair<int, int>> written;
    for (const TrickPages* trick : miscTricks())
        for (int k = 1; k <= std::min(2, trick->secretPages); ++k)
            written.insert({trick->trick, k});
    // Equality works in both directions, so neither set may hold a pair the other lacks. It is an
    // EXPECT, so the count against the table below still runs after a mismatch and can tell
    // whether the rows or the page files are the side that differs from the window.
    EXPECT_EQ(written, expected);
    // Read from the window's table, so that a row whose page file is missing shows here too.
    size_t pagesOfTheTable = 0;
    // Adds the same cut at 2 as the loop above, and the two must stay alike: if the tests came to
    // cover the first three pages, both limits and kPages would have to change together. A table
    // row without secret pages adds 0.
    for (const app::TrickInfo& row : misc::trickTable())
        pagesOfTheTable += static_cast<size_t>(std::min(2, row.secretPages));
    // Compares totals only, so it shows that a page is missing but not which one. It uses the size
    // of the set rather than the length of kPages, so that a row entered twice can't make up for a
    // row left out.
    EXPECT_EQ(expected.size(), pagesOfTheTable);
}

// Checks the content of the pages whose presence the test above establishes. Pictures here are
// only those placed on the page itself. Tricks 108 and 114 show a second bitmap beside it: 108/2
// has 466 at (70, 100) in its row, while 465 at (350, 100) belongs to a separate card control and
// is checked in the window tests. Such a second bitmap must not be added to the row.
TEST(MiscSecretPagesStructure, PagesHaveTheirCaptionHeadingShapeAndPictures)
{
    // Each row is passed whole, since the caption, heading, style, shape and pictures describe one
    // page together; the trick and page number in it say which page to compare.
    for (const ExpectedSecretPage& expected : kPages)
        expectSecretPageAsDescribed(expected);
}

// Guards the figures a reader calculates with, because a wrong digit would leave the shape of the
// page unchanged. In 44/2 the first digits 3, 5, 9, 4, 6, 1, 7 and 8 add up to 43, and 45 - 43 = 2
// is the digit missing from 1 to 9. Taking 2 away again and again, units only, gives 0, 8, 6 and
// 4, hence the 20864 of the last line. A change to one of these lines has to be carried through
// the others.
TEST(MiscSecretPagesStructure, DataLinesStandAsTheTrickPrintsThem)
{
    // Other blocks keep rules that help to check an edit. In 90/2 four numbers taken one from each
    // row and column give 31, as 7 + 10 + 4 + 10 does. In 64/1 each colour's column adds up to 15,
    // red being 7 + 2 + 6. In 48/2 each list has one word of each length from 3 to 9 letters. In
    // 130/1 a month's code is the previous one plus that month's length, modulo 7, in a common
    // year: January 3 + 31 = 34 leaves 6, the code of February.
    for (const QuotedData& quoted : kQuoted)
        expectQuotedData(quoted);
}

// Pages printed at another column than the secret pages' usual 3.
TEST(MiscSecretPagesStructure, PagesPrintedAtTheirOwnColumn)
{
    // The column is no part of ExpectedSecretPage, so a page that departs from the usual 3 is
    // listed here as well as in kPages. A page missing from this list is not checked for its
    // column at all.
    struct Case { int trick; int k; int column; };
    // Six of these pages stand at column 5 and 107/2 at column 1. Both pages of trick 17 are
    // listed since each page is looked at separately.
    const Case cases[] = {{17, 1, 5}, {17, 2, 5}, {18, 2, 5}, {120, 1, 5}, {127, 2, 5}, {131, 1, 5}, {107, 2, 1}};
    // The cases share one test, and a missing page raises an exception in secretPage, which ends
    // the loop: the cases after it are then not checked. A wrong column only records a failure and
    // goes on to the next case.
    for (const Case& c : cases) {
        // A reference to the page secretPage hands back, only read here.
        const Page& page = secretPage(c.trick, c.k);
        // Zero stands for a page that changes no column. No case expects 0, so a page that lost
        // its column change fails instead of passing unnoticed.
        int last = 0;
        // An item can be of several kinds, and get_if gives null for those that are not a column
        // change, so text, blanks and the rest are passed over. A later change overwrites an
        // earlier one: a page that went to 5 and then back to 3 would end with 3 and fail.
        for (const PageItem& item : page.items)
            if (const auto* column = std::get_if<ColumnChange>(&item))
                last = column->column;
        // The trick and page are added to the message because the two numbers compared would not
        // tell which of the seven cases failed.
        EXPECT_EQ(last, c.column) << "N°" << c.trick << " page " << c.k;
    }
}
