#include "app/magneto.h"

#include "app/fenetretour.h"
#include "app/imagepage.h"
#include "app/hover.h"
#include <array>
#include <vector>

namespace app {

namespace {

bool sonActif(const FenetreTour& fenetre)
{
    return fenetre.compteurson == QLatin1String("0");
}

enum class Couleur { Encre, Rouge, Vert };

// One line of a screen; column 0 prints a blank line where it stands.
struct Ligne {
    int colonne;
    const char* texte;
    Couleur couleur = Couleur::Encre;
};

constexpr Ligne vide = {0, ""};

void afficherEcran(FenetreTour& fenetre, const SequenceMagneto& sequence, int taille, const std::vector<Ligne>& lignes)
{
    platform::Surface& panneau = *fenetre.imagepage;
    panneau.cls();
    panneau.setFontSize(taille);
    for (const Ligne& ligne : lignes) {
        switch (ligne.couleur) {
        case Couleur::Encre: panneau.setForeColor(sequence.encre); break;
        case Couleur::Rouge: panneau.setForeColor(QColor(255, 0, 0)); break;
        case Couleur::Vert: panneau.setForeColor(QColor(0, 255, 0)); break;
        }
        if (ligne.colonne > 0)
            panneau.tab(ligne.colonne);
        panneau.print(QString::fromUtf8(ligne.texte));
    }
}

void parler(FenetreTour& fenetre, const SequenceMagneto& sequence, const char* suffixe)
{
    fenetre.jouerSon(sequence.voix + QLatin1String(suffixe) + QLatin1String(".wav"));
}

const std::vector<Ligne> regles = {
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

std::vector<Ligne> conclusion(const SequenceMagneto& sequence)
{
    return {
        vide,
        {10, "CONCLUSION :"},
        vide,
        {8, "Si tout va bien et "},
        {8, "c'est le cas,"},
        {8, "la seule carte qui "},
        {8, "reste est "},
        vide,
        {8, sequence.derniere, Couleur::Vert},
        vide,
        {8, "Merci pour votre  "},
        {8, "participation. "},
        {8, "Et bravo!"},
    };
}

// One recorded instruction: the step it is pressed at, its lines, where it leads, and the
// end of its voice's name.
struct Instruction {
    const char* etape;
    const char* deplacement;
    const char* elimination;
    const char* suivante;
    const char* voix;
};

// The first instruction, by the place the spectator starts from: odd ("I") or even ("P").
const Instruction premiereImpaire = {"0", "Déplacez-vous une fois... ", "Eliminez la carte N° 9.", "01", "I0"};
const Instruction premierePaire = {"0", "Vous avez bien commencé.", "Eliminez la carte N° 9.", "01", "P0"};

// Numbers 9, 1, 7, 6, 4, 2, 8 and 3 go, so that number 5 is left: every move changes the
// parity of the place, and each named card is one the spectator cannot stand on then.
const std::array<Instruction, 7> suite = {{
    {"01", "Déplacez-vous 4 fois...", "Eliminez la carte N° 1", "02", "01"},
    {"02", "Déplacez-vous 5 fois...", "Eliminez la carte N° 7", "03", "02"},
    {"03", "Déplacez-vous 3 fois...", "Eliminez la carte N° 6 ", "04", "03"},
    {"04", "Déplacez-vous 1 fois...", "Eliminez la carte N° 4", "05", "04"},
    {"05", "Déplacez-vous 2 fois...", "Eliminez la carte N° 2 ", "06", "05"},
    {"06", "Déplacez-vous 5 fois...", "Eliminez la carte N° 8", "07", "06"},
    {"07", "Déplacez-vous 2 fois...", "Eliminez la carte N° 3 ", "08", "07"},
}};

// The even start's screen stands one line higher and keeps one blank line less before
// the invitation.
void afficherInstruction(FenetreTour& fenetre, const SequenceMagneto& sequence, const Instruction& instruction,
                         bool departPair)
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
    afficherEcran(fenetre, sequence, 14, lignes);
    fenetre.compteurdejeu = QString::fromLatin1(instruction.suivante);
    parler(fenetre, sequence, instruction.voix);
}

// A frame lies 5 pixels outside its 71 x 96 picture; its inside is never painted, whatever
// fill an earlier screen left.
void tracerCadre(platform::Surface& page, QPoint coin, const QColor& couleur)
{
    page.setFillStyle(1);
    page.box(coin.x() - 5, coin.y() - 5, coin.x() + 71 + 5, coin.y() + 96 + 5, couleur);
}

} // namespace

const std::array<PlaceMagneto, 9>& grilleMagneto()
{
    static const std::array<PlaceMagneto, 9> grille = {{
        {"cardjs", {20, 20}},
        {"cardkh", {111, 20}},
        {"cardqd", {202, 20}},
        {"cardqh", {20, 136}},
        {"cardjd", {111, 136}},
        {"cardkc", {202, 136}},
        {"cardks", {20, 252}},
        {"cardqs", {111, 252}},
        {"cardjh", {202, 252}},
    }};
    return grille;
}

int placeMagneto(const QString& image)
{
    for (std::size_t k = 0; k < grilleMagneto().size(); ++k)
        if (image == QLatin1String(grilleMagneto()[k].image))
            return int(k);
    return -1;
}

void placerSpectateur(FenetreTour& fenetre, int k)
{
    if (k < 0 || k >= int(grilleMagneto().size()))
        return;
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(4);
    for (int place = 0; place < int(grilleMagneto().size()); ++place)
        tracerCadre(page, grilleMagneto()[std::size_t(place)].coin, place == k ? QColor(255, 255, 0) : page.backColor());
    fenetre.jouerSon(QStringLiteral("sound\\click.wav"));
    // "I" on the corners and the centre, "P" in the middle of a side: every move to a
    // neighbour changes it, which is what the instructions count on. The first
    // instruction freezes the letter of the place the spectator started from.
    if (fenetre.compteurdejeu == QLatin1String("0"))
        fenetre.compteur1 = (k / 3 + k % 3) % 2 == 0 ? QStringLiteral("I") : QStringLiteral("P");
}

void quitterPlace(FenetreTour& fenetre, int k)
{
    if (k < 0 || k >= int(grilleMagneto().size()))
        return;
    platform::Surface& page = *fenetre.page;
    page.setDrawWidth(4);
    tracerCadre(page, grilleMagneto()[std::size_t(k)].coin, page.backColor());
    fenetre.jouerSon(QStringLiteral("sound\\click.wav"));
}

void eteindreMagneto(FenetreTour& fenetre)
{
    if (fenetre.stylepage == QLatin1String("BC"))
        fenetre.boutonson1->setBitmap(118);
    else if (fenetre.stylepage == QLatin1String("NO"))
        fenetre.boutonson1->setBitmap(120);
}

void allumerMagneto(FenetreTour& fenetre)
{
    if (fenetre.stylepage == QLatin1String("BC"))
        fenetre.boutonson1->setBitmap(119);
    else if (fenetre.stylepage == QLatin1String("NO"))
        fenetre.boutonson1->setBitmap(121);
}

void installerFacesMagneto(FenetreTour& fenetre)
{
    FenetreTour* f = &fenetre;
    platform::MouseHandlers& souris = fenetre.boutonson1->mouse();
    platform::chainAfter(souris.mouseMove, [f](int, int, int, int) {
        writeStatus(*f, QStringLiteral("Magnéto"));
        allumerMagneto(*f);
    });
    platform::chainAfter(souris.mouseUp, [f](int, int, int, int) { eteindreMagneto(*f); });
}

void ouvrirMagneto(FenetreTour& fenetre, const SequenceMagneto& sequence)
{
    showImagepage(fenetre, sequence.panneau, 325, 10);
    platform::Surface& panneau = *fenetre.imagepage;
    panneau.setForeColor(sequence.encre);
    panneau.setFontName(QStringLiteral("Times New Roman"));
    panneau.setFontSize(16);
    panneau.cls();
    const QString lignes[] = {QString(), QString(), QString(),
                              QStringLiteral("CLIQUEZ SUR "), QStringLiteral("L'ICÔNE MAGNETO"),
                              QStringLiteral("POUR CONNAÎTRE"), QStringLiteral("  LA SUITE")};
    for (const QString& ligne : lignes) {
        panneau.tab(5);
        panneau.print(ligne);
    }

    const bool son = sonActif(fenetre);
    fenetre.boutonson1->move(149, 388);
    fenetre.boutonson1->setEnabled(son);
    fenetre.boutonson1->setVisible(son);
    if (son)
        fenetre.boutonson1->raise();
}

void consigneSuivante(FenetreTour& fenetre, const SequenceMagneto& sequence)
{
    if (!sonActif(fenetre))
        return;
    fenetre.imagepage->setFontName(QStringLiteral("Times New Roman"));
    fenetre.imagepage->setForeColor(sequence.encre);
    QString& etape = fenetre.compteurdejeu;
    // Every block whose step holds runs; a block only moves the step to one already
    // tested, so a press moves the sequence one step, except that the rules and the first
    // instruction share the first press after a place was chosen.
    if (etape == QLatin1String("08")) {
        afficherEcran(fenetre, sequence, 14, conclusion(sequence));
        parler(fenetre, sequence, "08");
    }
    for (auto instruction = suite.rbegin(); instruction != suite.rend(); ++instruction)
        if (etape == QLatin1String(instruction->etape))
            afficherInstruction(fenetre, sequence, *instruction, false);
    if (etape == QLatin1String("0")) {
        afficherEcran(fenetre, sequence, 10, regles);
        parler(fenetre, sequence, "00");
    }
    if (etape == QLatin1String("0") && fenetre.compteur1 == QLatin1String("I"))
        afficherInstruction(fenetre, sequence, premiereImpaire, false);
    if (etape == QLatin1String("0") && fenetre.compteur1 == QLatin1String("P"))
        afficherInstruction(fenetre, sequence, premierePaire, true);
}

} // namespace app
