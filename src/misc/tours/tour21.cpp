// N°21 "De 1 à 15!": the spectator names the cards that show the number thought of; the
// magician adds the smallest number of each.
#include "misc/tours/tour21.h"
#include "misc/form2.h"

namespace misc {

// Holds the four cards and their shared row heights, and installs the start routine that draws
// them from the back forward: shadows, cards, letters, numbers. The number 13 is 8 + 4 + 1, so it
// stands on cards D, C and A alone. The columns are shuffled, so the smallest number is not always
// on top: on card A the 1 is in the sixth row.
const std::array<Carte21, 4>& cartes21()
{
    static const std::array<Carte21, 4> cartes = {{
        {QRect(QPoint(80, 60), QPoint(150, 390)), {73, 60}, 93, {5, 11, 9, 3, 13, 1, 15, 7}},
        {QRect(QPoint(215, 60), QPoint(285, 390)), {207, 60}, 227, {6, 3, 14, 10, 7, 2, 11, 15}},
        {QRect(QPoint(350, 60), QPoint(420, 390)), {344, 60}, 364, {4, 15, 13, 12, 6, 5, 14, 7}},
        {QRect(QPoint(485, 60), QPoint(555, 390)), {480, 60}, 500, {14, 13, 9, 15, 12, 8, 10, 11}},
    }};
    return cartes;
}

const std::array<int, 8>& lignes21()
{
    static const std::array<int, 8> lignes = {102, 138, 174, 210, 246, 282, 318, 354};
    return lignes;
}

constexpr int kTour = 21;

void installerTour21(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::Surface& page = *fenetre.page;
        const QPoint ombre(5, 5);
        for (const Carte21& carte : cartes21()) {
            // translated returns a moved copy and leaves the table's rectangle as it was for the
            // orange pass below.
            const QRect zone = carte.carte.translated(ombre);
            page.filledBox(zone.left(), zone.top(), zone.right(), zone.bottom(), QColor(200, 200, 220));
        }
        for (const Carte21& carte : cartes21())
            page.filledBox(carte.carte.left(), carte.carte.top(), carte.carte.right(), carte.carte.bottom(),
                           QColor(255, 200, 0));

        page.setFontName(QStringLiteral("Courier New"));
        page.setFontSize(16);
        page.setForeColor(QColor(128, 128, 128));
        // One letter for each card, in table order; a fifth card would need a fifth entry, as the
        // loop runs to the size of cartes21.
        const char* lettres[] = {" A", " B", " C", " D"};
        for (std::size_t k = 0; k < cartes21().size(); ++k)
            page.printAt(cartes21()[k].lettre.x(), cartes21()[k].lettre.y(), QString::fromLatin1(lettres[k]));

        page.setFontSize(24);
        page.setForeColor(Qt::black);
        // Width 2 puts a blank before a single digit, so in this fixed-pitch font the units line
        // up: 5 sits under the second digit of 15.
        for (const Carte21& carte : cartes21())
            for (std::size_t ligne = 0; ligne < lignes21().size(); ++ligne)
                page.printAt(carte.x, lignes21()[ligne], QStringLiteral("%1").arg(carte.nombres[ligne], 2));
    });
}

} // namespace misc
