// N°94 "Le crime presque parfait": the spectator plays one of fifteen suspects and says in
// which crime lists his name stands; the magician, playing the prosecutor, adds the lists'
// weights. Screen (1/2) shows the suspects; screen (2/2) the four lists, whose headings ask their
// question when clicked.
#include "app/tricktimer.h"
#include "misc/tours/tour94.h"
#include "misc/zones.h"

namespace misc {

const std::array<QString, 17>& personnages94()
{
    static const std::array<QString, 17> noms = {
        QStringLiteral("Gaston Pelouzard"),   QStringLiteral("Irène Vasseloup"),
        QStringLiteral("Marcel Dutrouilh"),   QStringLiteral("Odette Grimbalon"),
        QStringLiteral("Léon Carabiffe"),     QStringLiteral("Suzanne Motteclou"),
        QStringLiteral("Firmin Lachaussade"), QStringLiteral("Berthe Quinquinel"),
        QStringLiteral("Ernest Fouinard"),    QStringLiteral("Mireille Tapedur"),
        QStringLiteral("Armand Crochebise"),  QStringLiteral("Yvette Malpoigne"),
        QStringLiteral("Honoré Vadrouillet"), QStringLiteral("Colette Brisefer"),
        QStringLiteral("Prosper Louchebec"),
        // The decoys.
        QStringLiteral("Hector Passelune"),   QStringLiteral("Rosine Tirelaine"),
    };
    return noms;
}

const std::array<QuartierCrime, 4>& quartiersCrime()
{
    auto bords = [](int g, int h, int d, int b) { return QRect(QPoint(g, h), QPoint(d, b)); };
    static const std::array<QuartierCrime, 4> quartiers = {{
        {QStringLiteral("MEURTRE"), 2, bords(20, 0, 200, 20), {30, 2}, QColor(255, 0, 0), bords(20, 0, 250, 20),
         bords(20, 22, 250, 205), {QStringLiteral("Qui est "), QStringLiteral("le meurtrier ?")},
         {QPoint(40, 65), QPoint(40, 85)}, {leurre1, 15, 14, 11, 10, 7, 6, 3, 2}},
        {QStringLiteral("CAMBRIOLAGE"), 1, bords(290, 0, 490, 20), {300, 2}, QColor(255, 255, 0),
         bords(290, 0, 540, 20), bords(290, 22, 540, 205),
         {QStringLiteral("Qui est"), QStringLiteral("le cambrioleur ?")}, {QPoint(310, 65), QPoint(310, 85)},
         {15, 13, 11, 9, 7, 5, 3, 1, leurre2}},
        {QStringLiteral("ATTAQUE DE BANQUE"), 4, bords(20, 220, 200, 240), {30, 222}, QColor(20, 20, 255),
         bords(20, 220, 250, 240), bords(20, 242, 250, 420),
         {QStringLiteral("Qui a fait "), QStringLiteral("l'attaque de banque ?")},
         {QPoint(40, 290), QPoint(40, 310)}, {15, 14, leurre1, 13, 12, 7, 6, 5, 4}},
        {QStringLiteral("KIDNAPPING"), 8, bords(290, 220, 490, 240), {300, 222}, QColor(0, 255, 0),
         bords(290, 220, 540, 240), bords(290, 242, 540, 420),
         {QStringLiteral("Qui a fait"), QStringLiteral("le kidnapping ?")}, {QPoint(310, 290), QPoint(310, 310)},
         {8, 11, leurre2, 15, 12, 10, 9, 13, 14}},
    }};
    return quartiers;
}

namespace {

constexpr int kTour = 94;

const QString kPartie1 = QStringLiteral("Tour N° 94 : Le crime presque parfait (1/2)");
const QString kPartie2 = QStringLiteral("Tour N° 94 : Le crime presque parfait (2/2)");

QString nom(int personnage) { return personnages94()[std::size_t(personnage - 1)]; }

void filledBox(platform::Surface& page, const QRect& r, const QColor& c)
{
    page.filledBox(r.left(), r.top(), r.right(), r.bottom(), c);
}

void titre(platform::Surface& page, const QuartierCrime& q)
{
    page.setForeColor(q.couleur);
    page.printAt(q.pointTitre.x(), q.pointTitre.y(), q.titre);
}

// The suspects in two staggered columns, in red on the black page.
void suspects(Form2& fenetre)
{
    platform::Surface& page = *fenetre.page;
    page.setFontSize(16);
    page.setFontName(QStringLiteral("Courier New"));
    page.setForeColor(QColor(250, 20, 10));
    for (int k = 1; k <= 15; ++k)
        page.printAt(k % 2 == 1 ? 100 : 350, 20 * k, nom(k));
}

void partie1(Form2& fenetre)
{
    if (fenetre.runningTrick() != kTour || fenetre.titrefenetre() != kPartie2)
        return;
    showTrickScreen(fenetre, kTour, kPartie1, QStringLiteral("NO"));
    fenetre.imagepage->hide();
    fenetre.page->setFocus();
    suspects(fenetre);
}

// Nine lines of two lists. The right name begins at the 30th character, just inside the
// panel that covers its list (from the 28th, its first letter would stay visible beside it).
void bloc(platform::Surface& page, const QuartierCrime& gauche, const QuartierCrime& droite)
{
    for (std::size_t i = 0; i < 9; ++i) {
        page.tab(3);
        page.print(nom(gauche.liste[i]).leftJustified(29) + nom(droite.liste[i]));
    }
}

// The suspects again, in the grey box beside the page.
void encadreSuspects(Form2& fenetre)
{
    platform::Surface& boite = *fenetre.imagepage;
    boite.setAutoSize(false);
    boite.setPicture(QImage());
    const QPoint origine = boite.parentWidget() == fenetre.page ? QPoint(0, 0) : fenetre.page->pos();
    boite.setGeometry(QRect(origine + QPoint(520, 50), QSize(160, 360)));
    boite.setBackColor(QColor(200, 200, 200));
    boite.setFontName(QStringLiteral("Courier New"));
    boite.setFontSize(10);
    boite.setForeColor(QColor(250, 20, 10));
    for (int k = 1; k <= 15; ++k)
        boite.printAt(5, 20 * k, nom(k));
    boite.setVisible(true);
    boite.raise();
}

void partie2(Form2& fenetre)
{
    if (fenetre.runningTrick() != kTour || fenetre.titrefenetre() != kPartie1)
        return;
    showTrickScreen(fenetre, kTour, kPartie2, QStringLiteral("NO"));
    platform::Surface& page = *fenetre.page;
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(12);
    page.setForeColor(QColor(128, 128, 0));
    const auto& q = quartiersCrime();
    bloc(page, q[0], q[1]);
    page.print(QString());
    page.print(QStringLiteral(" "));
    page.print(QStringLiteral(" "));
    bloc(page, q[2], q[3]);
    for (const QuartierCrime& quartier : q)
        filledBox(page, quartier.boiteTitre, QColor(255, 255, 255));
    for (const QuartierCrime& quartier : q)
        titre(page, quartier);
    encadreSuspects(fenetre);
}

// A left press on a heading gives it a pressed look.
void enfoncerTitre(Form2& fenetre)
{
    if (!onScreen(fenetre, kTour, kPartie2))
        return;
    const QPointF clic = clickPoint(fenetre);
    for (const QuartierCrime& quartier : quartiersCrime())
        if (strictlyInside(quartier.boiteTitre, float(clic.x()), float(clic.y()))) {
            filledBox(*fenetre.page, quartier.boiteTitre, QColor(200, 200, 200));
            titre(*fenetre.page, quartier);
        }
}

// Releasing any button over a heading covers its list with the quarter's question.
void poserQuestion(Form2& fenetre, const app::MouseEvent& evenement)
{
    if (evenement.kind != app::MouseEvent::Up || !onScreen(fenetre, kTour, kPartie2))
        return;
    platform::Surface& page = *fenetre.page;
    for (const QuartierCrime& quartier : quartiersCrime())
        if (strictlyInside(quartier.zoneRelache, float(evenement.x), float(evenement.y))) {
            filledBox(page, quartier.panneau, QColor(250, 250, 250));
            filledBox(page, quartier.boiteTitre, QColor(250, 250, 250));
            titre(page, quartier);
            page.setForeColor(QColor(0, 0, 0));
            for (std::size_t i = 0; i < 2; ++i)
                page.printAt(quartier.pointsQuestion[i].x(), quartier.pointsQuestion[i].y(), quartier.question[i]);
        }
}

} // namespace

void installerTour94(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        suspects(fenetre);
    });
    // The bibliography page keeps the caption of the part it was opened from, so the
    // buttons act there as on that part.
    fenetre.trick(kTour).partButtons = [&fenetre](bool suivante) {
        if (suivante && fenetre.titrefenetre() == kPartie1)
            partie2(fenetre);
        else if (!suivante && fenetre.titrefenetre() == kPartie2)
            partie1(fenetre);
    };
    fenetre.trick(kTour).page = [&fenetre](const app::MouseEvent& evenement) { poserQuestion(fenetre, evenement); };
    addPageClick(fenetre, kTour, {.button = 1, .caption = kPartie2}, [&fenetre] { enfoncerTitre(fenetre); });
    app::addTimerKeys(fenetre, kTour);
}

} // namespace misc
