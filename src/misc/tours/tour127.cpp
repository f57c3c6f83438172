// N°127 "Le carré magique": the spectator types a number from 34 to 100; one cell every
// three seconds, the program builds the 4 x 4 magic square whose lines all add up to that
// number plus 21, while the magician builds the same square on paper.
#include "misc/tours/tour127.h"
#include "app/numberinput.h"
#include "app/tricktimer.h"
#include "misc/form2.h"
#include "platform/services.h"
#include "platform/timer.h"
#include <QColor>
#include <QLocale>
#include <optional>

namespace misc {

const std::array<CaseDuCarre, 16>& ordreDuCarre()
{
    static const std::array<CaseDuCarre, 16> ordre = {{
        {2, 1, true, 0},  {4, 2, false, 5}, {2, 3, false, 7}, {3, 4, false, 6},
        {2, 4, false, 12}, {3, 2, true, 3}, {2, 2, false, 2}, {4, 1, false, 10},
        {3, 1, false, 3}, {4, 4, true, 2},  {1, 4, false, 1}, {1, 3, true, 1},
        {4, 3, false, 4}, {1, 2, false, 11}, {3, 3, false, 9}, {1, 1, false, 8},
    }};
    return ordre;
}

std::array<std::array<double, 4>, 4> carreMagique(double x)
{
    std::array<std::array<double, 4>, 4> carre{};
    for (const CaseDuCarre& c : ordreDuCarre())
        carre[static_cast<std::size_t>(c.rangee - 1)][static_cast<std::size_t>(c.colonne - 1)] =
            c.ajouteX ? x + c.valeur : c.valeur;
    return carre;
}

QString texteDeLaCase(const CaseDuCarre& c, const QString& tape, double x)
{
    if (c.ajouteX && c.valeur == 0)
        return tape;
    const double valeur = c.ajouteX ? x + c.valeur : c.valeur;
    // French numbers: a decimal comma, as the spectator typed his.
    QLocale francais(QLocale::French);
    francais.setNumberOptions(QLocale::OmitGroupSeparator);
    return QLatin1Char(' ') + francais.toString(valeur, 'g', 15);
}

namespace {

constexpr int kTour = 127;
constexpr int plusPetit = 34;
constexpr int plusGrand = 100;
constexpr int premiereCase = 200;    // ms from the answer to the spectator's number
constexpr int casesSuivantes = 3000;
const QColor encre(255, 40, 10);
constexpr int tailleDesCases = 24;
constexpr int tailleMinimale = 6;
constexpr int largeurDuTexte = 78;     // from 20 pixels in to just short of the cell's right line

// The typed text, read again by every tick; a window variable, it outlives the window.
QString& nombrecarre()
{
    static QString texte;
    return texte;
}

void dessinerGrille(platform::Surface& page)
{
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    page.setFillStyle(1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            page.box(100 + 100 * c, 10 + 100 * r, 200 + 100 * c, 110 + 100 * r, Qt::black);
}

std::optional<double> nombreAccepte(const QString& reponse)
{
    const app::TypedNumber lu = app::readTypedNumber(reponse);
    if (!lu.isNumber() || lu.value < plusPetit || lu.value > plusGrand)
        return std::nullopt;
    return lu.value;
}

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    dessinerGrille(*fenetre.page);
    nombrecarre() = platform::services().dialogs->inputBox(QStringLiteral("Entrez un nombre de 34 à 100."),
                                                          QStringLiteral("Question"));
    if (!nombreAccepte(nombrecarre())) {
        platform::services().dialogs->msgBox(QStringLiteral("Ce que vous avez saisi au clavier n'est pas correct."),
                                             64, QStringLiteral("Réponse"));
        return;
    }
    fenetre.compteurtimer1 = QStringLiteral("1");
    fenetre.Timer1->setInterval(premiereCase);
    fenetre.Timer1->setEnabled(true);
}

// compteurtimer1 holds the next step; the sixteenth switches the timer off and stays.
void imprimerUneCase(Form2& fenetre)
{
    const std::optional<double> x = nombreAccepte(nombrecarre());
    bool ok = false;
    const int etape = fenetre.compteurtimer1.toInt(&ok);
    if (!x || !ok || etape < 1 || etape > 16)
        return;
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setForeColor(encre);
    const CaseDuCarre& c = ordreDuCarre()[static_cast<std::size_t>(etape - 1)];
    const QString texte = texteDeLaCase(c, nombrecarre(), *x);
    // A decimal number (" 102,75") or a number typed with leading zeros would run over the
    // next cell at the usual size: the text shrinks until it fits in its own cell.
    int taille = tailleDesCases;
    page.setFontSize(taille);
    while (taille > tailleMinimale && page.textWidth(texte) > largeurDuTexte)
        page.setFontSize(--taille);
    page.printAt(120 + 100 * (c.colonne - 1), 40 + 100 * (c.rangee - 1), texte);
    if (etape == 1)
        fenetre.Timer1->setInterval(casesSuivantes);
    if (etape == 16)
        fenetre.Timer1->setEnabled(false);
    else
        fenetre.compteurtimer1 = QString::number(etape + 1);
}

} // namespace

void installerTour127(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    app::addTimerStep(fenetre, kTour, [&fenetre] { imprimerUneCase(fenetre); });
}

} // namespace misc
