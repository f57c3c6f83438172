// The tricks that reveal something on their own, ticked by hand: N°120's vanishing
// pointer, N°129's rabbit and N°127's magic square built one cell a tick.
#include "miscwindow.h"
#include "misc/tours/tour127.h"
#include "platform/bitmaps.h"
#include "support/pixels.h"
#include "support/printlog.h"
#include <algorithm>
#include <tuple>
#include <QCursor>

namespace misctests {
namespace {

// Drives the tricks whose timer reveals something, firing each tick by hand and then checking the
// pointer, the picture, the timer's interval or the cells drawn. The first fixture reads the
// pointer and the hat; the magic square fixture builds on it and adds the grid's geometry, a count
// of written cells and the expected values. A square test queues its dialog answers first, starts
// the trick, then ticks, each tick writing one cell. The order of the cells comes from the same
// table that the expected values are built from.
class TimedReveal : public MiscWindowTest {
protected:
    // Runs the tick at once, so the tests need not wait for the real seven seconds.
    void tic() { fenetre->Timer1->fire(); }
    // The pointer counts as invisible when it is a bitmap cursor with no pixel of any opacity. An
    // empty image is turned down first, because it too would have zero visible pixels and would
    // pass for a transparent one.
    bool pointeurInvisible() const
    {
        const QCursor pointeur = fenetre->page->cursor();
        if (pointeur.shape() != Qt::BitmapCursor)
            return false;
        const QImage image = pointeur.pixmap().toImage();
        return !image.isNull() && testsupport::countPixels(image, image.rect(), [](const QColor& c) {
                                      return c.alpha() != 0;
                                  }) == 0;
    }
    // Both sides of a comparison go through this conversion, since QImage equality also depends on
    // the format.
    static QImage image(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }
    QImage chapeau() const { return image(fenetre->imagepage->picture()); }
    bool fleche() const { return fenetre->page->cursor().shape() == Qt::ArrowCursor; }
};

TEST_F(TimedReveal, ThePointerVanishesSevenSecondsAfterTheStartAndComesBackSevenLater)
{
    demarrer(120);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    EXPECT_EQ(fenetre->Timer1->interval(), 7000);
    EXPECT_TRUE(fleche());
    // The first tick hides the pointer, the second restores it and shortens the interval to 999,
    // and the third changes nothing visible.
    tic();
    EXPECT_TRUE(pointeurInvisible());
    EXPECT_EQ(fenetre->Timer1->interval(), 7000);
    tic();
    EXPECT_TRUE(fleche());
    EXPECT_EQ(fenetre->Timer1->interval(), 999);
    tic();
    EXPECT_TRUE(fleche());
    // The tick counter is kept as text, hence the comparison with a string.
    EXPECT_EQ(fenetre->compteurtimer1, QStringLiteral("3"));
}

TEST_F(TimedReveal, MovingTheMouseOverThePageBringsThePointerBackAtOnce)
{
    demarrer(120);
    tic();
    ASSERT_TRUE(pointeurInvisible());
    // Two moves, so that a pointer already resting on the first point still moves.
    survolerPage(211, 187);
    survolerPage(212, 188);
    EXPECT_TRUE(fleche());
    // This second tick must not hide the pointer again, and it moves on to the 999 interval just
    // as if the mouse had not moved.
    tic();
    EXPECT_TRUE(fleche());
    EXPECT_EQ(fenetre->Timer1->interval(), 999);
}

TEST_F(TimedReveal, ThePointerNeverStaysInvisibleAfterItsTrick)
{
    demarrer(120);
    tic();
    ASSERT_TRUE(pointeurInvisible());
    // The other trick is started while the pointer is still hidden, so the arrow can come only
    // from this start.
    demarrer(129);
    EXPECT_TRUE(fleche()) << "the next start gives the arrow back";
    tic();
    EXPECT_TRUE(fleche()) << "the rabbit's tick leaves the arrow";

    demarrer(120);
    // The pointer is hidden again before the page is opened; without this tick the check would
    // pass with nothing to restore.
    tic();
    menu(QStringLiteral("EFFETPAGE1"));
    EXPECT_TRUE(fleche()) << "so does a text page";
}

TEST_F(TimedReveal, TheRabbitSitsInTheHatSevenSecondsAfterTheStart)
{
    demarrer(129);
    ASSERT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(chapeau(), image(platform::bitmap(110)));
    // Subtracting the page's position gives the hat's place relative to the page.
    EXPECT_EQ(fenetre->imagepage->pos() - fenetre->page->pos(), QPoint(250, 100));
    EXPECT_EQ(fenetre->Timer1->interval(), 7000);
    tic();
    EXPECT_EQ(chapeau(), image(platform::bitmap(111)));
    EXPECT_EQ(fenetre->Timer1->interval(), 7000);
    // The second tick changes the interval alone; the rabbit's picture must stay.
    tic();
    EXPECT_EQ(fenetre->Timer1->interval(), 999);
    EXPECT_EQ(chapeau(), image(platform::bitmap(111)));
}

TEST_F(TimedReveal, PauseAndEnterLeaveTheRevealsRunning)
{
    for (int numero : {120, 129}) {
        demarrer(numero);
        touche(Qt::Key_Pause);
        // If the key stopped the timer, the next tick would not come and the reveal would never
        // happen.
        EXPECT_TRUE(fenetre->Timer1->isEnabled()) << numero;
    }
}

// --- N°127 ----------------------------------------------------------------------------------

const QColor encre(255, 40, 10);
const QString invite = QStringLiteral("Entrez un nombre de 34 à 100.");
const QString refus = QStringLiteral("Ce que vous avez saisi au clavier n'est pas correct.");

class MagicSquareTrick : public TimedReveal {
protected:
    // Dialog calls recorded while the base fixture sets up are dropped, so the first recorded call
    // is the trick's own question and exact counts can be checked.
    void SetUp() override
    {
        TimedReveal::SetUp();
        services.dialogs.clear();
    }
    QImage vue() const { return fenetre->page->snapshot(); }
    // The inside of the cell in row r, column c (1 to 4), clear of the grid lines.
    static QRect cellule(int r, int c) { return QRect(102 + 100 * (c - 1), 12 + 100 * (r - 1), 96, 96); }
    // A cell counts as written once it holds a pixel of the ink colour. The black grid has another
    // colour, so it does not count.
    int casesEcrites() const
    {
        int n = 0;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                n += testsupport::hasColour(vue(), cellule(r, c), encre) ? 1 : 0;
        return n;
    }
    // The square as it should read: each value at its place in its cell, top row first.
    std::vector<testsupport::Printed> carreAttendu(const QString& tape, double x) const
    {
        std::vector<testsupport::Printed> valeurs;
        // Cells are 100 pixels apart and rows and columns count from 1: row 2, column 3 is
        // expected at (120 + 200, 40 + 100) = (320, 140).
        for (const misc::CaseDuCarre& c : misc::ordreDuCarre())
            valeurs.push_back({120 + 100 * (c.colonne - 1), 40 + 100 * (c.rangee - 1), misc::texteDeLaCase(c, tape, x),
                               QStringLiteral("Courier New"), 24, encre});
        // The table lists the cells in filling order, while the printed texts are compared in
        // reading order, so the values are sorted by y, then x.
        std::sort(valeurs.begin(), valeurs.end(), [](const auto& a, const auto& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
        return valeurs;
    }
};

// What is typed, and whether the trick must take it.
struct Reponse {
    const char* tape;
    bool acceptee;
};
void PrintTo(const Reponse& r, std::ostream* os) { *os << '"' << r.tape << '"'; }

// The limits 34 and 100 are both accepted, a comma is the decimal sign and blanks around the
// number are ignored. 33,5 and 100,5 are refused, so the value must be tested before any rounding:
// rounded half to even they would become 34 and 100. 1e400 is too large for a double, and the last
// entry ends with a letter O.
const Reponse reponses[] = {
    {"34", true},   {"50", true},     {"100", true},   {"50,5", true},   {" 60 ", true},
    {"", false},    {"abc", false},   {"33", false},   {"101", false},   {"1e400", false},
    {"33,5", false}, {"100,5", false}, {"-50", false}, {"5O", false},
};

class MagicSquareAnswer : public MagicSquareTrick, public ::testing::WithParamInterface<Reponse> {};

TEST_P(MagicSquareAnswer, AnAcceptedNumberStartsTheSquareAndAnyOtherGetsTheRefusal)
{
    const Reponse& r = GetParam();
    services.dialogs.answerInputBox(QString::fromUtf8(r.tape));
    // Only a refused answer opens a message box, so only then is a reply to it queued.
    if (!r.acceptee)
        services.dialogs.answerMsgBox(platform::AnswerOk);
    demarrer(127);

    ASSERT_GE(services.dialogs.calls().size(), 1u);
    const testsupport::DialogCall& question = services.dialogs.calls().front();
    EXPECT_EQ(question.prompt, invite);
    EXPECT_EQ(question.title, QStringLiteral("Question"));
    EXPECT_EQ(question.defaultText, QString());
    if (r.acceptee) {
        EXPECT_EQ(services.dialogs.calls().size(), 1u);
        EXPECT_TRUE(fenetre->Timer1->isEnabled());
        // The first cell comes after a short 200 interval; once it is written, the following ones
        // wait 3000.
        EXPECT_EQ(fenetre->Timer1->interval(), 200);
        tic();
        EXPECT_EQ(casesEcrites(), 1);
        EXPECT_TRUE(testsupport::hasColour(vue(), cellule(2, 1), encre)) << "the spectator's number first";
        EXPECT_EQ(fenetre->Timer1->interval(), 3000);
    } else {
        const testsupport::DialogCall& message = services.dialogs.lastCall();
        EXPECT_EQ(message.prompt, refus);
        EXPECT_EQ(message.style, 64);
        EXPECT_EQ(message.title, QStringLiteral("Réponse"));
        EXPECT_FALSE(fenetre->Timer1->isEnabled());
        // Even a tick fired by hand after a refusal must leave the grid empty.
        tic();
        EXPECT_EQ(casesEcrites(), 0);
        EXPECT_TRUE(item(QStringLiteral("SECRETPAGE4"))->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, MagicSquareAnswer, ::testing::ValuesIn(reponses));

class MagicSquareBuilt : public MagicSquareTrick, public ::testing::WithParamInterface<const char*> {};

TEST_P(MagicSquareBuilt, SixteenTicksPrintTheWholeSquareThenTheTimerStops)
{
    const QString tape = QString::fromUtf8(GetParam());
    services.dialogs.answerInputBox(tape);
    demarrer(127);
    // Taken before the first tick, this holds the empty grid for the comparison at the end.
    const QImage grille = vue();
    for (int k = 1; k <= 16; ++k) {
        ASSERT_TRUE(fenetre->Timer1->isEnabled()) << "before step " << k;
        tic();
        // The exact count checks that a tick neither skips a cell nor writes two, nor erases an
        // earlier one.
        EXPECT_EQ(casesEcrites(), k);
    }
    EXPECT_FALSE(fenetre->Timer1->isEnabled());

    // The values printed in the square's font, each at its place, and all of them showing.
    std::vector<testsupport::Printed> carre;
    // The font and size pick the square's values out of everything printed on the page.
    for (const testsupport::Printed& p : testsupport::printedOn(*fenetre->page))
        if (p.font == QLatin1String("Courier New") && p.size == 24)
            carre.push_back(p);
    EXPECT_EQ(carre, carreAttendu(tape, tape.toDouble()));
    for (const testsupport::Printed& valeur : carre)
        EXPECT_TRUE(testsupport::showsText(*fenetre->page, valeur));
    const QImage vu = vue();
    // The corner of the grid is black before the first tick and must still be black after the
    // sixteenth.
    EXPECT_EQ(vu.pixelColor(100, 10), QColor(0, 0, 0)) << "the grid stays";
    EXPECT_EQ(grille.pixelColor(100, 10), QColor(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Numbers, MagicSquareBuilt, ::testing::Values("34", "50", "99", "100"));

// Every value stays inside its own cell, however long the spectator's number makes it: a
// decimal answer gives values such as " 102,75" that the grid's usual size would run over
// the next cell.
class MagicSquareCells : public MagicSquareTrick, public ::testing::WithParamInterface<const char*> {};

// Compares the page before and after each tick and boxes the pixels that changed. The box must lie
// inside the cell due at that step, so the ticks have to follow the table's order. Working on
// pixels catches text that overflows even when its recorded position is right.
TEST_P(MagicSquareCells, EachStepDrawsInsideItsOwnCell)
{
    services.dialogs.answerInputBox(QString::fromUtf8(GetParam()));
    demarrer(127);
    for (const misc::CaseDuCarre& c : misc::ordreDuCarre()) {
        const QImage avant = vue();
        tic();
        const QImage apres = vue();
        QRect trace;
        for (int y = 0; y < apres.height(); ++y)
            for (int x = 0; x < apres.width(); ++x)
                if (apres.pixel(x, y) != avant.pixel(x, y))
                    trace |= QRect(x, y, 1, 1);
        // For row 1, column 1 this covers x from 101 to 199 and y from 11 to 109, leaving out the
        // grid lines at 100 and 200 across.
        const QRect interieur(101 + 100 * (c.colonne - 1), 11 + 100 * (c.rangee - 1), 99, 99);
        // A tick that draws nothing is caught here, before the box is tested against the cell.
        EXPECT_FALSE(trace.isEmpty());
        EXPECT_TRUE(interieur.contains(trace)) << "row " << c.rangee << " column " << c.colonne << ": drawn over "
                                               << trace.left() << "," << trace.top() << " to " << trace.right()
                                               << "," << trace.bottom();
    }
}

// The decimals and the leading zeros are there to lengthen the values, which is when they could
// run over the next cell.
INSTANTIATE_TEST_SUITE_P(Numbers, MagicSquareCells, ::testing::Values("34", "100", "50,5", "99,75", "0034,125"));

TEST_F(MagicSquareTrick, RestartingAsksAgainOnAnEmptyGrid)
{
    services.dialogs.answerInputBox(QStringLiteral("50"));
    demarrer(127);
    // Two cells are written first, so a restart that kept the old grid would count 2 instead of 0.
    tic();
    tic();
    // The empty answer and the reply to the refusal are queued for the second start, which must
    // ask again instead of reusing 50.
    services.dialogs.answerInputBox(QString());
    services.dialogs.answerMsgBox(platform::AnswerOk);
    demarrer(127);
    EXPECT_EQ(casesEcrites(), 0);
    EXPECT_FALSE(fenetre->Timer1->isEnabled());
    // The whole sequence is compared: one question for each start, then the refusal of the empty
    // answer.
    EXPECT_EQ(services.dialogs.prompts(), (QStringList{invite, invite, refus}));
}

} // namespace
} // namespace misctests
