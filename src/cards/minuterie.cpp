#include "cards/minuterie.h"
#include "platform/events.h"
#include "cards/cardevents.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "cards/pointeurcartes.h"
#include "cards/scenes.h"
#include "cards/tours.h"
#include "platform/services.h"
#include <QPoint>
#include <algorithm>
#include <vector>

namespace cards {

namespace {

// --- Flickering circles --------------------------------------------------------------
// Nothing is erased between ticks: each tick paints over the last, so the rings of
// earlier colours stay around the newest shapes.

struct Forme {
    int rayon;
    bool rayonAuHasard;   // the radius is drawn from 1 to rayon
    double aspect;        // 1 a circle, 0.5 an ellipse twice as wide as high
};
constexpr Forme cercle(int rayon) { return {rayon, false, 1.0}; }
constexpr Forme cercleAuHasard(int rayonMax) { return {rayonMax, true, 1.0}; }
constexpr Forme ellipse(int rayon) { return {rayon, false, 0.5}; }

struct AnimationCercles {
    int numero;
    std::vector<QPoint> centres;
    std::vector<Forme> formes;   // drawn about each centre in turn
};

const std::vector<AnimationCercles>& animationsCercles()
{
    static const std::vector<AnimationCercles> animations = {
        // The first circle covers the whole page: its background changes colour every tick.
        {2, {{306, 210}}, {cercle(400), cercle(300), cercle(200), cercle(120)}},
        {86, {{200, 220}}, {cercleAuHasard(70), ellipse(30), cercle(15)}},
        // Behind the card the start shows in the middle of the page.
        {89, {{312, 213}}, {cercle(400), cercle(300), cercle(200), cercle(100)}},
        {91, {{450, 350}}, {cercleAuHasard(50), ellipse(80), cercle(30)}},
        {109, {{100, 100}, {300, 100}, {500, 100}, {100, 300}, {300, 300}, {500, 300}},
         {cercleAuHasard(90), ellipse(80), cercle(50)}},
        {116, {{290, 107}}, {cercleAuHasard(10)}},
        {117, {{400, 60}}, {cercle(60), cercle(30)}},
    };
    return animations;
}

QColor couleurAuHasard()
{
    const int rouge = platform::randomColourComponent();
    const int vert = platform::randomColourComponent();
    const int bleu = platform::randomColourComponent();
    return QColor(rouge, vert, bleu);
}

// The animation draws from the generator as it stands: reseeding every tick would give
// the same shapes over and over within one second of the clock.
void dessinerForme(platform::Surface& page, QPoint centre, const Forme& forme)
{
    page.setFillColor(couleurAuHasard());
    const int rayon = forme.rayonAuHasard ? platform::randomWhole(forme.rayon, 1) : forme.rayon;
    const QColor contour = couleurAuHasard();
    page.circle(centre.x(), centre.y(), rayon, contour, 0, 0, forme.aspect);
}

void animerCercles(Cartes& fenetre, const AnimationCercles& animation)
{
    platform::Surface& page = *fenetre.page;
    page.setFillStyle(0);
    for (const QPoint& centre : animation.centres)
        for (const Forme& forme : animation.formes)
            dessinerForme(page, centre, forme);
    if (animation.numero == 2)
        dessinerChapeauMagique(page, 305);
}

// --- N°57: an ace in the crystal ball ---------------------------------------------------

struct As {
    const char* image;
    const char* son;
};
// By the number drawn, 1 to 4.
constexpr As lesAs[4] = {
    {"cardas", "sound\\as.wav"},
    {"cardah", "sound\\ah.wav"},
    {"cardad", "sound\\ad.wav"},
    {"cardac", "sound\\ac.wav"},
};
constexpr QPoint placeDeLAs{269, 134};
// Long enough for the ace's name to be heard before the next one.
constexpr int intervalleAvecSon = 3000;

void montrerUnAs(Cartes& fenetre)
{
    const int k = std::clamp(tirerAuHasard(4, 1), 1, 4);
    dessinerBouleDeCristal(*fenetre.page, 305);
    const As& as = lesAs[k - 1];
    if (fenetre.compteurson == QLatin1String("0")) {
        fenetre.Timer1->setInterval(intervalleAvecSon);
        fenetre.jouerSon(QString::fromLatin1(as.son));
    }
    // Earlier aces stay beneath it at the same place.
    platform::ImageControl* image = fenetre.carte(QString::fromLatin1(as.image));
    image->move(placeDeLAs);
    image->show();
    image->bringToFront();
}

// --- N°121: the pip slides into the seven ---------------------------------------------

constexpr int pasDuPoint = 5;
constexpr int pointRougeA = 220;     // left edge where the black pip turns red
constexpr int pointEnPlaceA = 200;   // left edge where it lies on the missing pip's place
constexpr int pointRouge = 490;
constexpr int huitDeCoeur = 489;

void glisserLePoint(Cartes& fenetre)
{
    platform::ImageControl* point = fenetre.carte(QStringLiteral("card7h"));
    point->move(point->x() - pasDuPoint, point->y());
    if (point->x() == pointRougeA)
        point->setBitmap(pointRouge);
    if (point->x() == pointEnPlaceA) {
        fenetre.carte(QStringLiteral("card7d"))->setBitmap(huitDeCoeur);
        point->hide();
        fenetre.Timer1->setEnabled(false);
    }
}

// Each block acts only on its trick's screen, never on one of its text pages.
void ajouterTic(Cartes& fenetre, int numero, std::function<void()> animation)
{
    platform::chainAfter(fenetre.trick(numero).timer1, [&fenetre, numero, animation = std::move(animation)] {
        if (fenetre.onTrickScreen(numero))
            animation();
    });
}

} // namespace

void installerMinuterie(Cartes& fenetre)
{
    for (const AnimationCercles& animation : animationsCercles())
        ajouterTic(fenetre, animation.numero, [&fenetre, &animation] { animerCercles(fenetre, animation); });
    ajouterTic(fenetre, 57, [&fenetre] { montrerUnAs(fenetre); });
    ajouterTic(fenetre, 121, [&fenetre] { glisserLePoint(fenetre); });

    // Pause and Enter act whatever the screen of these tricks, text pages included.
    for (int numero : {57, 86, 121}) {
        platform::chainAfter(fenetre.trick(numero).pageKeyDown, [&fenetre](int touche, int) { fenetre.timerKey(touche); });
    }
}

} // namespace cards
