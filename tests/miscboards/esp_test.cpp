// N°6: the question mark, and the card a letter key puts in its place; the secret chart
// of the keys against what the keys do.
#include "boardwindow.h"
#include "art/espcards.h"
#include "app/pages/pagelibrary.h"
#include "platform/bitmaps.h"
#include "support/pageshape.h"
#include <QApplication>
#include <map>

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

// A point that only this symbol's drawing covers, clear of the five others by two pixels.
const std::map<art::EspSymbol, QPoint> kEncre = {
    {art::EspSymbol::circle, {287, 171}}, {art::EspSymbol::square, {271, 165}}, {art::EspSymbol::triangle, {267, 226}},
    {art::EspSymbol::cross, {301, 182}},  {art::EspSymbol::waves, {266, 206}},  {art::EspSymbol::star, {287, 212}},
};

// The chart on the last secret page is drawn from the cards' table: every key it gives
// shows the card it stands under, no other letter shows anything, and the page's text
// names the same key for each card.
TEST_F(Esp6, TheSecretChartGivesExactlyTheKeysTheTrickObeys)
{
    QString keys;
    for (const art::EspCard& card : art::espCards) {
        SCOPED_TRACE(card.key);
        keys += QLatin1Char(card.key);
        touche(Qt::Key(card.key));
        ASSERT_TRUE(carte());
        for (const auto& [symbol, point] : kEncre)
            EXPECT_EQ(pixel(point) == noir, symbol == card.symbol) << "symbol " << int(symbol);
    }
    EXPECT_EQ(keys.size(), 6);

    menu(QStringLiteral("SECRETPAGE1"));
    demarrer(6);
    const QImage questionMark = pageVue();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (!keys.contains(QLatin1Char(letter))) {
            touche(Qt::Key(letter));
            EXPECT_EQ(pageVue(), questionMark) << letter << " is on no card";
        }

    // The page may write the star's name with or without its accent.
    const std::map<art::EspSymbol, QStringList> names = {
        {art::EspSymbol::square, {QStringLiteral("CARRE"), QStringLiteral("CARRÉ")}},
        {art::EspSymbol::circle, {QStringLiteral("CERCLE")}},
        {art::EspSymbol::triangle, {QStringLiteral("TRIANGLE")}},
        {art::EspSymbol::waves, {QStringLiteral("ONDES")}},
        {art::EspSymbol::cross, {QStringLiteral("CROIX")}},
        {art::EspSymbol::star, {QStringLiteral("ETOILE"), QStringLiteral("ÉTOILE")}},
    };
    const app::pages::TrickPages* pages = app::pages::PageLibrary::program().find(QStringLiteral("misc"), 6);
    ASSERT_NE(pages, nullptr);
    const app::pages::Page* chartPage = pages->find(app::pages::PageKind::Secret, 4);
    ASSERT_NE(chartPage, nullptr);
    const QStringList lines = testsupport::textLinesOf(*chartPage);
    for (const art::EspCard& card : art::espCards) {
        int stated = 0;
        for (const QString& name : names.at(card.symbol))
            stated += lines.contains(QStringLiteral("   %1 : enfoncez la touche %2").arg(name, QString(QLatin1Char(card.key))));
        EXPECT_EQ(stated, 1) << card.key;
    }
    // Each card of the chart carries its key under its symbol, where the unlabelled cards
    // of the effect page have none.
    const QImage chart = platform::bitmap(287), plain = platform::bitmap(286);
    EXPECT_EQ(chart.size(), plain.size());
    const int width = (chart.width() - 14) / 6;
    for (int i = 0; i < 6; ++i) {
        const QRect label(4 + i * (width + 1), chart.height() - 26, width - 4, 20);
        EXPECT_TRUE(testsupport::hasColour(chart, label, QColor(200, 0, 0))) << "card " << i;
    }
}

} // namespace
} // namespace boardtests
