// The games and choices of the miscellaneous window played out as their secret pages teach
// the magician to answer them: every opening, every reply and every choice of the spectator,
// the magician following the page's rules, against the outcome the page promises.
#include "secretpages.h"
#include "support/pageshape.h"
#include "support/racegame.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace app::pages;
using testsupport::textLinesOf;

namespace {

QStringList linesOf(int trick, int k) { return textLinesOf(secretPage(trick, k)); }

QString pagesText(int trick, std::initializer_list<int> pages)
{
    QStringList text;
    for (int k : pages)
        text << linesOf(trick, k);
    return text.join(QLatin1Char(' ')).simplified();
}

// ---- N°9, noughts and crosses -----------------------------------------------------------

// Cells 1 to 9, row by row; a board as the set of cells of each sign.
using Cells = std::set<int>;

bool aligned(const Cells& cells)
{
    static const int lines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};
    for (const auto& line : lines)
        if (cells.count(line[0]) && cells.count(line[1]) && cells.count(line[2]))
            return true;
    return false;
}

// The cell a quarter turn clockwise brings cell c to.
int quarterTurn(int c)
{
    const int row = (c - 1) / 3, column = (c - 1) % 3;
    return 3 * column + (2 - row) + 1;
}

Cells turned(const Cells& cells)
{
    Cells out;
    for (int c : cells)
        out.insert(quarterTurn(c));
    return out;
}

bool touching(int a, int b)
{
    const int dr = (a - 1) / 3 - (b - 1) / 3, dc = (a - 1) % 3 - (b - 1) % 3;
    return std::abs(dr) + std::abs(dc) == 1;
}

// The prediction card drawn on the first secret page: its noughts (circles) and crosses
// (the horizontal stroke of each), in 40-pixel cells from (10, 100).
std::pair<Cells, Cells> predictionCard()
{
    Cells noughts, crosses;
    auto cell = [](int x, int y) { return 3 * ((y - 100) / 40) + (x - 10) / 40 + 1; };
    for (const PageItem& item : secretPage(9, 1).items) {
        if (const auto* circle = std::get_if<DrawCircle>(&item))
            noughts.insert(cell(circle->cx, circle->cy));
        else if (const auto* line = std::get_if<DrawLine>(&item); line && line->y1 == line->y2)
            crosses.insert(cell((line->x1 + line->x2) / 2, line->y1));
    }
    return {noughts, crosses};
}

struct TicTacToeOutcome {
    int draws = 0;          // every cell filled, the grid a quarter turn of the card
    int wins = 0;           // the spectator missed a block and the magician aligned three
    QStringList faults;
};

// Every game the spectator can play against the magician who follows pages 2 to 4.
TicTacToeOutcome playEveryGame(const std::map<int, int>& firstReply, const Cells& noughtsOfCard,
                               const Cells& crossesOfCard, QStringList* exampleMoves)
{
    TicTacToeOutcome outcome;
    std::vector<std::pair<Cells, Cells>> cards;
    Cells o = noughtsOfCard, x = crossesOfCard;
    for (int t = 0; t < 4; ++t, o = turned(o), x = turned(x))
        cards.push_back({o, x});

    // The magician's move by the first rule that applies.
    auto answer = [&](const Cells& crosses, const Cells& noughts, const std::vector<int>& theirs, QString& fault) {
        std::vector<int> free;
        for (int c = 1; c <= 9; ++c)
            if (!crosses.count(c) && !noughts.count(c))
                free.push_back(c);
        auto completing = [&free](Cells cells) {
            for (int c : free) {
                cells.insert(c);
                if (aligned(cells))
                    return c;
                cells.erase(c);
            }
            return 0;
        };
        if (const int win = completing(crosses))
            return win;
        if (const int block = completing(noughts))
            return block;
        const auto isFree = [&free](int c) { return std::find(free.begin(), free.end(), c) != free.end(); };
        switch (crosses.size()) {
        case 1:
            return firstReply.at(theirs.front());
        case 2:
            if (!isFree(10 - theirs.front()))
                fault = QStringLiteral("the cell opposite is taken");
            return 10 - theirs.front();
        case 3: {
            std::vector<int> next;
            for (int c : free)
                if (touching(c, theirs.back()))
                    next.push_back(c);
            if (next.size() != 1)
                fault = QStringLiteral("%1 free cells touch the last nought").arg(next.size());
            return next.empty() ? 0 : next.front();
        }
        default:
            if (free.size() != 1)
                fault = QStringLiteral("more than one cell left for the last cross");
            return free.front();
        }
    };

    std::function<void(Cells, Cells, std::vector<int>, QString)> play = [&](Cells crosses, Cells noughts,
                                                                            std::vector<int> theirs, QString moves) {
        for (int c = 1; c <= 9; ++c) {
            if (crosses.count(c) || noughts.count(c))
                continue;
            Cells n = noughts;
            n.insert(c);
            std::vector<int> t = theirs;
            t.push_back(c);
            const QString m = moves + QStringLiteral(" O%1").arg(c);
            if (aligned(n)) {
                outcome.faults << m + QStringLiteral(": the spectator aligns three");
                continue;
            }
            QString fault;
            const int mine = answer(crosses, n, t, fault);
            if (!fault.isEmpty()) {
                outcome.faults << m + QStringLiteral(": ") + fault;
                continue;
            }
            Cells x2 = crosses;
            x2.insert(mine);
            const QString m2 = m + QStringLiteral(" X%1").arg(mine);
            if (exampleMoves && exampleMoves->contains(m2.trimmed()))
                exampleMoves->removeAll(m2.trimmed());
            if (aligned(x2)) {
                ++outcome.wins;
            } else if (x2.size() + n.size() == 9) {
                if (std::find(cards.begin(), cards.end(), std::make_pair(n, x2)) != cards.end())
                    ++outcome.draws;
                else
                    outcome.faults << m2 + QStringLiteral(": the grid is not the card's");
            } else {
                play(x2, n, t, m2);
            }
        }
    };
    play({5}, {}, {}, QStringLiteral("X5"));
    return outcome;
}

} // namespace

// N°33: seventeen marbles, one to three at a time. The magician who begins crosses one and
// completes each reply to four; when the spectator begins with 2 or 3 he joins the series
// at once, and after an opening of 1 every slip lets him join it.
TEST(MiscSecretGames, Trick33SeriesAnswersEveryOpening)
{
    const QString page = pagesText(33, {1});
    EXPECT_TRUE(page.contains(QStringLiteral("commencez en barrant une seule bille, puis complétez à quatre chaque coup adverse")));
    EXPECT_TRUE(page.contains(QStringLiteral("S'il commence, rejoignez cette suite dès qu'il se trompe.")));
    testsupport::RaceGame game({1, 5, 9, 13}, 17, 3, true);
    EXPECT_EQ(game.magicianAdds(0), 1);
    EXPECT_TRUE(game.magicianAlwaysWins(1));
    for (int opening : {2, 3})
        EXPECT_TRUE(game.afterSpectator(opening)) << opening;
    EXPECT_FALSE(game.afterSpectator(1));
    EXPECT_TRUE(game.onlyASlipLoses(1));
}

// N°34: from the key totals the page gives, the magician who begins with 2 wins every game,
// and so does he after every opening of the spectator but 2, as the page says; after an
// opening of 2 he marks one hat and wins every game in which the spectator misses a key
// total once. The game: thirty hats, one to six at a time, as the effect page and the trick
// lay them.
TEST(MiscSecretGames, Trick34KeyTotalsAnswerEveryOpening)
{
    const QString effect = testsupport::textLinesOf(*PageLibrary::program().find(QStringLiteral("misc"), 34)
                                                         ->find(PageKind::Effect, 1))
                               .join(QLatin1Char(' '));
    ASSERT_TRUE(effect.contains(QStringLiteral("Trente chapeaux")) && effect.contains(QStringLiteral("de 1 à 6 chapeaux")));
    const QString page = pagesText(34, {1});
    static const QRegularExpression keysLine(QStringLiteral("total clé : (\\d+), (\\d+), (\\d+) ou (\\d+)"));
    const auto match = keysLine.match(page);
    ASSERT_TRUE(match.hasMatch()) << page.toStdString();
    std::vector<int> keys;
    for (int i = 1; i <= 4; ++i)
        keys.push_back(match.captured(i).toInt());
    EXPECT_EQ(keys, (std::vector<int>{2, 9, 16, 23}));
    testsupport::RaceGame game(keys, 30, 6, true);

    EXPECT_TRUE(page.contains(QStringLiteral("Si vous commencez, marquez 2 chapeaux.")));
    EXPECT_EQ(game.magicianAdds(0), 2);
    EXPECT_TRUE(game.magicianAlwaysWins(2));
    EXPECT_TRUE(page.contains(QStringLiteral("S'il commence par 1, marquez-en 1 : total 2. De 3 à 6, complétez à 9.")));
    for (int opening : {1, 3, 4, 5, 6})
        EXPECT_TRUE(game.afterSpectator(opening)) << opening;
    EXPECT_TRUE(page.contains(QStringLiteral("S'il commence par 2, il tient le total clé : marquez 1 chapeau")));
    EXPECT_EQ(game.magicianAdds(2), 1);
    EXPECT_FALSE(game.afterSpectator(2));
    EXPECT_TRUE(game.onlyASlipLoses(2));
    // The page's example: 4 and 5, 3 and 4, 6 and 1.
    for (const auto& [his, total] : {std::pair{4, 9}, std::pair{3 + 9, 16}, std::pair{6 + 16, 23}})
        EXPECT_EQ(his + game.magicianAdds(his), total);
}

// N°9: opening in the centre and answering by the rules of pages 3 and 4, the magician
// never loses; every game the spectator plays to the end without a slip finishes on the
// card's grid turned a quarter turn or more, and a missed block is a win.
TEST(MiscSecretGames, Trick9RulesLeadEveryGameToThePredictedGrid)
{
    const auto [noughts, crosses] = predictionCard();
    ASSERT_EQ(noughts, (Cells{1, 3, 4, 8}));
    ASSERT_EQ(crosses, (Cells{2, 5, 6, 7, 9}));
    EXPECT_TRUE(pagesText(9, {2}).contains(QStringLiteral("votre croix au centre, dans la case 5")));

    // The first answers of pages 3 and 4: "- rond en N, croix en M".
    std::map<int, int> firstReply;
    static const QRegularExpression reply(QStringLiteral("- rond en (\\d), croix en (\\d)"));
    for (auto it = reply.globalMatch(pagesText(9, {3, 4})); it.hasNext();) {
        const auto match = it.next();
        firstReply[match.captured(1).toInt()] = match.captured(2).toInt();
    }
    ASSERT_EQ(firstReply.size(), 8u) << pagesText(9, {3, 4}).toStdString();

    // The example of page 5, move by move.
    QStringList example = {"X5 O1 X2", "X5 O1 X2 O8 X9", "X5 O1 X2 O8 X9 O4 X7", "X5 O1 X2 O8 X9 O4 X7 O3 X6"};
    const TicTacToeOutcome outcome = playEveryGame(firstReply, noughts, crosses, &example);
    EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join('\n').toStdString();
    EXPECT_EQ(outcome.draws, 32) << "four endings for each of the eight first noughts";
    EXPECT_EQ(outcome.wins, 72);
    EXPECT_TRUE(example.isEmpty()) << "the example is not the rules' game: " << example.join(", ").toStdString();
    // The rules the search applies, as page 4 words them.
    const QString four = pagesText(9, {4});
    for (const char* rule : {"1. Si vous pouvez aligner trois croix", "2. S'il menace d'aligner trois ronds, bloquez-le.",
                             "3. Votre troisième croix va à l'opposé de son premier rond",
                             "4. Votre quatrième croix va dans la seule case libre qui touche son dernier rond par un côté.",
                             "5. Votre cinquième croix prend la dernière case libre."})
        EXPECT_TRUE(four.contains(QString::fromUtf8(rule))) << rule;
}

// N°97: the notes of 10 and 5 euros, one each side; the left one times 3, 5 or 7, the
// right one times 2, 4 or 6: an even total puts the 10 euros on the left, for every choice.
TEST(MiscSecretGames, Trick97ParityPlacesTheNotesForEveryMultiplier)
{
    const QString page = pagesText(97, {1});
    EXPECT_TRUE(page.contains(QStringLiteral("Si le nombre annoncé est pair, le billet de 10 euros est à gauche")));
    const QString effect = testsupport::textLinesOf(*PageLibrary::program().find(QStringLiteral("misc"), 97)
                                                         ->find(PageKind::Effect, 1))
                               .join(QLatin1Char(' '));
    ASSERT_TRUE(effect.contains(QStringLiteral("gauche par 3, 5 ou 7")) && effect.contains(QStringLiteral("par 2, 4 ou 6")));
    for (const bool tenOnTheLeft : {true, false})
        for (int leftTimes : {3, 5, 7})
            for (int rightTimes : {2, 4, 6}) {
                const int total = (tenOnTheLeft ? 10 : 5) * leftTimes + (tenOnTheLeft ? 5 : 10) * rightTimes;
                EXPECT_EQ(total % 2 == 0, tenOnTheLeft) << total;
            }
}
