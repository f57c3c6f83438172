#include "cards/scenes.h"
#include "cards/cartes.h"
#include "cards/figures.h"

namespace cards {

void dessinerChapeauMagique(platform::Surface& page, int x)
{
    bouledecristal(page, x);
    page.setFontSize(80);
    page.setForeColor(QColor(255, 0, 0));
    page.printAt(x - 25, 117, QStringLiteral("?"));
}

void montrerBoutonOui(Cartes& fenetre, int bitmap)
{
    montrerImagepage(fenetre, bitmap, 200, 380);
}

void commencerScriptOui(Cartes& fenetre, int taille)
{
    fenetre.etattour = QStringLiteral("instruction 1");
    montrerBoutonOui(fenetre);
    platform::Surface& page = *fenetre.page;
    page.setForeColor(QColor(50, 50, 50));
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(taille);
}

void imprimerLignes(platform::Surface& page, std::initializer_list<const char*> lignes, int y)
{
    for (const char* ligne : lignes) {
        page.printAt(10, y, QString::fromUtf8(ligne));
        y += 20;
    }
}

} // namespace cards
