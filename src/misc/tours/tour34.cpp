// N°34 "Les 30 chapeaux du magicien": thirty hats in five rows of six; the spectator and
// the magician take hats in turns by clicking them, and each hat taken gets a blue star.
#include "misc/dessinchapeau.h"
#include "misc/form2.h"
#include "misc/saisiepage.h"
#include "platform/surface.h"

#include <cmath>

namespace misc {

namespace {

constexpr int kTour = 34;

int colonneChapeau(int i) { return 40 + 90 * i; }   // the brim's left end, i from 0 to 5
int rangeeChapeau(int j) { return 70 + 70 * j; }    // the brim's height, j from 0 to 4

void dessinchapeau(Form2& fenetre);

void demarrer(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    fenetre.compteurdejeu = QStringLiteral("0");
    platform::Surface& page = *fenetre.page;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i) {
            page.setCurrent(colonneChapeau(i), rangeeChapeau(j));
            dessinchapeau(fenetre);
        }
    fenetre.compteurdejeu = QStringLiteral("1");
}

// dessinchapeau's blocks: a hat at the page's print position while the start draws, a
// star at the click point afterwards.
void dessinchapeau(Form2& fenetre)
{
    if (!ecranDuTour(fenetre, kTour))
        return;
    platform::Surface& page = *fenetre.page;
    if (fenetre.compteurdejeu == QLatin1String("0"))
        dessinerChapeau34(page, QPoint(page.currentX(), page.currentY()));
    else if (fenetre.compteurdejeu == QLatin1String("1"))
        dessinerEtoile(page, QPoint(int(std::lround(fenetre.CurrentX)), int(std::lround(fenetre.CurrentY))));
}

// clicjeu1's block: a click on a hat's crown (strictly inside, a little in from its edges)
// stars it, centred on the click. The click sounds as the sound setting allows.
void prendreChapeau(Form2& fenetre)
{
    if (!ecranDuTour(fenetre, kTour))
        return;
    fenetre.jouerSon(QStringLiteral("sound\\click.wav"));
    fenetre.compteurdejeu = QStringLiteral("1");
    const float x = fenetre.CurrentX;
    const float y = fenetre.CurrentY;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i)
            if (x > colonneChapeau(i) + 8 && x < colonneChapeau(i) + 42 && y > rangeeChapeau(j) + 4
                && y < rangeeChapeau(j) + 36)
                dessinchapeau(fenetre);
}

} // namespace

void installerTour34(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] { demarrer(fenetre); });
    // Once the start has drawn its hats.
    ajouterClicPage(fenetre, kTour, {.bouton = 1}, [&fenetre] {
        if (fenetre.compteurdejeu == QLatin1String("1"))
            prendreChapeau(fenetre);
    });
}

} // namespace misc
