// N°19 "Voulez-vous jouer avec les additions ?": a column addition read aloud, whose true
// total (4100) the spectators give as 5000, beside the top-hat emblem.
#include "app/imagepage.h"
#include "misc/form2.h"

namespace misc {

constexpr int kTour = 19;

void installerTour19(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::Surface& page = *fenetre.page;
        page.setFontName(QStringLiteral("Courier New"));
        page.setFontSize(25);
        page.setForeColor(QColor(255, 50, 50));
        for (const char* ligne : {"1000", "  20", "  30", "1000", "1030", "1000", "  20", "____", "  ? "}) {
            page.tab(10);
            page.print(QString::fromLatin1(ligne));
        }
        app::showImagepage(fenetre, 109, 405, 49);
    });
}

} // namespace misc
