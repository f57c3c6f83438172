#pragma once
// The dice window opened through the window stack as the program opens it, with the
// service doubles; tricks are started by their Tours menu items and the dice are clicked
// through the window, as a person clicks them.
#include "dice/deajouer.h"
#include "dice/dice.h"
#include "support/mouse.h"
#include "support/pixels.h"
#include "support/windowharness.h"
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace dicetests {

class DiceWindowTest : public testsupport::WindowTest<dice::Deajouer, app::WindowId::Deajouer> {
protected:
    platform::Surface* die(int numero) { return dice::die(*fenetre, numero); }
    platform::ImageControl* launcher(int numero) { return dice::launcher(*fenetre, numero); }
    float points(int numero) { return dice::diePoints(*fenetre, numero); }
    QString titre() const { return fenetre->titrefenetre(); }

    // Pointer gestures at a point of a control, sent to the window so that Qt finds what
    // lies in front there.
    QPoint auFenetre(QWidget* control, QPoint point) const { return control->mapTo(fenetre, point); }
    void survoler(QWidget* control, QPoint point)
    {
        QTest::mouseMove(fenetre->windowHandle(), auFenetre(control, point));
        QApplication::processEvents();
    }
    void cliquer(QWidget* control, QPoint point, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mousePress(fenetre->windowHandle(), bouton, {}, auFenetre(control, point));
        QTest::mouseRelease(fenetre->windowHandle(), bouton, {}, auFenetre(control, point));
    }
    // What every text page does before its lines: its style and heading, then the page
    // reset; the bibliography page keeps the screen's caption this way.
    void ouvrirPageTexte(const QString& style, const QString& heading)
    {
        fenetre->stylepage = style;
        fenetre->titrepage = heading;
        fenetre->preparerpage();
    }
    // A spectator's roll: the next draw lands on the value, then the die is clicked.
    void lancer(int numero, int valeur)
    {
        services.random.push({testsupport::rndFor(valeur, 6)});
        cliquer(die(numero), die(numero)->rect().center());
    }

    // The face a die shows, read from its pixels: the value whose pips (and only those)
    // are drawn in the die's colour; 0 for a black die, -1 for anything else.
    int faceVue(int numero)
    {
        const QImage vue = die(numero)->snapshot();
        const QColor pip = dice::pipColour(numero);
        const int w = vue.width();
        const int h = vue.height();
        const QPoint places[] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, h / 2}, {w / 2, h / 2},
                                 {3 * w / 4, h / 2}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
        int motif = 0;
        for (int i = 0; i < 7; ++i)
            if (vue.pixelColor(places[i]).rgb() == pip.rgb())
                motif |= 1 << i;
        // Bits: 0 top left, 1 top right, 2 middle left, 3 centre, 4 middle right,
        // 5 bottom left, 6 bottom right.
        const int motifs[7] = {0, 0b0001000, 0b1000001, 0b1001001, 0b1100011, 0b1101011, 0b1110111};
        for (int valeur = 0; valeur <= 6; ++valeur)
            if (motif == motifs[valeur]) {
                if (valeur == 0 && testsupport::countColour(vue, vue.rect(), Qt::black) != w * h)
                    return -1;
                return valeur;
            }
        return -1;
    }
    std::array<int, 3> facesVues() { return {faceVue(1), faceVue(2), faceVue(3)}; }
};

} // namespace dicetests
