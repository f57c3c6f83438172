// N°52 "Le pouvoir de la pensée": the whole deck face up, then the spectator, with the
// magician away, clicks the card he thinks of (the card images carry the trick on). The
// cards: the first card pressed is named to the spectator, then the magician gets its coded
// sentence; every later press, on any card, repeats that sentence, so trying other cards
// gives nothing away.
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/deck.h"
#include "cards/figures.h"
#include "cards/instructions.h"
#include "cards/tours/tour52.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include "platform/services.h"

namespace cards {

namespace {

// Runs a trick in two stages that share their state through the window. The start lays the deck,
// puts up the spectator's boxes and returns; from then on each left press on a card goes to
// choisirCarte. That function reads compteurdejeu to know whether a card is still to be chosen
// ("0") or has been ("1"), and compteur1 holds the sentence to repeat. The texts come from a fixed
// table indexed by the card's picture number, so the table must keep the order of imagecarte.
constexpr int kTour = 52;

// What the trick says of a card. The spectator's box names the card; the magician's box
// gives a sentence whose verb tells the suit and whose adjective tells the rank.
struct Textes52 {
    const char* carte;     // card image name
    QString spectateur;    // "Vous avez choisi le 8 de TREFLE."
    // Four verbs times thirteen adjectives give fifty-two different sentences, so one sentence
    // points to one card. The verbs are trouver for clubs, deviner for diamonds, donner for hearts
    // and dire for spades: "deviner" with "étonnant" is the three of diamonds. The adjectives for
    // 7 and 8, "magique" and "magnifique", are close, so the wording must stay exact.
    QString magicien;      // the coded sentence, shown and then kept in compteur1
};

// The 52 cards in imagecarte order (2 of clubs, 2 of diamonds, ... king of spades).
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
    // Built on the first call and kept until the program ends, so a pointer to one of its rows
    // stays valid while boxes are open.
    return table;
}

// The texts of one card image; nullptr for a name that is not one of the 52 cards.
const Textes52* textes52(const QString& carte)
{
    // The name is turned into its picture number, which gives the row directly without a search
    // through the table.
    const int face = cardFace(carte);
    // 0 marks an unknown name and must be caught before the subtraction below, which would
    // otherwise give an index outside the table.
    if (face == 0)
        return nullptr;
    // The picture of the 2 of clubs, rank 0 and suit 0, is the base, so the difference is 4 * rank
    // + suit. The nine of hearts has rank 7 and suit 2, which gives row 30; the king of spades,
    // rank 12 and suit 3, gives the last row, 51. The subscript does not check its range, so a
    // nonzero face must be one of these fifty-two consecutive pictures.
    return &textes52()[face - platform::imagecarte(0, 0)];
}

// Box styles, passed as the second argument of msgBox. scene52 writes the same 64 as a plain
// number for its second box, so a change here does not reach it.
constexpr int boiteInformation = 64;
constexpr int boiteQuestion = 32;

// Handles one press on a card according to compteurdejeu. At "1" the card pressed is ignored and
// the kept sentence is shown again; at "0" the card is looked up and its two boxes follow. With
// any other value a press does nothing. The counter only goes from "0" to "1" here, so playing
// again needs it back at "0" beforehand.
void choisirCarte(Cartes& fenetre, const QString& carte)
{
    // The reactions are installed once and not withdrawn here, so each press checks that this
    // trick's screen is the one showing.
    if (!fenetre.onTrickScreen(kTour))
        return;
    platform::Dialogs& boites = *platform::services().dialogs;
    // The later step first, so that the press that chooses does not repeat at once.
    if (fenetre.compteurdejeu == QLatin1String("1"))
        boites.msgBox(fenetre.compteur1, boiteInformation, boitemagicien());
    if (fenetre.compteurdejeu == QLatin1String("0")) {
        // Looked up only while choosing. An unknown name leaves without a box and without touching
        // the state, so the next press can still choose.
        const Textes52* textes = textes52(carte);
        if (!textes)
            return;
        // The choice counts only once the spectator answers OK. After any other answer the counter
        // stays at "0", and the next press, on this card or another, starts the choice again.
        if (boites.msgBox(textes->spectateur, boiteInformation, boitespectateur()) == platform::AnswerOk) {
            // The answer to this box is not read: however the magician closes it, the card is
            // settled.
            boites.msgBox(textes->magicien, boiteQuestion, boitemagicien());
            // The sentence is stored before the counter moves to "1", so the repeating step finds
            // it ready. Only the text is kept, not the card, since nothing later needs the card
            // itself.
            fenetre.compteur1 = textes->magicien;
            fenetre.compteurdejeu = QStringLiteral("1");
        }
    }
}

// Only the left press gets a reaction. It carries the window by reference and no state of its own,
// so one installation serves every start of the trick.
void installerCartes52(Cartes& fenetre)
{
    CardReactions reactions;
    reactions.leftDown = [&fenetre](const QString& carte) { choisirCarte(fenetre, carte); };
    setCardReactions(fenetre, kTour, std::move(reactions));
}

// Lays the screen first, then asks for the magician to step away, so the deck is already laid when
// the boxes come up. It does not wait for a card: after the second box it returns and the presses
// take over.
void scene52(Cartes& fenetre)
{
    // ToFront goes with the layout's order: each card comes over the one before it, which leaves
    // the left strip of the earlier card free to be pressed.
    layCards(fenetre, deckRows52(), Face::Up, Stacking::ToFront);
    showImagepage(fenetre, 351, 580, 1);
    platform::Dialogs& boites = *platform::services().dialogs;
    // Both boxes below speak to the spectator, so they share this title.
    const QString titre = boitespectateur();
    // Only OK goes on to the instruction to choose; any other answer falls through to the loop
    // that hides the deck.
    if (boites.msgBox(QStringLiteral(" Avant de commencer, demandez au magicien de s'éloigner de l'écran..."), 33, titre)
        == platform::AnswerOk) {
        boites.msgBox(QStringLiteral("Maintenant, veuillez choisir mentalement une carte et matérialiser votre choix "
                                     "en cliquant sur la carte de votre choix"),
                      64, titre);
        // Leaves with the cards visible; without this return the loop below would hide them after
        // the instruction too.
        return;
    }
    // Without the magician away the trick cannot be played: no card may be clicked.
    for (const CardPlace& place : deckRows52())
        fenetre.card(QString::fromLatin1(place.card))->setVisible(false);
}

} // namespace

// Two rows of twenty-six, each card of the deck exactly once. The order within a row is also the
// stacking order, so moving an entry changes which card covers which: card10d at 54 covers card3c
// at 37 except for 17 pixels. scene52 uses this one list both to lay and to hide the cards, so a
// card added or removed here is followed in both places. It stands outside the unnamed namespace
// because scene52 already calls it through an earlier declaration.
const CardLayout& deckRows52()
{
    // Steps of 11 to 18 pixels: each card leaves a strip of the one before it showing.
    static const CardLayout layout = {
        {"card3c", 37, 30},
        {"card10d", 54, 30},
        {"card2s", 69, 30},
        {"cardqh", 86, 30},
        {"card5c", 99, 30},
        {"card7h", 114, 30},
        {"cardas", 128, 30},
        {"card9c", 145, 30},
        {"card8d", 160, 30},
        {"cardjs", 173, 30},
        {"card4h", 184, 30},
        {"cardkc", 200, 30},
        {"cardad", 212, 30},
        {"cardqd", 226, 30},
        {"card7c", 238, 30},
        {"card10h", 253, 30},
        {"card4s", 266, 30},
        {"card5d", 281, 30},
        {"cardkh", 295, 30},
        {"card3s", 306, 30},
        {"cardjd", 322, 30},
        {"card9s", 334, 30},
        {"card2h", 348, 30},
        {"card8c", 366, 30},
        {"cardah", 381, 30},
        {"card7s", 394, 30},
        {"card6c", 36, 320},
        {"card8h", 52, 320},
        {"cardks", 65, 320},
        {"card5s", 77, 320},
        {"card6h", 91, 320},
        {"cardqc", 105, 320},
        {"card8s", 117, 320},
        {"card3d", 131, 320},
        {"card7d", 145, 320},
        {"card10s", 159, 320},
        {"cardjh", 173, 320},
        {"card2c", 185, 320},
        {"card9d", 201, 320},
        {"card4c", 214, 320},
        {"card3h", 229, 320},
        {"card10c", 244, 320},
        {"card4d", 259, 320},
        {"card5h", 272, 320},
        {"cardjc", 287, 320},
        {"card9h", 299, 320},
        {"card2d", 314, 320},
        {"cardac", 327, 320},
        {"cardkd", 342, 320},
        {"card6s", 354, 320},
        {"card6d", 367, 320},
        {"cardqs", 380, 320},
    };
    return layout;
}

// Registers the two stages separately: the start, which runs each time the trick is begun, and the
// card reactions, installed once. The lambdas hold the window by reference, so it must outlive
// them.
void installerTour52(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        // Comes before the scene, so that the common start has finished before the deck is laid
        // and the first box opens.
        fenetre.commonStart(kTour);
        scene52(fenetre);
    });
    installerCartes52(fenetre);
}

} // namespace cards
