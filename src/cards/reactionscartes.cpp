#include "cards/reactionscartes.h"
#include "cards/cartes.h"
#include "platform/controls.h"
#include "platform/surface.h"

namespace cards {

namespace {
constexpr int remplissageTransparent = 1;
constexpr int marge = 5;
constexpr int largeurCarte = 71;
constexpr int hauteurCarte = 96;
} // namespace

void ajouterReactionsCartes(Cartes& fenetre, int numero, CardReactions reactions)
{
    auto& crochet = fenetre.trick(numero).image;
    crochet = [avant = std::move(crochet), reactions = std::move(reactions)](const QString& carte,
                                                                             const app::MouseEvent& event) {
        if (avant)
            avant(carte, event);
        runCardEvent(reactions, carte, event);
    };
}

void tracerCadre(platform::Surface& page, QPoint coin, const QColor& couleur)
{
    page.setFillStyle(remplissageTransparent);
    page.box(coin.x() - marge, coin.y() - marge, coin.x() + largeurCarte + marge, coin.y() + hauteurCarte + marge,
             couleur);
}

int placeDans(const CardLayout& layout, const QString& carte)
{
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (carte == QLatin1String(layout[i].card))
            return int(i);
    return -1;
}

void montrerDos(const Cartes& fenetre, platform::ImageControl& image)
{
    const int dos = fenetre.cardback->bitmapNumber();
    if (dos != 0)
        image.setBitmap(dos);
    else
        image.setPicture(fenetre.cardback->picture());
}

} // namespace cards
