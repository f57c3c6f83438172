// N°83 "Le premier arrivé à 80": the magician and a spectator take turns choosing a face
// on their own unfolded die, green first; the points go to a running total printed on the
// counter between the two nets. The players judge the winner themselves.
#include "dice/deajouer.h"
#include "platform/controls.h"
#include <QPoint>
#include <QRect>
#include <vector>

namespace dice {

namespace {

constexpr int kTour = 83;

struct FaceDuPatron {
    QRect carre;                 // in net pixels, from (left, top) to (right, bottom)
    int points;
    std::vector<QPoint> pips;
};

QRect carre(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// The cross of six squares; opposite faces add up to 7.
const std::vector<FaceDuPatron>& patron()
{
    static const std::vector<FaceDuPatron> faces = {
        {carre(60, 0, 120, 60), 2, {{74, 14}, {106, 46}}},
        {carre(0, 60, 60, 120), 4, {{14, 106}, {14, 74}, {46, 106}, {46, 74}}},
        {carre(60, 60, 120, 120), 6, {{90, 74}, {90, 106}, {106, 106}, {106, 74}, {74, 106}, {74, 74}}},
        {carre(120, 60, 180, 120), 3, {{150, 90}, {134, 74}, {166, 106}}},
        {carre(60, 120, 120, 180), 5, {{90, 150}, {106, 166}, {106, 134}, {74, 166}, {74, 134}}},
        {carre(60, 180, 120, 240), 1, {{90, 210}}},
    };
    return faces;
}

// The face whose square holds the point strictly inside; none on an edge or outside.
const FaceDuPatron* faceSous(QPoint point)
{
    for (const FaceDuPatron& face : patron()) {
        const QRect& c = face.carre;
        if (point.x() > c.left() && point.x() < c.right() && point.y() > c.top() && point.y() < c.bottom())
            return &face;
    }
    return nullptr;
}

void dessinerPatron(platform::Surface& net, QSize taille, QPoint place, const QColor& remplissage)
{
    net.setDrawWidth(2);
    net.setFillStyle(0);
    net.resize(taille);
    net.move(place);
    net.setBackColor(Qt::white);
    net.setForeColor(QColor(255, 0, 0));
    net.setFillColor(remplissage);
    for (const QRect& bande : {carre(60, 0, 120, 240), carre(0, 60, 180, 120), carre(60, 60, 120, 120),
                               carre(60, 120, 120, 180)})
        net.box(bande.left(), bande.top(), bande.right(), bande.bottom(), Qt::black);
    net.setDrawWidth(8);
    for (const FaceDuPatron& face : patron())
        for (const QPoint& pip : face.pips)
            net.pset(pip.x(), pip.y(), QColor(255, 0, 0));
}

void dessinerPlateau(Deajouer& fenetre)
{
    dessinerPatron(*fenetre.dice1, QSize(183, 243), QPoint(80, 100), QColor(20, 180, 60));
    fenetre.dice2->resize(60, 60);
    fenetre.dice2->move(303, 160);
    fenetre.dice2->setBitmap(435);
    const int gaucheBleu = 40 + fenetre.dice1->width() + 40 + 60 + 40 + 40;
    dessinerPatron(*fenetre.dice3, QSize(180, 240), QPoint(gaucheBleu, 100), QColor(68, 119, 187));
    for (platform::Surface* box : {fenetre.dice1, fenetre.dice2, fenetre.dice3}) {
        box->show();
        box->setEnabled(true);
    }
    for (platform::ImageControl* launcher : {fenetre.Image1, fenetre.Image2, fenetre.Image3}) {
        launcher->hide();
        launcher->setEnabled(true);
    }
}

bool surLePlateau(Deajouer& fenetre)
{
    return fenetre.onTrickScreen(kTour);
}

// 1 for the green net, 2 for the blue one: the value of compteur1 on that net's turn.
int tourDuPatron(Deajouer& fenetre, const QString& control)
{
    if (control == QLatin1String("dice1"))
        return 1;
    if (control == QLatin1String("dice3"))
        return 2;
    return 0;
}

void survolerPatron(Deajouer& fenetre, platform::Surface& net, int joueur, QPoint pointeur)
{
    if (!surLePlateau(fenetre))
        return;
    net.setFillStyle(1);
    net.setDrawWidth(2);
    if (fenetre.compteur1.toInt() != joueur)
        return;
    const FaceDuPatron* pointee = faceSous(pointeur);
    if (!pointee)
        return;
    // The pointed square last, so that its red frame is whole over the shared edges.
    for (const FaceDuPatron& face : patron())
        if (&face != pointee)
            net.box(face.carre.left(), face.carre.top(), face.carre.right(), face.carre.bottom(), Qt::black);
    net.box(pointee->carre.left(), pointee->carre.top(), pointee->carre.right(), pointee->carre.bottom(),
            QColor(255, 0, 0));
}

void jouerFace(Deajouer& fenetre, int joueur)
{
    if (!surLePlateau(fenetre))
        return;
    platform::Surface& compteur = *fenetre.dice2;
    compteur.setFontName(QStringLiteral("Times New Roman"));
    compteur.setFontSize(20);
    if (fenetre.compteur1.toInt() != joueur)
        return;
    const FaceDuPatron* face = faceSous(fenetre.pointerPosition);
    if (!face)
        return;
    (joueur == 1 ? fenetre.points.pointsde1 : fenetre.points.pointsde3) = static_cast<float>(face->points);
    compteur.setForeColor(QColor(255, 0, 0));
    compteur.cls();
    fenetre.points.totalpoints += static_cast<float>(face->points);
    compteur.setCurrent(compteur.width() / 2 - 20, compteur.height() / 2 - 18);
    compteur.print(QStringLiteral(" ") + QString::number(fenetre.points.totalpoints));
    fenetre.compteur1 = joueur == 1 ? QStringLiteral("2") : QStringLiteral("1");
    fenetre.playSound(QStringLiteral("sound\\dice%1.WAV").arg(face->points));
}

void reactionPlateau(Deajouer& fenetre, const QString& control, const app::MouseEvent& event)
{
    const int joueur = tourDuPatron(fenetre, control);
    if (!joueur)
        return;
    platform::Surface& net = joueur == 1 ? *fenetre.dice1 : *fenetre.dice3;
    switch (event.kind) {
    case app::MouseEvent::Move:
        fenetre.pointerPosition = QPoint(event.x, event.y);
        survolerPatron(fenetre, net, joueur, fenetre.pointerPosition);
        break;
    case app::MouseEvent::Down:
    case app::MouseEvent::Up:
        // The face played is the one under the press, even when no move came before it.
        fenetre.pointerPosition = QPoint(event.x, event.y);
        break;
    case app::MouseEvent::Click:
        jouerFace(fenetre, joueur);
        break;
    default:
        break;
    }
}

} // namespace

void installerTour83(Deajouer& fenetre)
{
    Deajouer* f = &fenetre;
    fenetre.setTrickStart(kTour, [f] {
        f->commonStart(kTour);
        f->compteur1 = QStringLiteral("1");   // green plays first
        dessinerPlateau(*f);
    });
    platform::chainAfter(fenetre.trick(kTour).image,
                         [f](const QString& control, const app::MouseEvent& event) { reactionPlateau(*f, control, event); });
}

} // namespace dice
