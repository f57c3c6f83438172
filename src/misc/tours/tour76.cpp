// N°76 "Le carré de votre naissance": the spectator types a birth date and the screen fills
// a 3 x 3 square with numbers drawn from it, the year in the top middle; every row, column
// and diagonal adds up to the same total, printed in green at both ends of each line.
#include "misc/tours/tour76.h"
#include "app/numberinput.h"
#include "misc/form2.h"
#include "platform/services.h"
#include <QDate>

namespace misc {

std::optional<Naissance76> lireNaissance76(const QString& reponse)
{
    // A blank or a line end pasted after the date would shift the year by one character
    // ("22/07/1960 " read as the year 960): the parts are cut from the date itself.
    const QString date = reponse.trimmed();
    const std::optional<int> jour = app::readTypedNumber(date.left(2)).wholeBetween(1, 31);
    const std::optional<int> mois = app::readTypedNumber(date.mid(3, 2)).wholeBetween(1, 12);
    const QString anneeTapee = date.size() >= 4 ? date.right(4) : QString();
    const std::optional<int> annee = app::readTypedNumber(anneeTapee).wholeBetween(1, 9999);
    // A digit before the last four: a year of five digits or more, cut short.
    const bool anneeTropLongue = date.size() > 4 && date.at(date.size() - 5).isDigit();
    if (!jour || !mois || !annee || anneeTropLongue || !QDate(*annee, *mois, *jour).isValid())
        return std::nullopt;
    return Naissance76{*jour, *mois, *annee, anneeTapee};
}

std::array<int, 9> carre76(const Naissance76& d)
{
    const int y = d.annee;
    return {y - 2 * d.jour + d.mois, y, y - d.jour + 2 * d.mois,
            y + 2 * d.mois, y - d.jour + d.mois, y - 2 * d.jour,
            y - d.jour, y - 2 * d.jour + 2 * d.mois, y + d.mois};
}

int total76(const Naissance76& d) { return 3 * (d.annee - d.jour + d.mois); }

namespace {

constexpr int kTour = 76;

// Cells of 100 pixels from (150, 60); texts a sixth of a cell in from the left.
constexpr std::array<int, 3> colonnes = {167, 267, 367};
constexpr std::array<int, 3> rangees = {110, 210, 310};
constexpr int gauche = 67;
constexpr int droite = 467;
constexpr int dessus = 10;
constexpr int dessous = 380;

// As the page prints a number: a blank where a minus sign would stand.
QString enNombre(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

void grille(platform::Surface& page)
{
    page.setDrawWidth(1);
    page.setDrawStyle(0);
    page.setFillStyle(1);
    for (const QPoint coin : {QPoint(150, 360), QPoint(250, 360), QPoint(350, 360), QPoint(450, 360),
                              QPoint(450, 60), QPoint(450, 160), QPoint(450, 260)})
        page.box(150, 60, coin.x(), coin.y(), Qt::black);
}

void start(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    platform::Surface& page = *fenetre.page;
    grille(page);

    platform::Dialogs& boites = *platform::services().dialogs;
    const std::optional<Naissance76> date = lireNaissance76(boites.inputBox(
        QStringLiteral("Entrez votre date de naissance compléte\nsous la forme 00/00/0000. Exemple : 22/07/1960"),
        QStringLiteral("Question")));
    if (!date) {
        boites.msgBox(QStringLiteral("La date de naissance que vous avez saisie n'est pas correcte."), 64,
                      QStringLiteral("Réponse"));
        return;
    }

    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(QColor(255, 0, 0));
    const std::array<int, 9> cases = carre76(*date);
    for (std::size_t i = 0; i < cases.size(); ++i)
        page.printAt(colonnes[i % 3], rangees[i / 3], i == 1 ? date->anneeTapee : enNombre(cases[i]));

    page.setForeColor(QColor(20, 255, 50));
    const QString total = enNombre(total76(*date));
    for (int y : rangees)
        page.printAt(droite, y, total);
    for (int y : rangees)
        page.printAt(gauche, y, total);
    for (int x : colonnes)
        page.printAt(x, dessous, total);
    for (int x : colonnes)
        page.printAt(x, dessus, total);
    page.printAt(droite, dessous, total);
    page.printAt(droite, dessus, total);
    page.printAt(gauche, dessus, total);
    page.printAt(gauche, dessous, total);
}

} // namespace

void installerTour76(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
}

} // namespace misc
