// N°9: noughts (left button) and crosses (right button) in the cells of the board.
#include "boardwindow.h"

namespace boardtests {
namespace {

const QColor blanc(255, 255, 255);
const QColor noir(0, 0, 0);
const QColor rouge(255, 0, 0);

class TicTacToe : public BoardOf<9> {
protected:
    // The top-left corner of cell (r, c), 1 to 3.
    static QPoint coin(int r, int c) { return {173 + 100 * (c - 1), 60 + 100 * (r - 1)}; }
    bool rond(int r, int c) const
    {
        const int dy = (r == 3 && c == 1) ? 53 : 50;
        const QPoint centre = coin(r, c) + QPoint(50, dy);
        const QImage vue = pageVue();
        return vue.pixelColor(centre + QPoint(40, 0)) == rouge && vue.pixelColor(centre - QPoint(40, 0)) == rouge
            && vue.pixelColor(centre + QPoint(0, 40)) == rouge && vue.pixelColor(centre) == blanc;
    }
    bool croix(int r, int c) const
    {
        const QPoint centre = coin(r, c) + QPoint(50, 50);
        const QImage vue = pageVue();
        return vue.pixelColor(centre) == noir && vue.pixelColor(centre + QPoint(40, 0)) == noir
            && vue.pixelColor(centre + QPoint(0, -40)) == noir && vue.pixelColor(centre + QPoint(20, 20)) == blanc;
    }
    bool vide(int r, int c) const
    {
        const QRect interieur(coin(r, c) + QPoint(4, 4), QSize(92, 92));
        return testsupport::countColour(pageVue(), interieur, blanc) == interieur.width() * interieur.height();
    }
};

TEST_F(TicTacToe, TheStartDrawsAnEmptyBoardWithItsCaption)
{
    EXPECT_EQ(fenetre->titrefenetre(), QStringLiteral("TOUR N° 9 : Tic tac toe"));
    const QImage vue = pageVue();
    // The black lines, each with a cell's red outline along its middle.
    for (QPoint p : {QPoint(271, 110), QPoint(375, 300), QPoint(300, 158), QPoint(200, 262), QPoint(171, 200),
                     QPoint(300, 362)})
        EXPECT_EQ(vue.pixelColor(p), noir) << p.x() << "," << p.y();
    EXPECT_EQ(vue.pixelColor(QPoint(273, 110)), rouge);
    EXPECT_EQ(vue.pixelColor(QPoint(230, 60 + 100 - 3)), blanc);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_TRUE(vide(r, c)) << r << "," << c;
}

struct Coup {
    QPoint point;
    Qt::MouseButton bouton;
    int r, c;
};

TEST_F(TicTacToe, EachClickDrawsItsSignInTheCellItLandsIn)
{
    const Coup coups[] = {
        {{200, 100}, Qt::LeftButton, 1, 1},  {{372, 61}, Qt::RightButton, 1, 2},
        {{460, 150}, Qt::LeftButton, 1, 3},  {{274, 161}, Qt::LeftButton, 2, 2},
        {{180, 300}, Qt::LeftButton, 3, 1},  {{330, 350}, Qt::RightButton, 3, 2},
        {{470, 355}, Qt::RightButton, 3, 3}, {{250, 250}, Qt::RightButton, 2, 1},
    };
    for (const Coup& coup : coups) {
        clic(coup.point, coup.bouton);
        if (coup.bouton == Qt::LeftButton)
            EXPECT_TRUE(rond(coup.r, coup.c)) << coup.r << "," << coup.c;
        else
            EXPECT_TRUE(croix(coup.r, coup.c)) << coup.r << "," << coup.c;
    }
    EXPECT_TRUE(vide(2, 3));
}

TEST_F(TicTacToe, ACrossReplacesANoughtAndTheSameSignCanComeAgain)
{
    clic({323, 210});
    droit({323, 210});
    EXPECT_TRUE(croix(2, 2));
    EXPECT_FALSE(rond(2, 2));
    const QImage avant = pageVue();
    droit({340, 230});
    EXPECT_EQ(pageVue(), avant);
}

TEST_F(TicTacToe, LinesMiddleClicksAndTextPagesDrawNothingButLeaveTheWidthSet)
{
    const QImage avant = pageVue();
    clic({273, 110});
    droit({300, 160});
    clic({100, 100});
    clic({223, 110}, Qt::MiddleButton);
    EXPECT_EQ(pageVue(), avant);
    EXPECT_EQ(fenetre->page->drawWidth(), 3);
    EXPECT_EQ(fenetre->page->fillStyle(), 1);
}

TEST_F(TicTacToe, OnTheBibliographyPageWhichKeepsTheCaptionTheCellsDoNotReact)
{
    menu(QStringLiteral("OPTIONSBIBLIO"));
    ASSERT_EQ(fenetre->titrefenetre(), QStringLiteral("TOUR N° 9 : Tic tac toe"));
    const QImage page = pageVue();
    clic({223, 110});
    droit({323, 310});
    EXPECT_EQ(pageVue(), page);
    demarrer(9);
    clic({223, 110});
    EXPECT_TRUE(rond(1, 1)) << "the restart brings the board back";
}

TEST_F(TicTacToe, TheBoardAcceptsAnySequence)
{
    for (int c = 1; c <= 3; ++c)
        clic(coin(1, c) + QPoint(50, 50));
    for (int c = 1; c <= 3; ++c)
        clic(coin(2, c) + QPoint(50, 50));
    for (int c = 1; c <= 3; ++c) {
        EXPECT_TRUE(rond(1, c));
        EXPECT_TRUE(rond(2, c));
    }
}

} // namespace
} // namespace boardtests
