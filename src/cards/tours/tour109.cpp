// N°109 "Mission impossible": three yes/no questions, each followed by a word to spell while
// dealing; whether the spectator lies or not, the words always count 17 letters, as many as
// MISSION IMPOSSIBLE, which finds the card. Played wholly in its start.
#include "cards/cartes.h"
#include "cards/circles.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace cards {

namespace {

constexpr int kTour = 109;

const QString finDeQuestion = QStringLiteral(" Bien sur, vous n'êtes pas obligé de dire la vérité.");

// A node asks its question; each answer gives an instruction and leads to the next node
// (nullptr: the final instruction).
struct Noeud {
    const char* question;
    const char* siOui;
    const Noeud* apresOui;
    const char* siNon;
    const Noeud* apresNon;
};

const char* const epelerFigure = "Distribuez les cartes une par une en épelant F-I-G-U-R-E.";
const char* const epelerPoints = "Distribuez les cartes une par une en épelant P-O-I-N-T-S.";

const Noeud figureA{
    "Votre carte est une FIGURE (roi, dame ou valet) ou une carte ayant des POINTS (10, 9, 8, 7, etc). "
    "Si c'est une FIGURE cliquez sur OUI, si ce sont des points cliquez sur NON.",
    epelerFigure, nullptr, epelerPoints, nullptr};
const Noeud figureB{
    "Votre carte est une FIGURE (roi, dame ou valet) ou une carte à POINT (10, 9, 8, 7, etc). "
    "Si c'est une FIGURE cliquez sur OUI, si c'est à point cliquez sur NON.",
    epelerFigure, nullptr, epelerPoints, nullptr};
const Noeud hauteOuBasse{
    "Votre carte est une carte HAUTE (as, roi, dame, valet, dix) ou une carte BASSE (9, 8, 7, 6, etc). "
    "Si c'est une carte HAUTE cliquez sur OUI, si c'est une carte BASSE cliquez sur NON.",
    "Distribuez les cartes une par une en épelant H-A-U-T-E.", nullptr,
    "Distribuez les cartes une par une en épelant B-A-S-S-E.", nullptr};
const Noeud rouge{
    "Votre carte est de la famille des COEURS ou des CARREAUX. "
    "Si c'est du COEUR cliquez sur OUI, si c'est du CARREAU cliquez sur NON.",
    "Distribuez les cartes une par une en épelant C-O-E-U-R-S", &figureA,
    "Distribuez les cartes une par une en épelant C-A-R-R-E-A-U.", &hauteOuBasse};
const Noeud noir{
    "Votre carte est de la famille des PIQUES ou des TREFLES. "
    "Si c'est du PIQUE cliquez sur OUI, si c'est du TREFLE cliquez sur NON.",
    "Distribuez les cartes une par une en épelant P-I-Q-U-E-S.", &figureB,
    "Distribuez les cartes une par une en épelant T-R-E-F-L-E-S.", &hauteOuBasse};
const Noeud couleur{
    "Votre carte est ROUGE ou NOIRE. Si elle est ROUGE cliquez sur OUI, si elle est NOIRE cliquez sur NON.",
    "Distribuez les cartes une par une en épelant R-O-U-G-E", &rouge,
    "Distribuez les cartes une à une en épelant N-O-I-R-E.", &noir};

const char* const solution =
    "Maintenant, ramassez toutes les cartes distribuées et placez-les sur le jeu. Je vous rappelle "
    "qu'aux questions posées vous avez pu mentir ou dire la vérité. Voici donc ma solution : Distribuez "
    "les cartes une par une en épelant le mot M-I-S-S-I-O-N - I-M-P-O-S-S-I-B-L-E. "
    " Vous constaterez que la dernière carte épelée sera votre carte.";

void jouer(platform::Dialogs& boites)
{
    const Noeud* noeud = &couleur;
    for (int numero = 1; noeud; ++numero) {
        const int reponse = boites.msgBox(QString::fromUtf8(noeud->question) + finDeQuestion, 35,
                                          QStringLiteral("Question N° %1").arg(numero));
        // Only the first question can be left; later, anything but Yes counts as No.
        if (numero == 1 && reponse != platform::AnswerYes && reponse != platform::AnswerNo)
            return;
        const bool oui = reponse == platform::AnswerYes;
        boites.msgBox(QString::fromUtf8(oui ? noeud->siOui : noeud->siNon), 64, QStringLiteral("Instruction"));
        noeud = oui ? noeud->apresOui : noeud->apresNon;
    }
    boites.msgBox(QString::fromUtf8(solution), 64, QStringLiteral("Instruction"));
}

// The trick timer's flickering circles.
const CircleAnimation circles = {{{100, 100}, {300, 100}, {500, 100}, {100, 300}, {300, 300}, {500, 300}},
                                  {randomCircle(90), ellipse(80), circle(50)}};

} // namespace

void installerTour109(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        jouer(*platform::services().dialogs);
        fenetre.Timer1->setEnabled(true);
    });
    addCircles(fenetre, kTour, circles);
}

} // namespace cards
