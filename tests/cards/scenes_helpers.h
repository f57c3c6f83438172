#pragma once
// What the scene tests look at: pictures beside the page, lines of text as printed, boxes
// answered in order.
#include "cards/scenes.h"
#include "cards/tour132.h"
#include "cards/tour60.h"
#include "cards/tour81.h"
#include "cards/tour98.h"
#include "cards/deck.h"
#include "cards/layouts.h"
#include "platform/bitmaps.h"
#include "cardwindow.h"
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

// The page as it would look with only these texts printed on its back colour, each at its
// point, in its font and colour (bold as the page's text is).
struct Texte {
    int x;
    int y;
    QString texte;
    Police police;
};
inline QImage textesSeuls(const platform::Surface& page, const std::vector<Texte>& textes)
{
    platform::Surface attendu;
    attendu.resize(page.size());
    attendu.setBackColor(page.backColor());
    attendu.setFontBold(page.fontBold());
    for (const Texte& t : textes) {
        attendu.setFontName(t.police.nom);
        attendu.setFontSize(t.police.taille);
        attendu.setForeColor(t.police.couleur);
        attendu.printAt(t.x, t.y, t.texte);
    }
    return attendu.snapshot();
}

// Compares a band of the page with the same band of the expected picture.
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
