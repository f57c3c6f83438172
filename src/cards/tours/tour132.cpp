// N°132 "Le pouvoir de l'esprit": six harmless questions; where the magician clicks in each
// question box encodes the thought card, which the card back beside the page turns into.
// Which half of each box the magician presses encodes the card: colour, suit, then the
// value's four binary digits. In the forced mode the halves do not count and the card is
// always the nine of hearts. After the sixth box a press on the card beside the page turns
// it over.
#include "cards/cardevents.h"
#include "cards/cardpointer.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/tours/tour132.h"
#include "platform/bitmaps.h"
#include "platform/events.h"
#include "platform/services.h"
#include <QAction>
#include <QRegularExpression>
#include <array>

namespace cards {

Variables132& variables132()
{
    static Variables132 variables;
    return variables;
}

namespace {

constexpr int kTour = 132;

// Draws the question screen (after the common start), in questions mode "oui" or forced
// mode "masque", with the six codes back to 0.
void ecranTour132(Cartes& fenetre, const QString& mode)
{
    fenetre.etattour = mode;
    Variables132& variables = variables132();
    variables.codequestion.fill(QStringLiteral("0"));

    platform::Surface& page = *fenetre.page;
    page.setFillStyle(1);
    for (int k = 0; k < 6; ++k)
        page.box(100 * k, 380, 100 * k + 90, 400, QColor(20, 50, 200));
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(10);
    page.setForeColor(QColor(50, 50, 50));
    for (int k = 0; k < 6; ++k)
        page.printAt(100 * k + 5, 383, QStringLiteral("QUESTION %1").arg(k + 1));
    page.setFontSize(16);
    page.setForeColor(Qt::black);
    page.printAt(100, 5, QStringLiteral("QUESTIONS/REPONSES"));
    page.setFontSize(14);
    page.setForeColor(QColor(250, 20, 20));
    page.printAt(20, 25, QStringLiteral("Répondez à six questions dans l'ordre "));
    page.printAt(20, 45, QStringLiteral("puis cliquez sur la carte :"));
}

// N°132: its question screen again, in the mode where the card shown is always the same.
void forcer132(Cartes& fenetre)
{
    // Three Secret items where the start offers seven: the pages after them stay within
    // reach of the next-page button.
    fenetre.item(QStringLiteral("OPTIONSBIBLIO"))->setVisible(false);
    fenetre.item(QStringLiteral("EFFETPAGE2"))->setVisible(false);
    fenetre.item(QStringLiteral("EFFETPAGE1"))->setVisible(true);
    for (int k = 1; k <= 8; ++k)
        fenetre.item(QStringLiteral("SECRETPAGE%1").arg(k))->setVisible(k <= 3);
    fenetre.item(QStringLiteral("TOURSTOUR%1").arg(kTour))->setChecked(true);

    showImagepage(fenetre, 279, 630, -30);
    ecranTour132(fenetre, QStringLiteral("masque"));
}

} // namespace

namespace {

const QColor grisPalette(128, 128, 128);   // entry 8 of the 16-colour palette
const QColor contourNormal(20, 50, 200);
const QColor contourAllume(200, 50, 20);

const QString modeQuestions = QStringLiteral("oui");
const QString modeForce = QStringLiteral("masque");
const QString modeCarte = QStringLiteral("IMAGE");

const std::array<const char*, 6> questions = {
    " Question 1 : Votre sexe ?",
    " Question 2 : Votre année de naissance ?",
    " Question 3 : Votre signe du zodiaque ?",
    " Question 4 : Votre couleur préférée ?",
    " Question 5 : Votre animal de compagnie ?",
    " Question 6 : Croyez-vous au pouvoir de l'esprit ?",
};

// The codes the left half of boxes 3 to 6 gives: the value's binary digits.
const std::array<int, 6> chiffreGauche = {0, 0, 1, 2, 4, 8};
// The codes of the forced mode, whatever the half: their sum, 17, marks the forced card.
const std::array<int, 6> codeForce = {1, 1, 1, 2, 4, 8};
constexpr int sommeForcee = 17;

constexpr int joker = 269;
constexpr int neufDeCoeur = 247;

enum class Moitie { Aucune, Gauche, Droite };

struct Appui {
    int boite = 0;            // 1..6, 0 off the boxes
    Moitie moitie = Moitie::Aucune;
};

// Strictly inside box k; the middle line belongs to neither half.
Appui appuiSur(int x, int y)
{
    if (!(380 < y && y < 400))
        return {};
    for (int k = 1; k <= 6; ++k) {
        const int gauche = 100 * (k - 1);
        if (gauche < x && x < gauche + 90) {
            const int milieu = gauche + 45;
            return {k, x < milieu ? Moitie::Gauche : x > milieu ? Moitie::Droite : Moitie::Aucune};
        }
    }
    return {};
}

QString& code(int k) { return variables132().codequestion[std::size_t(k - 1)]; }

// The question in an input box; the answer is only printed for all to see, on its own row:
// lines pasted into the box are joined by a blank, or they would run onto the next
// answer's row from the page's left edge.
void poser(Cartes& fenetre, int k)
{
    static const QRegularExpression sautsDeLigne(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QString reponse = platform::services().dialogs->inputBox(QString::fromUtf8(questions[std::size_t(k - 1)]), QString());
    reponse.replace(sautsDeLigne, QStringLiteral(" "));
    fenetre.page->printAt(20, 100 + 20 * (k - 1), QStringLiteral("Réponse %1 : ").arg(k) + reponse);
}

void finirQuestions(Cartes& fenetre, int premierCode)
{
    int somme = 0;
    for (int k = premierCode; k <= 6; ++k)
        somme += code(k).toInt();
    variables132().rangcarte = QString::number(somme);
    fenetre.etattour = modeCarte;
}

void appuyerQuestions(Cartes& fenetre, const Appui& appui)
{
    const int k = appui.boite;
    const bool gauche = appui.moitie == Moitie::Gauche;
    if (appui.moitie != Moitie::Aucune) {
        if (k == 1) {
            code(1) = gauche ? QStringLiteral("N") : QStringLiteral("R");
            poser(fenetre, 1);
        } else if (k == 2) {
            // The suit is read after the colour: before box 1 box 2 asks nothing.
            const QString& couleur = code(1);
            QString suite;
            if (couleur == QLatin1String("N"))
                suite = gauche ? QStringLiteral("P") : QStringLiteral("T");
            else if (couleur == QLatin1String("R"))
                suite = gauche ? QStringLiteral("C") : QStringLiteral("K");
            if (!suite.isEmpty()) {
                code(2) = suite;
                poser(fenetre, 2);
            }
        } else {
            code(k) = QString::number(gauche ? chiffreGauche[std::size_t(k - 1)] : 0);
            poser(fenetre, k);
        }
    }
    if (k == 6)
        finirQuestions(fenetre, 3);
}

void appuyerForce(Cartes& fenetre, const Appui& appui)
{
    const int k = appui.boite;
    code(k) = QString::number(codeForce[std::size_t(k - 1)]);
    poser(fenetre, k);
    if (k == 6)
        finirQuestions(fenetre, 1);
}

void appuyerPage(Cartes& fenetre, int x, int y)
{
    const QString mode = fenetre.etattour;
    if (mode != modeQuestions && mode != modeForce)
        return;
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(14);
    page.setForeColor(grisPalette);
    const Appui appui = appuiSur(x, y);
    if (appui.boite == 0)
        return;
    if (mode == modeQuestions)
        appuyerQuestions(fenetre, appui);
    else
        appuyerForce(fenetre, appui);
}

// The picture of the card of this suit (imagecarte order: 0 clubs, 1 diamonds, 2 hearts,
// 3 spades) and value; 0 for the values that name no card.
int imageDeLaCarte(int couleur, int valeur)
{
    if (valeur == 0)
        return joker;
    if (valeur < 1 || valeur > 13)
        return 0;
    // imagecarte's ranks: 2..10, then ace, jack, queen, king.
    const int rang = valeur == 1 ? 9 : valeur <= 10 ? valeur - 2 : valeur - 1;
    return platform::imagecarte(rang, couleur);
}

void retourner(Cartes& fenetre)
{
    if (fenetre.etattour != modeCarte)
        return;
    const Variables132& v = variables132();
    const QString& couleur = v.codequestion[0];
    const QString& suite = v.codequestion[1];
    const int valeur = v.rangcarte.toInt();
    int image = 0;
    if (couleur == QLatin1String("N")) {
        if (suite == QLatin1String("P"))
            image = imageDeLaCarte(3, valeur);
        else if (suite == QLatin1String("T"))
            image = imageDeLaCarte(0, valeur);
    } else if (couleur == QLatin1String("R")) {
        if (suite == QLatin1String("C"))
            image = imageDeLaCarte(2, valeur);
        else if (suite == QLatin1String("K"))
            image = imageDeLaCarte(1, valeur);
    } else if (couleur == QLatin1String("1") && valeur == sommeForcee) {
        image = neufDeCoeur;
    } else {
        return;   // no card chosen: the back stays and so does the pointer
    }
    if (image != 0) {
        fenetre.imagepage->setAutoSize(true);
        fenetre.imagepage->setBitmap(image);
    }
    fenetre.imagepage->setPointer(platform::pointer(101));
}

void survolerPage(Cartes& fenetre, int x, int y)
{
    const Appui appui = appuiSur(x, y);
    const bool autourDesBoites = 0 < x && x < 600 && ((0 < y && y < 379) || (401 < y && y < 420));
    if (appui.boite == 0 && !autourDesBoites)
        return;
    for (int k = 1; k <= 6; ++k)
        fenetre.page->box(100 * (k - 1), 380, 100 * (k - 1) + 90, 400, k == appui.boite ? contourAllume : contourNormal);
}

// The question boxes and the card beside the page.
void installerJeu(Cartes& fenetre)
{
    Cartes* f = &fenetre;
    app::TrickHooks& hooks = fenetre.trick(kTour);
    platform::chainAfter(hooks.page, [f](const app::MouseEvent& event) {
        if (!f->onTrickScreen(kTour))
            return;
        if (event.kind == app::MouseEvent::Down && (event.button & platform::LeftButton))
            appuyerPage(*f, event.x, event.y);
        else if (event.kind == app::MouseEvent::Move)
            survolerPage(*f, event.x, event.y);
    });
    platform::chainAfter(hooks.imagepage, [f](const app::MouseEvent& event) {
        if (!f->onTrickScreen(kTour))
            return;
        if (event.kind == app::MouseEvent::Down)
            retourner(*f);
        else if (event.kind == app::MouseEvent::Move)
            f->imagepage->setPointer(platform::pointer(114));
    });
}

} // namespace

void installerTour132(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        // The prediction card lies just right of the page's top-right corner, there before
        // the start's click is heard.
        fenetre.commonStart(kTour, [&fenetre] { showImagepage(fenetre, 279, 630, -30); });
        ecranTour132(fenetre, QStringLiteral("oui"));
    });
    installerJeu(fenetre);
    // Only from the question screen itself; elsewhere the click restarts the trick. No click
    // of its own after the page reset's.
    app::ForcedScreen& force = fenetre.trick(kTour).forcedScreen;
    force.draw = [&fenetre] { forcer132(fenetre); };
    force.onTrickScreenOnly = true;
    force.clickSound = false;
}

} // namespace cards
