#include "cards/scenes.h"
#include "cards/cartes.h"
#include "cards/figures.h"

namespace cards {

void drawMagicHat(platform::Surface& page, int x)
{
    bouledecristal(page, x);
    page.setFontSize(80);
    page.setForeColor(QColor(255, 0, 0));
    page.printAt(x - 25, 117, QStringLiteral("?"));
}

void showOuiButton(Cartes& fenetre, int bitmap)
{
    showImagepage(fenetre, bitmap, 200, 380);
}

void startOuiScript(Cartes& fenetre, int fontSize)
{
    fenetre.etattour = QStringLiteral("instruction 1");
    showOuiButton(fenetre);
    platform::Surface& page = *fenetre.page;
    page.setForeColor(QColor(50, 50, 50));
    page.setFontName(QStringLiteral("Courier New"));
    page.setFontSize(fontSize);
}

void printLines(platform::Surface& page, std::initializer_list<const char*> lines, int y)
{
    for (const char* line : lines) {
        page.printAt(10, y, QString::fromUtf8(line));
        y += 20;
    }
}

} // namespace cards
