// N°107 "Une mémoire extraordinaire": the first 239 decimals of pi in red; the spectator
// names a position and the magician "recites" the decimal found there, which turns black
// in its place. Everything happens in the start; a new question means a new start.
#include "misc/tours/tour107.h"
#include "app/imagepage.h"
#include "app/numberinput.h"
#include "misc/form2.h"
#include "platform/services.h"

namespace misc {

const QString& pi107()
{
    static const QString pi = QStringLiteral(
        "3,14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534"
        "211706798214808651328230664709384460955058223172535940812848111745028410270193852110555964462294"
        "895493038196442881097566593344612847564823378678316");
    return pi;
}

QChar decimale107(int k) { return pi107().at(k + 1); }

int rangee107(int k) { return k < 20 ? 1 : 2 + (k - 20) / 20; }

namespace {

constexpr int kTour = 107;

constexpr int derniere = 239;

// 8000 twips from the screen's left, at its top: beside the page, clear of the digits the
// spectator reads while answering.
constexpr QPoint placeQuestion(8000 / 15, 0);

int hauteurRangee(int rangee) { return 44 + 25 * (rangee - 1); }

// Row 1 holds "3," and decimals 1 to 19; every other row a blank and 20 decimals.
QString texteRangee(int rangee)
{
    if (rangee == 1)
        return pi107().left(21);
    return QLatin1Char(' ') + pi107().mid(2 + 19 + 20 * (rangee - 2), 20);
}

// The blanks that put decimal k on its own red digit.
int blancsAvant(int k) { return k < 20 ? k + 1 : 1 + (k - 20) % 20; }

void imprimerRangee(platform::Surface& page, int rangee, const QString& texte)
{
    page.setCurrent(0, hauteurRangee(rangee));
    page.tab(5);
    page.print(texte);
}

void start(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    app::showImagepage(fenetre, 108, 405, 49);
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(18);
    page.setForeColor(QColor(255, 0, 0));
    for (int rangee = 1; rangee <= 12; ++rangee)
        imprimerRangee(page, rangee, texteRangee(rangee));

    platform::Dialogs& boites = *platform::services().dialogs;
    const QString question = QStringLiteral("Entrez une décimale\nde 1 à 239 du nombre pi. ");
    const app::TypedNumber reponse =
        app::readTypedNumber(boites.inputBox(question, QStringLiteral("Question "), QStringLiteral("1"), placeQuestion));
    QString message = question;
    if (const std::optional<int> k = reponse.wholeBetween(1, derniere)) {
        page.setForeColor(Qt::black);
        message = QStringLiteral("Le chiffre correspondant à votre décimale est : %1 ").arg(decimale107(*k));
        imprimerRangee(page, rangee107(*k), QString(blancsAvant(*k), QLatin1Char(' ')) + decimale107(*k));
    } else if (reponse.kind == app::TypedNumber::Kind::NotANumber) {
        message = QStringLiteral("Veuillez recommencer car vous n'avez pas rentré un nombre de 1 à 239.");
    }
    boites.msgBox(message, 64, QStringLiteral("Réponse"));
}

} // namespace

void installerTour107(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
}

} // namespace misc
