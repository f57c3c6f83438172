// N°6: the question mark, and the card a letter key puts in its place.
#include "boardwindow.h"
#include <QApplication>

namespace boardtests {
namespace {

const QColor blanc(255, 255, 255);
const QColor noir(0, 0, 0);

class Esp6 : public BoardOf<6> {
protected:
    bool carte() const
    {
        return pixel({300, 116}) == noir && pixel({370, 200}) == noir && pixel({300, 285}) == noir
            && pixel({300, 140}) == blanc;
    }
};

TEST_F(Esp6, TheQuestionMarkStaysUntilAKey)
{
    const QImage vue = pageVue();
    EXPECT_TRUE(testsupport::hasColour(vue, QRect(200, 30, 200, 300), noir));
    EXPECT_EQ(QApplication::focusWidget(), fenetre->page);
    touche(Qt::Key_A);
    touche(Qt::Key_Return);
    EXPECT_EQ(pageVue(), vue) << "not a symbol key";
}

struct Symbole {
    Qt::Key touche;
    QPoint encre;      // a point of the symbol
    QPoint vide;       // a point inside the card the symbol leaves white
};

TEST_F(Esp6, EachLetterShowsItsSymbolOnTheCard)
{
    const Symbole symboles[] = {
        {Qt::Key_P, {301, 180}, {280, 180}},   // cross
        {Qt::Key_C, {272, 200}, {305, 200}},   // square
        {Qt::Key_T, {300, 229}, {300, 150}},   // triangle
        {Qt::Key_R, {271, 201}, {304, 201}},   // circle
        {Qt::Key_O, {280, 190}, {300, 240}},   // waves
        {Qt::Key_E, {300, 190}, {302, 210}},   // star
    };
    QImage precedente;
    for (const Symbole& s : symboles) {
        touche(s.touche);
        EXPECT_TRUE(carte()) << s.touche;
        EXPECT_EQ(pixel(s.encre), noir) << s.touche;
        EXPECT_EQ(pixel(s.vide), blanc) << s.touche;
        EXPECT_NE(pageVue(), precedente) << "another key replaces the card";
        precedente = pageVue();
        touche(s.touche);
        EXPECT_EQ(pageVue(), precedente) << "the same key redraws the same card";
    }
}

TEST_F(Esp6, OnTheTextPagesTheKeysDrawNothing)
{
    for (const char* item : {"OPTIONSBIBLIO", "SECRETPAGE1"}) {
        menu(QLatin1String(item));
        const QImage texte = pageVue();
        touche(Qt::Key_E);
        EXPECT_EQ(pageVue(), texte) << item;
    }
}

TEST_F(Esp6, LowerAndUpperCaseGiveTheSameCard)
{
    touche(Qt::Key_P);
    const QImage croix = pageVue();
    touche(Qt::Key_C);
    touche(Qt::Key_P, Qt::ShiftModifier);
    EXPECT_EQ(pageVue(), croix);
}

} // namespace
} // namespace boardtests
