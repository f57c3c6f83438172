// N°66 "Entre 1 et 10": the spectator picks a number from 2 to 9 and each number's own
// counting or spelling lands on the fourth card, where the magician put the chosen one.
// Played wholly in its start; the instructions also stand on a band over the page.
#include "app/numberinput.h"
#include "cards/cartes.h"
#include "cards/instructions.h"
#include "cards/figures.h"
#include "platform/services.h"

namespace cards {

namespace {

// Plays a guided dialogue in which the same instruction goes to a band drawn on the imagepage
// surface and to a message box. The installed start resets through commonStart, then runs the
// scene to its end: three preparation steps, one typed number, one closing text. The texts sit in
// constant tables, so the scene only chooses which entry to show. No answer is stored in the
// window and nothing loops back to the question, so another try means starting the trick again.
constexpr int kTour = 66;

// One instruction in two forms: two short lines for the band and the full wording for the box. The
// pointers refer to string literals, so nothing here is owned or freed.
struct Consigne {
    const char* bandeau1;
    const char* bandeau2;
    const char* texte;
};

struct Etape {
    Consigne consigne;
    // Decides the title of the step's message box, through instructionsTitle.
    Recipient destinataire;
};
const Etape preparation[3] = {
    {{"Veuillez prendre un jeu de cartes et faites choisir ", "une carte par un spectateur. ",
      "Veuillez prendre un jeu de cartes et faites choisir une carte par un spectateur."},
     Recipient::Magician},
    {{"Montrez la carte à plusieurs personnes  ", "puis remettez là dans le paquet. ",
      "Montrez la carte à plusieurs personnes puis remettez là dans le paquet. "},
     Recipient::Spectator},
    {{"Veuillez mélanger les cartes. ", " ", "Veuillez mélanger les cartes."}, Recipient::Magician},
};

const Consigne question{"Veuillez choisir un chiffre entre 1 et 10. ", " ",
                        "Veuillez choisir un chiffre entre 1 et 10."};
// Used only when the typed answer is not a number; a number outside 2 to 9 gets the question's
// text instead.
const Consigne pasUnNombre{"Veuillez recommencer car vous n'avez pas rentré ", "un nombre entre 1 et 10. ",
                           "Veuillez recommencer car vous n'avez pas rentré un nombre entre 1 et 10."};

// What each number from 2 to 9 has the spectator do; every one ends on the fourth card.
const Consigne parNombre[8] = {
    {"Vous avez choisi 2. Veuillez épeler D-E-U-X  ", "en distribuant une carte par lettre. ",
     "Vous avez choisi 2. Veuillez épeler D-E-U-X en distribuant une carte par lettre. Votre carte est la "
     "dernière distribuée."},
    {"Vous avez choisi 3. Veuillez distribuer 3 cartes ", "sur table et retourner la suivante. C'est la votre. ",
     "Vous avez choisi 3. Veuillez distribuer 3 cartes sur table et retourner la suivante. C'est la votre."},
    {"Vous avez choisi 4.  ", "Votre carte est la quatrième du jeu. ",
     "Vous avez choisi 4. Votre carte est la quatrième du jeu."},
    {"Vous avez choisi 5. Veuillez épeler C-I-N-Q en distribuant une carte   ",
     "par lettre. Votre carte est la dernière distribuée. ",
     "Vous avez choisi 5. Veuillez épeler C-I-N-Q en distribuant une carte par lettre. Votre carte est la "
     "dernière distribuée. "},
    {"Vous avez choisi 6. Veuillez épeler S-I-X en distribuant une carte ", "par lettre. Votre carte est la suivante. ",
     "Vous avez choisi 6. Veuillez épeler S-I-X en distribuant une carte par lettre. Votre carte est la suivante."},
    {"Vous avez choisi 7. Veuillez épeler S-E-P-T en distribuant une carte  ",
     "par lettre. Votre carte est la dernière distribuée. ",
     "Vous avez choisi 7. Veuillez épeler S-E-P-T en distribuant une carte par lettre. Votre carte est la "
     "dernière distribuée."},
    {"Vous avez choisi 8. Veuillez épeler H-U-I-T en distribuant une carte  ",
     "par lettre. Votre carte est la dernière distribuée. ",
     "Vous avez choisi 8. Veuillez épeler H-U-I-T en distribuant une carte par lettre. Votre carte est la "
     "dernière distribuée."},
    {"Vous avez choisi 9. Veuillez épeler N-E-U-F en distribuant une carte  ",
     "par lettre. Votre carte est la dernière distribuée. ",
     "Vous avez choisi 9. Veuillez épeler N-E-U-F en distribuant une carte par lettre. Votre carte est la "
     "dernière distribuée."},
};

// Clears first, so the band holds one instruction at a time. The texts hold accented letters in
// UTF-8, hence fromUtf8; a Latin-1 conversion would garble them.
void ecrireSurBandeau(platform::Surface& bandeau, const Consigne& consigne)
{
    bandeau.cls();
    bandeau.tab(10);
    bandeau.print(QString::fromUtf8(consigne.bandeau1));
    bandeau.tab(10);
    bandeau.print(QString::fromUtf8(consigne.bandeau2));
}

void jouer(Cartes& fenetre)
{
    platform::Dialogs& boites = *platform::services().dialogs;
    const int commencer = boites.msgBox(QStringLiteral(" Voulez-vous commencer ?"), 33, boitemagicien());
    // Stands before the test of the answer, so the picture appears even when the player declines
    // to begin.
    showImagepage(fenetre, 404, 10, 30);
    if (commencer != platform::AnswerOk)
        return;

    // The band's face is fixed here, so that an earlier trick's font on imagepage cannot
    // change it.
    platform::Surface& bandeau = *fenetre.imagepage;
    bandeau.setFontName(QStringLiteral("MS Sans Serif"));
    bandeau.setFontBold(true);
    bandeau.setFontItalic(false);
    bandeau.setFontUnderline(false);
    bandeau.setForeColor(QColor(255, 0, 150));
    bandeau.setFontSize(15);
    for (const Etape& etape : preparation) {
        // The band is written before the box opens, because msgBox returns only with its answer;
        // the other order would leave the previous instruction on the band while the new one is
        // being read.
        ecrireSurBandeau(bandeau, etape.consigne);
        boites.msgBox(QString::fromUtf8(etape.consigne.texte), 64, instructionsTitle(etape.destinataire));
    }

    ecrireSurBandeau(bandeau, question);
    const app::TypedNumber reponse = app::readTypedNumber(
        boites.inputBox(QString::fromUtf8(question.texte), boitespectateur(), QStringLiteral("2")));
    // Points at a constant from the start, so the closing box has a text whichever branch runs.
    // When neither branch does, the band still shows the question.
    const Consigne* fin = &question;   // an empty answer or a number out of range: the prompt again
    if (reponse.kind == app::TypedNumber::Kind::NotANumber) {
        fin = &pasUnNombre;
        ecrireSurBandeau(bandeau, *fin);
    } else if (const std::optional<int> nombre = reponse.wholeBetween(2, 9)) {
        // The table starts at number 2, so typing 7 takes index 5, the S-E-P-T entry. The bounds 2
        // and 9 must stay in step with its eight entries, or this would read outside the table.
        fin = &parNombre[*nombre - 2];
        ecrireSurBandeau(bandeau, *fin);
    }
    boites.msgBox(QString::fromUtf8(fin->texte), 0, boitespectateur());
}

} // namespace

void installerTour66(Cartes& fenetre)
{
    // The handler keeps a reference to the window, which must therefore outlive it.
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        jouer(fenetre);
    });
}

} // namespace cards
