// N°20 "De 1 à 14!": the spectator names the discs that show the number thought of; the
// magician adds their key numbers.
#include "misc/tours/tour20.h"
#include "misc/form2.h"

namespace misc {

// Builds the table of five discs and installs the start routine that paints them. That routine
// resets the page through commonStart, then lays down shadows, discs and numbers in that order,
// since each layer covers part of the one before. The table alone carries the trick: 11 stands on
// the discs keyed 1, 2, 3 and 5, which add up to 11, while 1 to 5 appear only as keys.
const std::array<Disque20, 5>& disques20()
{
    static const std::array<Disque20, 5> disques = {{
        {{140, 150}, {1, {136, 138}},
         {{{6, {134, 103}}, {8, {134, 172}}, {11, {156, 126}}, {7, {100, 126}}, {13, {102, 156}}, {12, {156, 156}}}}},
        {{320, 150}, {2, {316, 138}},
         {{{7, {314, 103}}, {9, {314, 172}}, {14, {336, 126}}, {10, {280, 126}}, {12, {282, 156}}, {11, {336, 156}}}}},
        {{500, 150}, {3, {496, 138}},
         {{{9, {494, 103}}, {10, {492, 172}}, {8, {520, 124}}, {14, {460, 126}}, {11, {462, 156}}, {13, {518, 152}}}}},
        {{230, 285}, {4, {226, 273}},
         {{{7, {224, 238}}, {13, {224, 307}}, {12, {246, 261}}, {14, {190, 261}}, {8, {192, 291}}, {9, {250, 291}}}}},
        {{410, 285}, {5, {406, 273}},
         {{{6, {404, 238}}, {11, {404, 305}}, {13, {426, 258}}, {14, {370, 258}}, {10, {372, 288}}, {12, {426, 288}}}}},
    }};
    return disques;
}

constexpr int kTour = 20;

void installerTour20(Form2& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::Surface& page = *fenetre.page;
        // The outline keeps the text colour the page reset left.
        page.setDrawWidth(1);
        page.setFillStyle(0);
        page.setFillColor(QColor(0, 0, 128));
        const QPoint ombre(5, 5);
        // The shadows come first, 5 pixels right and down, so that each disc leaves only a
        // crescent of its own visible.
        for (const Disque20& disque : disques20())
            page.circle(disque.centre.x() + ombre.x(), disque.centre.y() + ombre.y(), 50);
        page.setFillColor(QColor(128, 128, 190));
        for (const Disque20& disque : disques20())
            page.circle(disque.centre.x(), disque.centre.y(), 50);

        page.setFontSize(18);
        page.setForeColor(Qt::black);
        // Prints in the font and colour in force, so both are set before the first call.
        auto imprimer = [&page](const NombreDisque20& n) { page.printAt(n.place.x(), n.place.y(), QString::number(n.nombre)); };
        for (const Disque20& disque : disques20()) {
            imprimer(disque.cle);
            for (const NombreDisque20& n : disque.autour)
                imprimer(n);
        }
    });
}

} // namespace misc
