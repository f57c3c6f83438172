#pragma once
// What the scene tests look at: pictures beside the page, lines of text as printed (read
// from the page's print log), boxes answered in order.
#include "cards/scenes.h"
#include "cards/tours/tour132.h"
#include "cards/tours/tour60.h"
#include "cards/tours/tour81.h"
#include "cards/tours/tour98.h"
#include "cards/deck.h"
#include "cards/layouts.h"
#include "platform/bitmaps.h"
#include "cardwindow.h"
#include "support/printlog.h"
#include <QRect>
#include <gtest/gtest.h>

namespace cardtests {


// Where a picture box stands, from the page's top-left corner.
inline QPoint placeSurPage(const cards::Cartes& fenetre, const QWidget* controle)
{
    const QPoint origine = controle->parentWidget() == fenetre.page ? QPoint() : fenetre.page->pos();
    return controle->pos() - origine;
}

inline bool montreBitmap(const platform::Surface& boite, int bitmap)
{
    return boite.isVisible()
        && boite.picture() == platform::bitmap(bitmap).convertToFormat(QImage::Format_ARGB32);
}

struct Police {
    QString nom;
    double taille;
    QColor couleur;
};

// A text as the page should show it: at its point, in its font and colour.
struct Texte {
    int x;
    int y;
    QString texte;
    Police police;
};
// The lines the page shows for them (a line break starts a line at the left edge).
inline std::vector<testsupport::Printed> imprimes(const std::vector<Texte>& textes, bool gras = true)
{
    std::vector<testsupport::Printed> printed;
    for (const Texte& t : textes)
        for (testsupport::Printed& ligne :
             testsupport::textAt(t.x, t.y, t.texte, t.police.nom, t.police.taille, gras, t.police.couleur))
            printed.push_back(std::move(ligne));
    return printed;
}
// The rows [haut, haut + hauteur) of the page (all of it unless told) show these texts and
// nothing else: the page's print log holds exactly them there, and no other pixel is drawn.
inline ::testing::AssertionResult seulsTextes(const platform::Surface& page, const std::vector<Texte>& textes,
                                              int haut = 0, int hauteur = 100000)
{
    return testsupport::showsOnly(page, haut, haut + hauteur, imprimes(textes, page.fontBold()));
}
// The texts printed on the page whose line starts in the rows [haut, haut + hauteur).
inline std::vector<testsupport::Printed> textesDans(const platform::Surface& page, int haut, int hauteur)
{
    return testsupport::printedIn(page, haut, haut + hauteur);
}

// Compares a band of the page with the same band of another picture of it.
inline bool memeBande(const QImage& vue, const QImage& attendu, int haut, int hauteur)
{
    const QRect bande(0, haut, vue.width(), hauteur);
    return vue.copy(bande) == attendu.copy(bande);
}

// The stacking of two images among their siblings: true when 'dessus' covers 'dessous'.
inline bool estAuDessus(const QWidget* dessus, const QWidget* dessous)
{
    const QObjectList& freres = dessus->parentWidget()->children();
    return freres.indexOf(dessus) > freres.indexOf(dessous);
}

} // namespace cardtests
