// N°24 "Les anniversaires de mariage": the trick screen is the table of wedding
// anniversaries; the calculator comes back with Options > "Afficher la calculatrice".
#include "numbers/chiffres.h"
#include "numbers/trickscreen.h"
#include "platform/controls.h"
#include <QAction>

namespace numbers {

namespace {

constexpr int kTour = 24;

// Four columns in a fixed-pitch font: years and the anniversary's traditional name.
const char* const kAnniversaires[] = {
    " 1 an  Coton      15 ans Cristal     29 ans Velours   42 ans Nacre",
    " 2 ans Cuir       16 ans Saphyr      30 ans Perle     43 ans Flanelle",
    " 3 ans Froment    17 ans Rose        31 ans Basane    44 ans Topaze",
    " 4 ans Livre      18 ans Turquoise   32 ans Cuivre    45 ans Platine",
    " 5 ans Nylon      19 ans Crétonne    33 ans Porphyre  46 ans Lavande",
    " 6 ans Chypre     20 ans Porcelaine  34 ans Ambre     47 ans Cachemire",
    " 7 ans Laine      21 ans Opale       35 ans Corail    48 ans Améthyste",
    " 8 ans Coquelicot 22 ans Bronze      36 ans Emeraude  49 ans Cèdre",
    " 9 ans Faïence    23 ans Béryl       37 ans Papier    50 ans Or",
    "10 ans Etain      24 ans Satin       38 ans Mercure   60 ans Diamant",
    "11 ans Zinc       25 ans Argent      39 ans Crêpe     70 ans Vermeil",
    "12 ans Soie       26 ans Jade        40 ans Rubis     75 ans Albâtre",
    "13 ans Muguet     27 ans Acajou      41 ans Fer       80 ans Chêne",
    "14 ans Perlon     28 ans Nickel",
};
constexpr int kColonneTableau = 3;

void start(Chiffres& fenetre)
{
    fenetre.commonStart(kTour);
    // The one number trick that offers the calculator command: its screen starts on the table.
    fenetre.item(QStringLiteral("OPTIONSCALCULATRICE"))->setVisible(true);
    hideCalculator(fenetre);
    fenetre.boutonson1->hide();

    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(10);
    page.cls();
    page.print(QString());
    page.print(QString());
    for (const char* ligne : kAnniversaires) {
        page.tab(kColonneTableau);
        page.print(QString::fromUtf8(ligne));
    }
}

// Options > "Afficher la calculatrice": only on N°24's screen, the table gives way to the
// calculator for the computation the secret page explains.
void afficherCalculatrice(Chiffres& fenetre)
{
    if (!fenetre.onTrickScreen(kTour))
        return;
    fenetre.page->cls();
    for (QWidget* control : fenetre.calculatorControls())
        control->show();
    fenetre.Labdivisible->hide();
    for (platform::Label* holder : fenetre.Labaffichercalculs)
        holder->hide();
}

} // namespace

void installerTour24(Chiffres& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
    fenetre.setCommand(QStringLiteral("OPTIONSCALCULATRICE"), [&fenetre] { afficherCalculatrice(fenetre); });
}

} // namespace numbers
