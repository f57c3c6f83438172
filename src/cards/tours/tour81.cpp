// N°81 "Le joueur de poker": the spectator adds the values of the two top cards of a
// prepared deck (always 14 or 15) and finds his player's first name in the table; the
// letters in the magician's envelope spell it, ROMAIN and MARION being the same six letters.
#include "cards/cartes.h"
#include "cards/instructions.h"
#include "cards/tours/tour81.h"
#include <QFontMetrics>

namespace cards {

namespace {

constexpr int kTour = 81;

const std::vector<std::vector<Player81>> joueurs = {
    {{"ALAIN", 1}, {"BRUNO", 8}, {"DIDIER", 23}},
    {{"ERIC", 5}, {"FRANCK", 25}, {"MARION", 15}},
    {{"GILLES", 18}, {"HENRI", 4}, {"JULIEN", 20}},
    {{"LOUIS", 7}, {"MARC", 12}, {"OLIVIER", 3}},
    {{"PASCAL", 19}, {"RAYMOND", 26}, {"SERGE", 9}},
    {{"THIERRY", 21}, {"ROMAIN", 14}, {"VINCENT", 2}},
    {{"XAVIER", 22}, {"YVES", 16}, {"ANDRE", 6}},
    {{"BERNARD", 17}, {"CLAUDE", 10}, {"DENIS", 13}},
    {{"GERARD", 3}, {"MICHEL", 11}},
};

const QString policeDesJoueurs = QStringLiteral("Courier New");
constexpr int tailleDesJoueurs = 18;
constexpr QPoint premiereLigne(4, 10);
// Nine lines this far apart keep the parentheses of the last one on the page, the table as
// far from the page's foot as from its top.
constexpr int pasDesLignes = 48;
const QString entreDeuxJoueurs = QStringLiteral("   ");

QString entree(const Player81& joueur)
{
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(joueur.firstName)).arg(joueur.number);
}

void afficherJoueurs(platform::Surface& page)
{
    page.setFontName(policeDesJoueurs);
    page.setFontSize(tailleDesJoueurs);
    page.setForeColor(QColor(255, 0, 0));
    int y = premiereLigne.y();
    for (const auto& ligne : joueurs) {
        QStringList entrees;
        for (const Player81& joueur : ligne)
            entrees << entree(joueur);
        page.printAt(premiereLigne.x(), y, entrees.join(entreDeuxJoueurs));
        y += pasDesLignes;
    }
}

// The name the box after the table hides: 14 gives ROMAIN, out of sight, and 15 gives
// MARION, in sight, so the magician knows the name before the envelope is opened.
constexpr const char* prenomCache = "ROMAIN";

// Where that name is printed: the top-left corner of its entry on the page, in the weight
// the page prints the table in.
QPoint placeDuPrenom(const platform::Surface& page, const char* prenom)
{
    const QFontMetrics mesure(platform::screenFont(policeDesJoueurs, tailleDesJoueurs, page.fontBold()));
    for (std::size_t rangee = 0; rangee < joueurs.size(); ++rangee) {
        QString avant;
        for (const Player81& joueur : joueurs[rangee]) {
            if (qstrcmp(joueur.firstName, prenom) == 0)
                return premiereLigne + QPoint(mesure.horizontalAdvance(avant), pasDesLignes * int(rangee));
            avant += entree(joueur) + entreDeuxJoueurs;
        }
    }
    return premiereLigne;
}

// The box's corner a little above and left of the name, so that its frame covers the whole
// entry, number included, whatever the window's size.
QPoint boiteSurLePrenom(const platform::Surface& page)
{
    return placeDuPrenom(page, prenomCache) - QPoint(12, 12);
}

} // namespace

const std::vector<std::vector<Player81>>& players81()
{
    return joueurs;
}

void installerTour81(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        const Recipient magicien = Recipient::Magician;
        const Recipient spectateur = Recipient::Spectator;
        playInstructions({
            {" Monsieur le magicien sortez je vous prie la petite enveloppe que je vous ai demandé d'apporter et "
             "mettez-là bien en vue devant moi.",
             magicien, {}},
            {"Parfait. Veuillez aussi prendre un jeu de cartes car il va nous être utile pour l'expérience que je "
             "vais proposer.",
             magicien, {}},
            {"Choisissez une personne sympathique pour cette expérience...", magicien, {}},
            {"Vous avez fait le bon choix, mes compliments. ", magicien, {}},
            {"Veuillez, je vous prie couper le jeu et compléter la coupe.", spectateur, {}},
            {"Veuillez, autant de fois que vous le souhaitez, recouper et compléter la coupe à chaque fois. ",
             spectateur, {}},
            {"Maintenant je vous propose de regardez, à l'insu de mon ami magicien, les deux premières cartes du "
             "jeu et d'additionnez mentalement leurs valeurs. Attention, un valet vaut 11, une dame 12 et un roi 13.",
             spectateur, {}},
            {"Maintenant vont apparaître à l'écran des prénoms de joueurs de poker. A chaque prénom est associé un "
             "nombre. Veuillez noter le prénom associé à votre nombre.",
             spectateur, [&fenetre] { afficherJoueurs(*fenetre.page); }},
            {"Avez-vous noté votre prénom ?", spectateur, {}, boiteSurLePrenom(*fenetre.page)},
            {"A présent, veuillez sortir le petit paquet de lettres qui se trouve dans l'enveloppe", spectateur, {}},
            {"Vous pouvez constater qu'avec toutes les lettres vous pouvez recomposer le prénom auquel vous pensez.",
             spectateur, {}},
        }, fenetre.page);
    });
}

} // namespace cards
