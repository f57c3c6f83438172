// N°40 "Réincarnation psychique": nine cities on nine medallions around a white disc, in
// one of nine placements drawn at random; whatever multiple of 9 the spectator counts
// from the red-rimmed medallion, she stops on the black-rimmed one, the prediction. The
// timer paints random art in the white disc, and on the second secret page names a city
// at random in a medallion.
#include "misc/tours/tour40.h"
#include "app/tricktimer.h"
#include "app/randomdraw.h"
#include "misc/randomart.h"
#include "misc/form2.h"
#include "misc/form2pages.h"
#include "platform/services.h"
#include "platform/timer.h"
#include <QColor>

namespace misc {

namespace {

const QString rome = QStringLiteral("ROME"), londres = QStringLiteral("LONDRES"),
              milan = QStringLiteral("MILAN"), tokyo = QStringLiteral("TOKYO"),
              berlin = QStringLiteral("BERLIN"), newYork = QStringLiteral("NEW-YORK"),
              pekin = QStringLiteral("PEKIN"), delhi = QStringLiteral("DELHI"),
              paris = QStringLiteral("PARIS");

} // namespace

const Placement& villesDuPlacement(int placement)
{
    static const std::array<Placement, 9> placements = {{
        {rome, londres, milan, tokyo, berlin, newYork, pekin, delhi, paris},
        {tokyo, paris, pekin, rome, berlin, milan, newYork, londres, delhi},
        {delhi, londres, tokyo, berlin, rome, paris, newYork, milan, pekin},
        {newYork, delhi, rome, tokyo, berlin, londres, paris, pekin, milan},
        {berlin, delhi, londres, milan, newYork, paris, pekin, rome, tokyo},
        {milan, rome, delhi, paris, newYork, tokyo, pekin, berlin, londres},
        {delhi, londres, tokyo, milan, pekin, paris, newYork, rome, berlin},
        {tokyo, berlin, newYork, paris, londres, milan, delhi, pekin, rome},
        {londres, milan, tokyo, rome, delhi, paris, pekin, berlin, newYork},
    }};
    return placements.at(static_cast<std::size_t>(placement - 1));
}

std::optional<QPoint> placeDeNewYork(int placement)
{
    static const std::array<std::optional<QPoint>, 9> places = {{
        std::nullopt, QPoint(98, 262), QPoint(98, 262), QPoint(269, 28), QPoint(371, 358),
        QPoint(371, 358), QPoint(98, 264), QPoint(445, 164), QPoint(152, 71),
    }};
    return places.at(static_cast<std::size_t>(placement - 1));
}

const std::array<QString, 9>& villesTirees()
{
    static const std::array<QString, 9> villes = {rome, londres, milan, tokyo, berlin, newYork, pekin, delhi, paris};
    return villes;
}

namespace {

constexpr int kTour = 40;
constexpr QPoint centreDeLaPage{313, 215};
constexpr int rayonEllipse = 30;
constexpr double aspectMedaillon = 0.4;
const QColor faceJaune(255, 255, 145);
const QColor contourJaune(255, 255, 0);

struct Medaillon {
    QColor rebord;
    QColor contourRebord;
    QPoint centre;   // its shadow lies 5 pixels right and below
    QPoint nom;      // top-left corner of the city's name
};
// Clockwise from the top; counting starts on the first, the prediction is the ninth.
const std::array<Medaillon, 9> medaillons = {{
    {QColor(255, 0, 0), QColor(255, 0, 0), {314, 35}, {280, 29}},
    {QColor(0, 0, 255), QColor(0, 0, 255), {432, 79}, {398, 72}},
    {QColor(0, 128, 0), QColor(0, 128, 0), {487, 170}, {452, 164}},
    {QColor(255, 128, 192), QColor(255, 128, 192), {485, 271}, {453, 267}},
    {QColor(128, 64, 0), QColor(128, 64, 0), {412, 365}, {377, 362}},
    {QColor(128, 0, 128), QColor(128, 20, 128), {213, 365}, {171, 356}},
    {QColor(217, 210, 0), QColor(210, 210, 0), {141, 271}, {107, 264}},
    {QColor(255, 255, 255), QColor(255, 255, 255), {138, 170}, {104, 162}},
    {QColor(0, 0, 0), QColor(0, 0, 0), {195, 79}, {162, 75}},
}};

// The name's place: the longest name and the sixth medallion of some placements have
// their own.
QPoint placeDuNom(int placement, int medaillon)
{
    const QString& ville = villesDuPlacement(placement)[static_cast<std::size_t>(medaillon - 1)];
    if (ville == QLatin1String("NEW-YORK")) {
        if (const std::optional<QPoint> place = placeDeNewYork(placement))
            return *place;
    }
    if (medaillon == 6 && placement >= 2 && placement <= 5)
        return {172, 358};
    return medaillons[static_cast<std::size_t>(medaillon - 1)].nom;
}

void ellipse(platform::Surface& page, QPoint centre, int rayon, const QColor& remplissage, const QColor& contour)
{
    page.setFillColor(remplissage);
    page.circle(centre.x(), centre.y(), rayon, contour, 0, 0, aspectMedaillon);
}

void dessinerScene(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFocus();
    page.setFillStyle(0);
    const QColor grisClair(210, 210, 210);
    page.setFillColor(grisClair);
    page.circle(centreDeLaPage.x(), centreDeLaPage.y(), 180, grisClair);
    page.setFillColor(Qt::white);
    page.circle(centreDeLaPage.x(), centreDeLaPage.y(), 90, Qt::white);
    const QColor ombre(192, 192, 192);
    for (const Medaillon& m : medaillons)
        ellipse(page, m.centre + QPoint(5, 5), 60, ombre, ombre);
    for (const Medaillon& m : medaillons)
        ellipse(page, m.centre, 60, m.rebord, m.contourRebord);
    for (const Medaillon& m : medaillons)
        ellipse(page, m.centre, 55, faceJaune, contourJaune);
    fenetre.Timer1->setEnabled(true);

    const int placement = app::randomDraw(9);
    page.setFontName(QStringLiteral("Times New Roman"));
    page.setFontSize(12);
    page.setForeColor(Qt::black);
    for (int m = 1; m <= 9; ++m) {
        const QPoint place = placeDuNom(placement, m);
        page.printAt(place.x(), place.y(), villesDuPlacement(placement)[static_cast<std::size_t>(m - 1)]);
    }
    fenetre.compteurdejeu = QString::number(placement);
}

// The medallion of the second secret page, where the magician reads a city.
constexpr QPoint centreDuMedaillon{283, 108};

void nommerUneVille(Form2& fenetre)
{
    const int k = app::randomDraw(9);
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Times New Roman"));
    page.setFontSize(9);
    page.setForeColor(Qt::black);
    ellipse(page, centreDuMedaillon, 35, faceJaune, contourJaune);
    page.printAt(254, 101, villesTirees()[static_cast<std::size_t>(k - 1)]);
}

} // namespace

void dessinerMedaillonSecret(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    const QColor ombre(192, 192, 192);
    ellipse(page, centreDuMedaillon + QPoint(5, 5), 40, ombre, ombre);
    ellipse(page, centreDuMedaillon, 40, Qt::black, Qt::black);
    ellipse(page, centreDuMedaillon, 35, faceJaune, contourJaune);
    fenetre.Timer1->setEnabled(true);
}

void installerTour40(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        dessinerScene(fenetre);
    });
    // The second secret page's medallion, which page files cannot draw.
    installForm2Pages(fenetre).surfaceTarget().figures.insert(QStringLiteral("medaillon_ville"),
                                                        [&fenetre] { dessinerMedaillonSecret(fenetre); });
    app::addTimerStep(fenetre, kTour, [&fenetre] { drawRandomArt(*fenetre.page, centreDeLaPage, rayonEllipse); });
    app::addTimerKeys(fenetre, kTour);
    // Its second secret page names a city at every tick.
    platform::chainAfter(fenetre.trick(kTour).timer1, [&fenetre] {
        if (app::pages::onTextPage(fenetre, app::pages::PageKind::Secret, 2))
            nommerUneVille(fenetre);
    });
}

} // namespace misc
