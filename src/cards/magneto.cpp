#include "cards/magneto.h"
#include "platform/events.h"
#include "app/survol.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/pointeurcartes.h"
#include "cards/scenes.h"
#include <array>
#include <functional>
#include <vector>

namespace cards {

namespace {

bool sonActif(const Cartes& fenetre)
{
    return fenetre.compteurson == QLatin1String("0");
}

// --- N°12 -------------------------------------------------------------------------------

enum class Couleur { Blanc, Rouge, Vert };

// One line of a screen on the picture; column 0 prints a blank line where it stands.
struct Ligne {
    int colonne;
    const char* texte;
    Couleur couleur = Couleur::Blanc;
};

QColor couleurDe(Couleur couleur)
{
    switch (couleur) {
    case Couleur::Rouge: return QColor(255, 0, 0);
    case Couleur::Vert: return QColor(0, 255, 0);
    case Couleur::Blanc: break;
    }
    return QColor(255, 255, 255);
}

constexpr Ligne vide = {0, ""};

void afficherEcran(Cartes& fenetre, int taille, const std::vector<Ligne>& lignes)
{
    platform::Surface& panneau = *fenetre.imagepage;
    panneau.cls();
    panneau.setFontSize(taille);
    for (const Ligne& ligne : lignes) {
        panneau.setForeColor(couleurDe(ligne.couleur));
        if (ligne.colonne > 0)
            panneau.tab(ligne.colonne);
        panneau.print(QString::fromUtf8(ligne.texte));
    }
}

const std::vector<Ligne> regles12 = {
    vide,
    {10, "Règles à observer"},
    vide,
    {8, "Vous pouvez déplacer le curseur de   "},
    {8, "souris de carte en carte selon les "},
    {8, "directives fournies par l'ordinateur. "},
    vide,
    {8, "En aucun cas, vous ne devez vous "},
    {8, "déplacer en diagonale et il est  "},
    {8, "interdit de passer par-dessus une  "},
    {8, "carte éliminée. A part ces   "},
    {8, "restrictions, vous pouvez vous  "},
    {8, "déplacer de gauche à droite, de"},
    {8, "haut en bas et inversement  "},
    {8, "selon votre fantaisie."},
    vide,
    {8, "Maintenant que tout est clair, "},
    {8, "veuillez vous placer librement"},
    {8, "sur l'une des cartes et cliquer", Couleur::Rouge},
    {8, "dessus pour initialiser le tour.", Couleur::Rouge},
    vide,
    {8, "CLIQUEZ SUR L'ICONE"},
    {8, "   MAGNETO POUR "},
    {8, " CONNAITRE LA SUITE."},
};

const std::vector<Ligne> conclusion12 = {
    vide,
    {10, "CONCLUSION :"},
    vide,
    {8, "Si tout va bien et "},
    {8, "c'est le cas,"},
    {8, "la seule carte qui "},
    {8, "reste est "},
    vide,
    {8, "la DAME de COEUR", Couleur::Vert},
    vide,
    {8, "Merci pour votre  "},
    {8, "participation. "},
    {8, "Et bravo!"},
};

// One recorded instruction: the step it is pressed at, its lines, where it leads.
struct Instruction12 {
    const char* etape;
    const char* deplacement;
    const char* elimination;
    const char* suivante;
    const char* voix;
};

// The first instruction, by the place of the starting card: odd ("I") or even ("P").
const Instruction12 premiereImpaire = {"0", "Déplacez-vous une fois... ", "Eliminez la carte N° 9.", "01",
                                       "sound\\A12ISI0.wav"};
const Instruction12 premierePaire = {"0", "Vous avez bien commencé.", "Eliminez la carte N° 9.", "01",
                                     "sound\\A12ISP0.wav"};

// Cards N° 9, 1, 7, 6, 4, 2, 8 and 3 go, so that N° 5 is left.
const std::array<Instruction12, 7> suite12 = {{
    {"01", "Déplacez-vous 4 fois...", "Eliminez la carte N° 1", "02", "sound\\A12IS01.wav"},
    {"02", "Déplacez-vous 5 fois...", "Eliminez la carte N° 7", "03", "sound\\A12IS02.wav"},
    {"03", "Déplacez-vous 3 fois...", "Eliminez la carte N° 6 ", "04", "sound\\A12IS03.wav"},
    {"04", "Déplacez-vous 1 fois...", "Eliminez la carte N° 4", "05", "sound\\A12IS04.wav"},
    {"05", "Déplacez-vous 2 fois...", "Eliminez la carte N° 2 ", "06", "sound\\A12IS05.wav"},
    {"06", "Déplacez-vous 5 fois...", "Eliminez la carte N° 8", "07", "sound\\A12IS06.wav"},
    {"07", "Déplacez-vous 2 fois...", "Eliminez la carte N° 3 ", "08", "sound\\A12IS07.wav"},
}};

// The even start's screen stands one line higher and keeps one blank line less before
// the invitation.
void afficherInstruction(Cartes& fenetre, const Instruction12& instruction, bool departPair)
{
    std::vector<Ligne> lignes;
    if (!departPair)
        lignes.push_back(vide);
    lignes.insert(lignes.end(), {
        {10, "INSTRUCTIONS :"},
        vide,
        {8, instruction.deplacement, Couleur::Rouge},
        {8, instruction.elimination},
        {8, "car vous n'êtes pas dessus."},
        vide,
        vide,
    });
    if (!departPair)
        lignes.push_back(vide);
    lignes.insert(lignes.end(), {
        {8, "CLIQUEZ SUR L'ICONE"},
        {8, "   MAGNETO POUR "},
        {8, " CONNAITRE LA SUITE."},
    });
    afficherEcran(fenetre, 14, lignes);
    fenetre.compteurdejeu = QString::fromLatin1(instruction.suivante);
    fenetre.jouerSon(QString::fromLatin1(instruction.voix));
}

void appuyer12(Cartes& fenetre)
{
    if (fenetre.codetour != QLatin1String("A12") || !sonActif(fenetre))
        return;
    fenetre.imagepage->setForeColor(Qt::white);
    QString& etape = fenetre.compteurdejeu;
    // Every block whose step holds runs; a block only moves the step to one already
    // tested, so a press moves the sequence one step, except that the rules and the first
    // instruction share the first press after a card was chosen.
    if (etape == QLatin1String("08")) {
        afficherEcran(fenetre, 14, conclusion12);
        fenetre.jouerSon(QStringLiteral("sound\\A12IS08.wav"));
    }
    for (auto instruction = suite12.rbegin(); instruction != suite12.rend(); ++instruction)
        if (etape == QLatin1String(instruction->etape))
            afficherInstruction(fenetre, *instruction, false);
    if (etape == QLatin1String("0")) {
        afficherEcran(fenetre, 10, regles12);
        fenetre.jouerSon(QStringLiteral("sound\\A12IS00.wav"));
    }
    if (etape == QLatin1String("0") && fenetre.compteur1 == QLatin1String("I"))
        afficherInstruction(fenetre, premiereImpaire, false);
    if (etape == QLatin1String("0") && fenetre.compteur1 == QLatin1String("P"))
        afficherInstruction(fenetre, premierePaire, true);
}

// --- N°60 -------------------------------------------------------------------------------

const std::array<Femme60, 5> femmes60 = {{
    {QStringLiteral("sound\\A60S1.Wav"), 376, 23},
    {QStringLiteral("sound\\A60S2.Wav"), 377, 25},
    {QStringLiteral("sound\\A60S3.Wav"), 378, 24},
    {QStringLiteral("sound\\A60S4.Wav"), 379, 22},
    {QStringLiteral("sound\\A60S5.Wav"), 380, 27},
}};

void appuyer60(Cartes& fenetre)
{
    if (fenetre.codetour != QLatin1String("A60") || !sonActif(fenetre))
        return;
    const int k = fenetre.compteurdejeu.toInt();
    const Femme60* femme = femme60(k);
    if (!femme)
        return;
    fenetre.jouerSon(femme->voix);
    platform::Surface& page = *fenetre.page;
    page.cls();
    montrerImagepage(fenetre, femme->portrait, 50, 50);
    // In the font the table was printed in.
    page.setCurrent(50, 300);
    page.tab(5);
    page.print(ligneFemme60(k));
}

} // namespace

void eteindreMagneto(Cartes& fenetre)
{
    if (fenetre.stylepage == QLatin1String("BC"))
        fenetre.boutonson1->setBitmap(118);
    else if (fenetre.stylepage == QLatin1String("NO"))
        fenetre.boutonson1->setBitmap(120);
}

void allumerMagneto(Cartes& fenetre)
{
    if (fenetre.stylepage == QLatin1String("BC"))
        fenetre.boutonson1->setBitmap(119);
    else if (fenetre.stylepage == QLatin1String("NO"))
        fenetre.boutonson1->setBitmap(121);
}

const Femme60* femme60(int k)
{
    if (k < 1 || k > int(femmes60.size()))
        return nullptr;
    return &femmes60[std::size_t(k - 1)];
}

QString ligneFemme60(int k)
{
    const Femme60* femme = femme60(k);
    if (!femme)
        return {};
    return prenomForce60(k) + QStringLiteral(" : ") + QString::number(femme->age)
           + QStringLiteral(" ans, célibataire.");
}

void installerMagneto(Cartes& fenetre)
{
    Cartes* f = &fenetre;
    // Hover and release belong to the button whatever the trick and the sound.
    platform::MouseHandlers& souris = fenetre.boutonson1->mouse();
    souris.mouseMove = [suite = souris.mouseMove, f](int button, int shift, int x, int y) {
        app::ecrireStatut(*f, QStringLiteral("Magnéto"));
        allumerMagneto(*f);
        if (suite)
            suite(button, shift, x, y);
    };
    souris.mouseUp = [suite = souris.mouseUp, f](int button, int shift, int x, int y) {
        eteindreMagneto(*f);
        if (suite)
            suite(button, shift, x, y);
    };

    // The press is the MouseDown, whatever the mouse button.
    auto appui = [f](void (*presse)(Cartes&)) {
        return std::function<void(const app::MouseEvent&)>([presse, f](const app::MouseEvent& event) {
            if (event.kind == app::MouseEvent::Down)
                presse(*f);
        });
    };
    platform::chainAfter(fenetre.trick(12).boutonson1, appui(appuyer12));
    platform::chainAfter(fenetre.trick(60).boutonson1, appui(appuyer60));
}

} // namespace cards
