// The tricks played through boxes, walked to their end: the yes/no trees of N°89 and
// N°109, the number answers of N°66, N°88 and N°113, the scripts of N°41, N°75 and N°81.
#include "scenes_helpers.h"
#include "support/pageedge.h"
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace cardtests {
namespace {

using platform::AnswerCancel;
using platform::AnswerNo;
using platform::AnswerOk;
using platform::AnswerYes;

// Plays the box-driven card tricks from a script: a test queues the answers to the message and
// input boxes, calls demarrer with the trick's number, then reads back what was asked through
// services.dialogs.calls() and what the window shows. The answers must be queued before demarrer
// and in the order the boxes open. A lambda queued with an answer looks at the window while that
// box is still up, which is how the tests tell what appears before a box closes from what appears
// after. Where a text gives dealing instructions, some tests also deal a simulated deck by them
// and check which card comes out.
class BoxTricks : public CardWindowTest {
protected:
    QStringList promptsFrom(std::size_t first) const
    {
        QStringList prompts;
        const auto& calls = services.dialogs.calls();
        for (std::size_t i = first; i < calls.size(); ++i)
            prompts << calls[i].prompt;
        return prompts;
    }
    // Queues one OK per expected message box; callers pass the exact number of boxes still to
    // come, since the later size checks count them.
    void okToAll(int count)
    {
        for (int i = 0; i < count; ++i)
            services.dialogs.answerMsgBox(AnswerOk);
    }
};

// --- N°89 ------------------------------------------------------------------------------

struct Chemin89 {
    // The answers in the order the questions come; the last one is the answer that ends the tree.
    std::vector<int> reponses;
    const char* phrase;   // nullptr: no revelation
    const char* carte;
};
// A Yes goes one question deeper and anything else stops there. Cancel ends the trick without a
// card only at the first question; further down it leads to the same card as No, which is why the
// table holds both {Yes, No} and {Yes, Cancel} for the seven of diamonds.
const Chemin89 chemins89[] = {
    {{AnswerCancel}, nullptr, nullptr},
    {{AnswerNo}, "Votre carte est L'AS de PIQUE.", "cardas"},
    {{AnswerYes, AnswerNo}, "Votre carte est le SEPT de CARREAU.", "card7d"},
    {{AnswerYes, AnswerCancel}, "Votre carte est le SEPT de CARREAU.", "card7d"},
    {{AnswerYes, AnswerYes, AnswerCancel}, "Votre carte est la DAME de COEUR.", "cardqh"},
    {{AnswerYes, AnswerYes, AnswerYes, AnswerCancel}, "Votre carte est le HUIT de COEUR.", "card8h"},
    {{AnswerYes, AnswerYes, AnswerYes, AnswerNo}, "Votre carte est le HUIT de COEUR.", "card8h"},
    {{AnswerYes, AnswerYes, AnswerYes, AnswerYes}, "Votre carte est le NEUF de COEUR.", "card9h"},
};

// GoogleTest finds this by argument-dependent lookup and prints the path by its card. The null
// test is needed because streaming a null const char* is undefined behaviour.
void PrintTo(const Chemin89& c, std::ostream* os) { *os << (c.carte ? c.carte : "cancel"); }

// The fixture gives the window and the scripted boxes, WithParamInterface gives the path; each
// entry of chemins89 becomes a test of its own with a fresh fixture.
class TreeOf89 : public BoxTricks, public ::testing::WithParamInterface<Chemin89> {};

TEST_P(TreeOf89, LeadsToItsCardInTheMiddleOfThePage)
{
    const Chemin89& chemin = GetParam();
    for (int reponse : chemin.reponses)
        services.dialogs.answerMsgBox(reponse);
    // The revelation is one more box after the questions, so its OK is queued only for paths that
    // have one. Its lambda runs while the box is open and proves that the card waits for the OK.
    if (chemin.phrase)
        services.dialogs.answerMsgBox(AnswerOk, [this] { EXPECT_TRUE(cartesVisibles().isEmpty()) << "shown after OK"; });
    demarrer(89);

    const auto& appels = services.dialogs.calls();
    // Four Yes answers make 4 + 1 = 5 boxes, the cancelled first question makes 1. This is an
    // ASSERT because the indexing and back() below rely on the count.
    ASSERT_EQ(appels.size(), chemin.reponses.size() + (chemin.phrase ? 1 : 0));
    const char* questions[4] = {
        "Votre carte est ROUGE ? Si elle est ROUGE cliquez sur OUI, sinon cliquez sur NON.",
        "Votre carte est un COEUR ? Si c'est le cas cliquez sur OUI, sinon cliquez sur NON.",
        "Votre carte est à POINTS ? Si c'est le cas cliquez sur OUI, sinon cliquez sur NON.",
        "Votre carte est IMPAIRE ? Si c'est le cas cliquez sur OUI, sinon cliquez sur NON.",
    };
    // Since only Yes leads on, the question at position i depends on the depth alone and not on
    // the path; the longest path has four answers, so i stays within questions.
    for (std::size_t i = 0; i < chemin.reponses.size(); ++i) {
        EXPECT_EQ(appels[i].prompt, QString::fromUtf8(questions[i]));
        EXPECT_EQ(appels[i].style, 35);
        EXPECT_EQ(appels[i].title, QStringLiteral("Question"));
    }
    if (chemin.phrase) {
        EXPECT_EQ(appels.back().prompt, QString::fromUtf8(chemin.phrase));
        EXPECT_EQ(appels.back().style, 64);
        EXPECT_EQ(appels.back().title, QStringLiteral("Révélation"));
        // Comparing with a list of one name also proves that no other card is showing.
        EXPECT_EQ(cartesVisibles(), QStringList{QString::fromLatin1(chemin.carte)});
        platform::ImageControl* image = carte(QString::fromLatin1(chemin.carte));
        // The middle of a 626 by 430 page for a card of 71 by 96: (626 - 71) / 2 = 277.5, cut to
        // 277, and (430 - 96) / 2 = 167.
        EXPECT_EQ(image->geometry(), QRect(277, 167, 71, 96));
        EXPECT_EQ(image->bitmapNumber(), cards::cardFace(QString::fromLatin1(chemin.carte)));
    } else {
        EXPECT_TRUE(cartesVisibles().isEmpty());
    }
    EXPECT_TRUE(fenetre->Timer1->isEnabled()) << "the animation runs in every case";
}

INSTANTIATE_TEST_SUITE_P(Paths, TreeOf89, ::testing::ValuesIn(chemins89));

// --- N°109 -----------------------------------------------------------------------------

const QString rappel = QStringLiteral(" Bien sur, vous n'êtes pas obligé de dire la vérité.");
// The expected text in full, compared exactly, so the double space after the spelled words counts
// too.
const QString solution109 = QStringLiteral(
    "Maintenant, ramassez toutes les cartes distribuées et placez-les sur le jeu. Je vous rappelle qu'aux questions "
    "posées vous avez pu mentir ou dire la vérité. Voici donc ma solution : Distribuez les cartes une par une en "
    "épelant le mot M-I-S-S-I-O-N - I-M-P-O-S-S-I-B-L-E.  Vous constaterez que la dernière carte épelée sera votre "
    "carte.");

struct Chemin109 {
    std::vector<int> reponses;
    // Three entries, one per question. The full stop is part of an entry where the instruction
    // ends with the word, because the test matches the end of the prompt.
    std::vector<const char*> mots;   // the words spelled, in order
};
// The words are chosen so that each path adds up to 17 letters: ROUGE, COEURS, FIGURE give 5 + 6 +
// 6, and ROUGE, CARREAU, HAUTE give 5 + 7 + 5. Changing one word breaks the trick unless another
// makes up the difference. The fourth path answers Cancel to the second and third questions, where
// it counts as No.
const Chemin109 chemins109[] = {
    {{AnswerYes, AnswerYes, AnswerYes}, {"R-O-U-G-E", "C-O-E-U-R-S", "F-I-G-U-R-E."}},
    {{AnswerYes, AnswerYes, AnswerNo}, {"R-O-U-G-E", "C-O-E-U-R-S", "P-O-I-N-T-S."}},
    {{AnswerYes, AnswerNo, AnswerYes}, {"R-O-U-G-E", "C-A-R-R-E-A-U.", "H-A-U-T-E."}},
    {{AnswerYes, AnswerCancel, AnswerCancel}, {"R-O-U-G-E", "C-A-R-R-E-A-U.", "B-A-S-S-E."}},
    {{AnswerNo, AnswerYes, AnswerYes}, {"N-O-I-R-E.", "P-I-Q-U-E-S.", "F-I-G-U-R-E."}},
    {{AnswerNo, AnswerYes, AnswerNo}, {"N-O-I-R-E.", "P-I-Q-U-E-S.", "P-O-I-N-T-S."}},
    {{AnswerNo, AnswerNo, AnswerYes}, {"N-O-I-R-E.", "T-R-E-F-L-E-S.", "H-A-U-T-E."}},
    {{AnswerNo, AnswerNo, AnswerNo}, {"N-O-I-R-E.", "T-R-E-F-L-E-S.", "B-A-S-S-E."}},
};

void PrintTo(const Chemin109& c, std::ostream* os) { *os << c.mots[0] << " " << c.mots[1] << " " << c.mots[2]; }

// Shares the walk through the tree between the two parameterised tests, so both see the same seven
// boxes for a given path.
class TreeOf109 : public BoxTricks, public ::testing::WithParamInterface<Chemin109> {
protected:
    // The path's answers, each followed by the OK of its instruction, then the solution's.
    void suivreLeChemin()
    {
        // Question and instruction alternate, so three answers queue six boxes, and the solution's
        // OK makes the seventh.
        for (int reponse : GetParam().reponses) {
            services.dialogs.answerMsgBox(reponse);
            services.dialogs.answerMsgBox(AnswerOk);
        }
        services.dialogs.answerMsgBox(AnswerOk);
        demarrer(109);
    }
};

TEST_P(TreeOf109, EveryPathSpellsSeventeenLettersThenMissionImpossible)
{
    const Chemin109& chemin = GetParam();
    suivreLeChemin();

    const auto& appels = services.dialogs.calls();
    // Three questions, three instructions and the solution. The loop below relies on this order:
    // question i sits at 2 * i and its instruction at 2 * i + 1.
    ASSERT_EQ(appels.size(), 7u);
    int lettres = 0;
    for (int i = 0; i < 3; ++i) {
        const auto& question = appels[2 * i];
        EXPECT_EQ(question.style, 35);
        EXPECT_EQ(question.title, QStringLiteral("Question N° %1").arg(i + 1));
        EXPECT_TRUE(question.prompt.endsWith(rappel)) << question.prompt.toStdString();
        const auto& instruction = appels[2 * i + 1];
        EXPECT_EQ(instruction.style, 64);
        EXPECT_EQ(instruction.title, QStringLiteral("Instruction"));
        EXPECT_TRUE(instruction.prompt.endsWith(QString::fromUtf8(chemin.mots[i]))) << instruction.prompt.toStdString();
        // Hyphens and the full stop are not letters, so "F-I-G-U-R-E." adds 6. Counting the
        // expected word is enough, as the line before has just found it at the end of the prompt.
        for (QChar c : QString::fromUtf8(chemin.mots[i]))
            lettres += c.isLetter();
    }
    EXPECT_EQ(lettres, 17) << "as many as MISSION IMPOSSIBLE";
    EXPECT_EQ(appels[6].prompt, solution109);
    EXPECT_EQ(appels[6].style, 64);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    EXPECT_TRUE(cartesVisibles().isEmpty());
}

// The deal the secret page teaches, on every path: the chosen card on top, the three words
// spelled onto one pile, one card a letter, the pile put back on the deck; the last letter
// of the solution's spelling falls on the chosen card.
TEST_P(TreeOf109, TheWordsDealtOnOnePileBringTheChosenCardToTheSolutionsLastLetter)
{
    suivreLeChemin();
    const auto& appels = services.dialogs.calls();
    ASSERT_EQ(appels.size(), 7u);
    // Reads the number of cards to deal from the text itself, one per letter, so the simulated
    // deal follows what the spectator is told and not the table of expected words.
    auto lettresEpelees = [](const QString& consigne) {
        // The last group takes further words joined by " - ": without it the solution would give
        // only MISSION, 7 letters, in place of 7 + 10 = 17. A text that does not match captures
        // nothing and counts 0, which the checks at the end would show.
        static const QRegularExpression epele(QStringLiteral("en épelant (?:le mot )?((?:[A-Z]-)+[A-Z](?: - (?:[A-Z]-)+[A-Z])*)"));
        const QString mot = epele.match(consigne).captured(1);
        return int(std::count_if(mot.begin(), mot.end(), [](QChar c) { return c.isLetter(); }));
    };

    std::vector<int> jeu(52);
    std::iota(jeu.begin(), jeu.end(), 0);   // 0: the chosen card, brought to the top
    std::vector<int> tas;
    // Boxes 1, 3 and 5 are the instructions; the even ones are questions and deal nothing.
    for (int i = 1; i < 6; i += 2)
        for (int l = lettresEpelees(appels[std::size_t(i)].prompt); l > 0; --l) {
            // Dealing onto a pile reverses the order, so each card goes in at the front. The
            // chosen card is dealt first and ends at the bottom: after 17 cards the pile reads 16,
            // 15, ... 0.
            tas.insert(tas.begin(), jeu.front());
            jeu.erase(jeu.begin());
        }
    // With the pile back on the deck the chosen card is at index 16, the seventeenth from the top,
    // exactly where the 17 letters of the solution end.
    jeu.insert(jeu.begin(), tas.begin(), tas.end());
    const int derniere = lettresEpelees(appels[6].prompt);
    EXPECT_EQ(derniere, 17);
    EXPECT_EQ(jeu[std::size_t(derniere - 1)], 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, TreeOf109, ::testing::ValuesIn(chemins109));

// Cancel is a way out only here; at the second and third questions the tree takes it as No and
// goes on.
TEST_F(BoxTricks, TrickOneHundredNineEndsAtACancelledFirstQuestion)
{
    services.dialogs.answerMsgBox(AnswerCancel);
    demarrer(109);
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt,
              QStringLiteral("Votre carte est ROUGE ou NOIRE. Si elle est ROUGE cliquez sur OUI, si elle est NOIRE "
                             "cliquez sur NON.")
                  + rappel);
    EXPECT_TRUE(fenetre->Timer1->isEnabled());
    // A restart asks the whole tree again.
    services.dialogs.answerMsgBox(AnswerCancel);
    // The recorded calls are not cleared between the two starts, so the count of 2 is one question
    // from each.
    demarrer(109);
    EXPECT_EQ(services.dialogs.calls().size(), 2u);
}

// --- N°66 ------------------------------------------------------------------------------

const QString pourLeMagicien = QStringLiteral("Instructions pour le magicien");
const QString pourLeSpectateur = QStringLiteral("Instructions pour le spectateur");
const QString question66 = QStringLiteral("Veuillez choisir un chiffre entre 1 et 10.");
const QString refus66 = QStringLiteral("Veuillez recommencer car vous n'avez pas rentré un nombre entre 1 et 10.");

// Adds the checks of the text band to the scripted boxes. The band and the boxes carry the same
// steps in different line breaks, so the two are checked separately.
class NumberOf66 : public BoxTricks {
protected:
    // QImage's == returns false for images of different formats, so the picture is brought to
    // RGB32 before it is compared with the snapshot.
    QImage bandeauNu() const { return platform::bitmap(404).convertToFormat(QImage::Format_RGB32); }
    QImage bandeau() const { return fenetre->imagepage->snapshot(); }
    // The band shows its picture with these two lines, each at column 10, and nothing else.
    ::testing::AssertionResult bandeauAvec(const QString& ligne1, const QString& ligne2) const
    {
        // Two conditions must hold: the picture is still there, and the text on it is the two
        // given lines and no others. Text left over from the step before therefore fails too.
        // Returning an AssertionResult lets EXPECT_TRUE print which condition failed.
        const platform::Surface& bande = *fenetre->imagepage;
        if (!montreBitmap(bande, 404))
            return ::testing::AssertionFailure() << "the band's picture is gone";
        return testsupport::showsOnly(bande, 0, bande.height(),
                                      testsupport::linesAt(0, 0, QStringLiteral("MS Sans Serif"), 15, true,
                                                           QColor(255, 0, 150), {{10, ligne1}, {10, ligne2}}));
    }
    // Everything up to the number, the band checked while each box is shown.
    void jusquAuNombre(const QString& reponse)
    {
        // Queues six boxes in order: opening, choosing the card, showing it, shuffling, the
        // number, the closing box. It only queues, so demarrer(66) must follow.
        services.dialogs.answerMsgBox(AnswerOk);
        // The band is examined while the box is open, so the trick has to write each step on the
        // band before it opens the box for that step.
        services.dialogs.answerMsgBox(AnswerOk, [this] {
            EXPECT_TRUE(bandeauAvec(QStringLiteral("Veuillez prendre un jeu de cartes et faites choisir "),
                                             QStringLiteral("une carte par un spectateur. ")));
        });
        services.dialogs.answerMsgBox(AnswerOk, [this] {
            EXPECT_TRUE(bandeauAvec(QStringLiteral("Montrez la carte à plusieurs personnes  "),
                                             QStringLiteral("puis remettez là dans le paquet. ")));
        });
        services.dialogs.answerMsgBox(AnswerOk);
        // During the question the second line is a single blank, which proves that the previous
        // step's second line has been wiped.
        services.dialogs.answerInputBox(reponse, [this] {
            EXPECT_TRUE(bandeauAvec(QStringLiteral("Veuillez choisir un chiffre entre 1 et 10. "), QStringLiteral(" ")));
        });
        // Accepted and refused answers alike end in one closing box, so the same queue serves
        // both.
        services.dialogs.answerMsgBox(AnswerOk);
    }
};

TEST_F(NumberOf66, CancelAtTheOpeningBoxLeavesTheEmptyBand)
{
    services.dialogs.answerMsgBox(AnswerCancel);
    demarrer(66);
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt, QStringLiteral(" Voulez-vous commencer ?"));
    EXPECT_EQ(services.dialogs.lastCall().style, 33);
    EXPECT_EQ(services.dialogs.lastCall().title, pourLeMagicien);
    EXPECT_TRUE(fenetre->imagepage->isVisible());
    EXPECT_EQ(placeSurPage(*fenetre, fenetre->imagepage), QPoint(10, 30));
    // A comparison of the whole image: a single pixel of text on the band would make it differ.
    EXPECT_EQ(bandeau(), bandeauNu());
}

// Four has a test of its own because it needs no dealing: its text simply names the fourth card.
// The test also fixes who is addressed at each step and the value proposed in the input box.
TEST_F(NumberOf66, TheStepsGoToTheMagicianAndToTheSpectator)
{
    jusquAuNombre(QStringLiteral("4"));
    demarrer(66);
    const auto& appels = services.dialogs.calls();
    ASSERT_EQ(appels.size(), 6u);
    EXPECT_EQ(appels[1].prompt, QStringLiteral("Veuillez prendre un jeu de cartes et faites choisir une carte par un spectateur."));
    EXPECT_EQ(appels[1].title, pourLeMagicien);
    EXPECT_EQ(appels[2].title, pourLeSpectateur);
    EXPECT_EQ(appels[3].prompt, QStringLiteral("Veuillez mélanger les cartes."));
    EXPECT_EQ(appels[3].title, pourLeMagicien);
    // Index 0 is the opening box, which has another style, and index 4 is the input box, so only
    // the three message boxes between them are compared.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(appels[i].style, 64);
    EXPECT_EQ(appels[4].prompt, question66);
    EXPECT_EQ(appels[4].title, pourLeSpectateur);
    EXPECT_EQ(appels[4].defaultText, QStringLiteral("2"));
    EXPECT_EQ(appels[5].prompt, QStringLiteral("Vous avez choisi 4. Votre carte est la quatrième du jeu."));
    EXPECT_EQ(appels[5].style, 0);
    EXPECT_EQ(appels[5].title, pourLeSpectateur);
    EXPECT_TRUE(bandeauAvec(QStringLiteral("Vous avez choisi 4.  "), QStringLiteral("Votre carte est la quatrième du jeu. ")));
}

// One typed answer with what it must produce. The two band lines are either both set or both null.
struct Reponse66 {
    const char* saisie;
    const char* boite;      // the closing box
    const char* bandeau1;   // nullptr: the band keeps the question
    const char* bandeau2;
};
// The numbers accepted are 2 to 9, although the question says between 1 and 10: 1 and 10 are asked
// again. The comma is the decimal sign, so "2,0" counts as 2 while "2,5" is a number without an
// instruction and gets the question again. Spaces around " 9 " do no harm, but text such as "4
// cartes" is no number and gets the other refusal. The long row of nines must be handled as a
// number out of range, not as an error.
const Reponse66 reponses66[] = {
    {"2", "Vous avez choisi 2. Veuillez épeler D-E-U-X en distribuant une carte par lettre. Votre carte est la dernière distribuée.",
     "Vous avez choisi 2. Veuillez épeler D-E-U-X  ", "en distribuant une carte par lettre. "},
    {"2,0", "Vous avez choisi 2. Veuillez épeler D-E-U-X en distribuant une carte par lettre. Votre carte est la dernière distribuée.",
     "Vous avez choisi 2. Veuillez épeler D-E-U-X  ", "en distribuant une carte par lettre. "},
    {"3", "Vous avez choisi 3. Veuillez distribuer 3 cartes sur table et retourner la suivante. C'est la votre.",
     "Vous avez choisi 3. Veuillez distribuer 3 cartes ", "sur table et retourner la suivante. C'est la votre. "},
    {"5", "Vous avez choisi 5. Veuillez épeler C-I-N-Q en distribuant une carte par lettre. Votre carte est la dernière distribuée. ",
     "Vous avez choisi 5. Veuillez épeler C-I-N-Q en distribuant une carte   ", "par lettre. Votre carte est la dernière distribuée. "},
    {"6", "Vous avez choisi 6. Veuillez épeler S-I-X en distribuant une carte par lettre. Votre carte est la suivante.",
     "Vous avez choisi 6. Veuillez épeler S-I-X en distribuant une carte ", "par lettre. Votre carte est la suivante. "},
    {"7", "Vous avez choisi 7. Veuillez épeler S-E-P-T en distribuant une carte par lettre. Votre carte est la dernière distribuée.",
     "Vous avez choisi 7. Veuillez épeler S-E-P-T en distribuant une carte  ", "par lettre. Votre carte est la dernière distribuée. "},
    {"8", "Vous avez choisi 8. Veuillez épeler H-U-I-T en distribuant une carte par lettre. Votre carte est la dernière distribuée.",
     "Vous avez choisi 8. Veuillez épeler H-U-I-T en distribuant une carte  ", "par lettre. Votre carte est la dernière distribuée. "},
    {" 9 ", "Vous avez choisi 9. Veuillez épeler N-E-U-F en distribuant une carte par lettre. Votre carte est la dernière distribuée.",
     "Vous avez choisi 9. Veuillez épeler N-E-U-F en distribuant une carte  ", "par lettre. Votre carte est la dernière distribuée. "},
    {"1", "Veuillez choisir un chiffre entre 1 et 10.", nullptr, nullptr},
    {"10", "Veuillez choisir un chiffre entre 1 et 10.", nullptr, nullptr},
    {"2,5", "Veuillez choisir un chiffre entre 1 et 10.", nullptr, nullptr},
    {"-4", "Veuillez choisir un chiffre entre 1 et 10.", nullptr, nullptr},
    {"99999999999999999999999999999999", "Veuillez choisir un chiffre entre 1 et 10.", nullptr, nullptr},
    {"", "Veuillez choisir un chiffre entre 1 et 10.", nullptr, nullptr},
    {"abc", "Veuillez recommencer car vous n'avez pas rentré un nombre entre 1 et 10.",
     "Veuillez recommencer car vous n'avez pas rentré ", "un nombre entre 1 et 10. "},
    {"4 cartes", "Veuillez recommencer car vous n'avez pas rentré un nombre entre 1 et 10.",
     "Veuillez recommencer car vous n'avez pas rentré ", "un nombre entre 1 et 10. "},
};

// The quotes make the blanks in an answer such as " 9 " visible in the test's output.
void PrintTo(const Reponse66& r, std::ostream* os) { *os << '"' << r.saisie << '"'; }

// The place in the deck of the card the closing box leads to, dealt as it says: a card a
// letter spelled or a card counted, then the last one dealt or the next one. 0: none.
int carteDesignee66(const QString& boite)
{
    static const QRegularExpression epele(QStringLiteral("épeler ([A-Z](?:-[A-Z])*)"));
    static const QRegularExpression compte(QStringLiteral("distribuer (\\d+) cartes"));
    int distribuees = 0;
    // Letters are counted as hyphens plus one: "D-E-U-X" has 3 hyphens, so 4 cards are dealt. The
    // text for 4 matches neither pattern and is recognised by its words instead.
    if (const auto m = epele.match(boite); m.hasMatch())
        distribuees = int(m.captured(1).count(QLatin1Char('-'))) + 1;
    else if (const auto m = compte.match(boite); m.hasMatch())
        distribuees = m.captured(1).toInt();
    else if (boite.contains(QStringLiteral("la quatrième du jeu")))
        return 4;
    // Nothing was dealt, as with the refusals, so there is no card to point at.
    if (distribuees == 0)
        return 0;
    // The last card dealt stands at the number dealt, the next one just after: S-I-X deals 3 and
    // turns the next, and "3 cartes" likewise, so both give 3 + 1 = 4, while N-E-U-F gives 4 at
    // once.
    return boite.contains(QStringLiteral("la dernière distribuée")) ? distribuees : distribuees + 1;
}

// Inherits the steps before the number and the band checks, and adds the typed answer as the
// parameter.
class AnswersOf66 : public NumberOf66, public ::testing::WithParamInterface<Reponse66> {};

TEST_P(AnswersOf66, EachAnswerGetsItsClosingBoxAndBand)
{
    const Reponse66& r = GetParam();
    jusquAuNombre(QString::fromUtf8(r.saisie));
    demarrer(66);
    EXPECT_EQ(services.dialogs.lastCall().prompt, QString::fromUtf8(r.boite));
    EXPECT_EQ(services.dialogs.lastCall().style, 0);
    EXPECT_EQ(services.dialogs.lastCall().title, pourLeSpectateur);
    // With null lines the band must still show the question, so an answer outside the accepted
    // numbers leaves it as it was during the input.
    if (r.bandeau1)
        EXPECT_TRUE(bandeauAvec(QString::fromUtf8(r.bandeau1), QString::fromUtf8(r.bandeau2)));
    else
        EXPECT_TRUE(bandeauAvec(QStringLiteral("Veuillez choisir un chiffre entre 1 et 10. "), QStringLiteral(" ")));
    // The secret page puts the card fourth from the top: every number the trick takes
    // leads there.
    if (services.dialogs.lastCall().prompt.startsWith(QStringLiteral("Vous avez choisi"))) {
        // Only texts that begin with "Vous avez choisi" carry a deal to follow; both refusals
        // begin with "Veuillez" and are left out.
        EXPECT_EQ(carteDesignee66(services.dialogs.lastCall().prompt), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswersOf66, ::testing::ValuesIn(reponses66));

// --- N°88 ------------------------------------------------------------------------------

struct Reponse88 {
    const char* saisie;
    const char* boite;
    int paquet;   // 0: no picture
};
// The limits come before the test for a whole number: "5,5" is told it is below 6 and "9,5" that
// it is above 9, while "6,5" lies between them and is told it is not a digit, like "sept". "9,0"
// counts as 9. The texts for 6 and 7 both lead to the seventh card, the one after six or the last
// of seven, and share picture 442.
const Reponse88 reponses88[] = {
    {"6", "Veuillez distribuer les six premières cartes du jeu, la votre est la suivante.", 442},
    {"7", "Veuillez distribuer les sept premières cartes du jeu, la votre est la septième.", 442},
    {"8", "Veuillez distribuer les huit premières cartes du jeu, la votre est la première de ce paquet.", 443},
    {"9,0", "Veuillez distribuer les neuf premières cartes du jeu, la votre est la première de ce paquet.", 444},
    {"5", "Veuillez refaire le tour car votre chiffre est inférieur à 6.", 0},
    {"5,5", "Veuillez refaire le tour car votre chiffre est inférieur à 6.", 0},
    {"-7", "Veuillez refaire le tour car votre chiffre est inférieur à 6.", 0},
    {"10", "Veuillez refaire le tour car votre chiffre est supérieur à 9.", 0},
    {"9,5", "Veuillez refaire le tour car votre chiffre est supérieur à 9.", 0},
    {"123456789012345678901234567890", "Veuillez refaire le tour car votre chiffre est supérieur à 9.", 0},
    {"6,5", "Veuillez refaire le tour car vous n'avez pas saisi un chiffre.", 0},
    {"", "Veuillez refaire le tour car vous n'avez pas saisi un chiffre.", 0},
    {"sept", "Veuillez refaire le tour car vous n'avez pas saisi un chiffre.", 0},
};

void PrintTo(const Reponse88& r, std::ostream* os) { *os << '"' << r.saisie << '"'; }

// Needs no shared steps: the trick has no opening box, only the question and its reply.
class AnswersOf88 : public BoxTricks, public ::testing::WithParamInterface<Reponse88> {};

TEST_P(AnswersOf88, EveryAnswerIsToldWhatToDoOrWhyNot)
{
    const Reponse88& r = GetParam();
    services.dialogs.answerInputBox(QString::fromUtf8(r.saisie));
    // The picture must wait for the OK, so it has to be hidden while the reply is being read, even
    // for answers that will get one.
    services.dialogs.answerMsgBox(AnswerOk, [this] { EXPECT_FALSE(fenetre->imagepage->isVisible()) << "after OK only"; });
    demarrer(88);
    const auto& appels = services.dialogs.calls();
    // The input box is recorded in the same list as the message boxes, so it is entry 0 and the
    // reply entry 1.
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[0].prompt, QStringLiteral("Choisissez un nombre entre 5 et 10."));
    EXPECT_EQ(appels[0].title, QStringLiteral("Question"));
    EXPECT_EQ(appels[0].defaultText, QStringLiteral("6"));
    EXPECT_EQ(appels[1].prompt, QString::fromUtf8(r.boite));
    EXPECT_EQ(appels[1].style, 0);
    EXPECT_EQ(appels[1].title, QStringLiteral("Instruction"));
    // Refused answers leave the picture hidden, so its number and place are checked only for 6 to
    // 9.
    if (r.paquet) {
        EXPECT_TRUE(montreBitmap(*fenetre->imagepage, r.paquet));
        EXPECT_EQ(placeSurPage(*fenetre, fenetre->imagepage), QPoint(250, 150));
    } else {
        EXPECT_FALSE(fenetre->imagepage->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswersOf88, ::testing::ValuesIn(reponses88));

// --- N°113 -----------------------------------------------------------------------------

const QString titre113 = QStringLiteral("Instruction ");
// Shown for text that is no number, for numbers outside 11 to 19 and for fractions such as 15,5
// alike.
const QString refus113 = QStringLiteral("Veuillez recommencer car vous n'avez pas rentré un nombre de 11 à 19.");

class AcesOf113 : public BoxTricks {
protected:
    // Plays the whole trick with one typed number. boitesApres is the number of message boxes
    // after the input: 3 when the number is accepted, 1 when it is refused.
    void repondre(const QString& saisie, int boitesApres)
    {
        services.dialogs.answerMsgBox(AnswerOk);
        services.dialogs.answerInputBox(saisie);
        okToAll(boitesApres);
        demarrer(113);
    }
};

TEST_F(AcesOf113, FifteenDealsToTheFourAces)
{
    // Queued by hand and not through repondre, because the last box needs a lambda to prove that
    // the aces are not shown before it closes.
    services.dialogs.answerMsgBox(AnswerOk);
    services.dialogs.answerInputBox(QStringLiteral("15"));
    okToAll(2);
    services.dialogs.answerMsgBox(AnswerOk, [this] { EXPECT_TRUE(cartesVisibles().isEmpty()) << "aces after the last box"; });
    demarrer(113);
    const auto& appels = services.dialogs.calls();
    ASSERT_EQ(appels.size(), 5u);
    EXPECT_EQ(appels[0].prompt, QStringLiteral("Pour faire ce tour, vous devez disposer d'un jeu de cartes."));
    EXPECT_EQ(appels[1].prompt, QStringLiteral("Veuillez entrer un nombre de 11 à 19. "));
    EXPECT_EQ(appels[1].title, QStringLiteral("Question "));
    EXPECT_EQ(appels[1].defaultText, QStringLiteral("11"));
    EXPECT_EQ(appels[2].prompt, QStringLiteral("Veuillez distribuer sur la table 15 cartes en les comptant une par une. "));
    EXPECT_EQ(appels[3].prompt, QStringLiteral("15 est composé de 1 et 5 qui additionnés font 6. Reprenez votre petit "
                                               "paquet de 15 cartes en main et distribuez 6 cartes."));
    EXPECT_EQ(appels[4].prompt, QStringLiteral("Retournez la dernière carte distribuée, c'est un as."));
    // Index 1 is left out: the input box has its own title and a default text.
    for (std::size_t i : {0u, 2u, 3u, 4u}) {
        EXPECT_EQ(appels[i].style, 0);
        EXPECT_EQ(appels[i].title, titre113);
    }
    EXPECT_EQ(cartesVisibles(), (QStringList{"cardac", "cardad", "cardah", "cardas"}));
    const QColor ombre(78, 118, 112);
    const QImage vue = pageVue();
    // A card covers offsets 0 to 70 across and 0 to 95 down, so the shadow can be seen only to its
    // right and below it. Each probe of an edge is paired with the pixel next to it, 73 with 74,
    // 99 with 100 and 5 with 4, so a shadow one pixel too large, too small or shifted fails.
    for (QPoint coin : {QPoint(50, 150), QPoint(150, 150), QPoint(50, 280), QPoint(150, 280)}) {
        // The shadow box runs from the corner + 5 to the corner + (73, 99).
        EXPECT_EQ(vue.pixelColor(coin + QPoint(73, 50)), ombre) << "right edge of the shadow";
        EXPECT_EQ(vue.pixelColor(coin + QPoint(74, 50)), QColor(Qt::white));
        EXPECT_EQ(vue.pixelColor(coin + QPoint(30, 99)), ombre) << "bottom edge of the shadow";
        EXPECT_EQ(vue.pixelColor(coin + QPoint(30, 100)), QColor(Qt::white));
        EXPECT_EQ(vue.pixelColor(coin + QPoint(4, 98)), QColor(Qt::white)) << "offset by 5 pixels";
        EXPECT_EQ(vue.pixelColor(coin + QPoint(5, 98)), ombre);
    }
    EXPECT_EQ(carte(QStringLiteral("cardad"))->geometry(), QRect(150, 280, 71, 96));
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, 109));
    EXPECT_EQ(placeSurPage(*fenetre, fenetre->imagepage), QPoint(300, 49));
}

TEST_F(AcesOf113, TheTextsFollowTheNumberTyped)
{
    struct Cas { const char* saisie; const char* deuxieme; };
    // The two ends of the range: 1 + 1 = 2 and 1 + 9 = 10. "19,0" also shows that the texts print
    // the number as 19, not as it was typed.
    for (const Cas c : {Cas{"11", "11 est composé de 1 et 1 qui additionnés font 2. Reprenez votre petit paquet de 11 cartes en main et distribuez 2 cartes."},
                        Cas{"19,0", "19 est composé de 1 et 9 qui additionnés font 10. Reprenez votre petit paquet de 19 cartes en main et distribuez 10 cartes."}}) {
        // The calls add up from one start to the next; without clearing, the second pass would
        // count 10 boxes and index 3 would still be the first number's text.
        services.dialogs.clear();
        repondre(QString::fromUtf8(c.saisie), 3);
        ASSERT_EQ(services.dialogs.calls().size(), 5u);
        EXPECT_EQ(services.dialogs.calls()[3].prompt, QString::fromUtf8(c.deuxieme));
    }
}

// The deck the secret pages prepare (nine cards, then the aces of diamonds, spades, hearts
// and clubs) handled as they teach, four times over with the numbers the screen asks for:
// the n cards dealt onto one pile, as many dealt from it as the screen says, the last one
// turned; the nine cards left in hand onto the others dealt, that packet onto the deck.
// Every number from 11 to 19 in every round turns up the four aces in the page's order.
TEST_F(AcesOf113, EveryNumberTurnsUpTheAcesInTheOrderThePagesAnnounce)
{
    // Values from 100 up cannot be confused with the other cards, which keep their numbers from 0
    // to 51.
    enum { Carreau = 100, Pique, Coeur, Trefle };
    // The number must follow a form of "distribuer", so in the fourth box, "paquet de 15 cartes en
    // main et distribuez 6 cartes", it finds 6 and not 15. The optional words fit the third box,
    // where "sur la table" stands in between.
    static const QRegularExpression nombre(QStringLiteral("distribu\\w+ (?:sur la table )?(\\d+) cartes"));
    for (int premier = 11; premier <= 19; ++premier) {
        // Adds the starting number to a failure message, since the round and n alone would not
        // tell which deck was being played.
        SCOPED_TRACE(premier);
        std::vector<int> jeu(52);
        std::iota(jeu.begin(), jeu.end(), 0);
        const int as[4] = {Carreau, Pique, Coeur, Trefle};
        // The aces take indices 9 to 12, behind nine cards numbered 0 to 8.
        std::copy(std::begin(as), std::end(as), jeu.begin() + 9);
        for (int tour = 0; tour < 4; ++tour) {
            // Steps through the nine numbers 11 to 19 and wraps round: starting from 11 the rounds
            // use 11, 15, 19 and 14. As premier takes all nine values, each round meets each
            // number once.
            const int n = 11 + (premier - 11 + 4 * tour) % 9;
            services.dialogs.clear();
            repondre(QString::number(n), 3);
            const auto& appels = services.dialogs.calls();
            ASSERT_EQ(appels.size(), 5u);
            const int pile = nombre.match(appels[2].prompt).captured(1).toInt();
            const int ensuite = nombre.match(appels[3].prompt).captured(1).toInt();
            // The rest of the deal uses pile, so the number read from the text must be the one
            // typed.
            ASSERT_EQ(pile, n);

            // The reversed range runs from index pile - 1 down to 0: for 15 cards the pile's top
            // is the old index 14 and its bottom index 0. It must be copied before the next line
            // erases those cards.
            std::vector<int> enMain(jeu.rend() - pile, jeu.rend());   // the pile, its top first
            jeu.erase(jeu.begin(), jeu.begin() + pile);
            std::vector<int> distribuees;
            // A number 10 + d has the digit sum 1 + d, and the difference is 9 for each d. With
            // 15, six cards go down, the old indices 14 to 9, so the last one is the tenth card of
            // the deck, where the next ace lies.
            for (int i = 0; i < ensuite; ++i) {
                distribuees.insert(distribuees.begin(), enMain.front());
                enMain.erase(enMain.begin());
            }
            EXPECT_EQ(distribuees.front(), as[tour]) << "round " << tour + 1 << ", " << n;
            EXPECT_EQ(enMain.size(), 9u) << "the nine cards left in hand";
            // The ace turned up leaves the deck, which is one card shorter in each following
            // round.
            distribuees.erase(distribuees.begin());
            // Dealing twice has put these cards back in their old order, so the next ace is now
            // first among them. They go on the deck before the nine held in hand, which must end
            // on top: nine cards above the next ace is the state the following round starts from.
            jeu.insert(jeu.begin(), distribuees.begin(), distribuees.end());
            jeu.insert(jeu.begin(), enMain.begin(), enMain.end());
        }
    }
}

struct Refus113 {
    const char* saisie;
    // Whether the band picture is on screen although the number is refused.
    bool chapeau;
};
void PrintTo(const Refus113& r, std::ostream* os) { *os << '"' << r.saisie << '"'; }

// Reuses repondre with a single box after the input, as a refusal ends the trick there.
class RefusalsOf113 : public AcesOf113, public ::testing::WithParamInterface<Refus113> {};

TEST_P(RefusalsOf113, EveryUnusableNumberIsRefused)
{
    repondre(QString::fromUtf8(GetParam().saisie), 1);
    // The opening box, the input and the refusal: none of the dealing texts may appear.
    ASSERT_EQ(services.dialogs.calls().size(), 3u);
    EXPECT_EQ(services.dialogs.lastCall().prompt, refus113);
    EXPECT_EQ(services.dialogs.lastCall().style, 0);
    EXPECT_EQ(services.dialogs.lastCall().title, titre113);
    EXPECT_TRUE(cartesVisibles().isEmpty());
    // The picture separates the two kinds of refusal: it shows when a number was typed, even a
    // useless one, and stays hidden when the text was not a number.
    EXPECT_EQ(fenetre->imagepage->isVisible(), GetParam().chapeau);
    if (GetParam().chapeau) {
        EXPECT_TRUE(montreBitmap(*fenetre->imagepage, 109));
    }
}

// "1 5" is not read as 15 but as text, so it comes without the picture. "15,5" lies within the
// range and is refused for its fraction, and "10,5" must not be rounded up to 11. The row of forty
// nines must be refused as a number like the others.
INSTANTIATE_TEST_SUITE_P(Answers, RefusalsOf113,
                         ::testing::Values(Refus113{"abc", false}, Refus113{"", false}, Refus113{"1 5", false},
                                           Refus113{"10", true}, Refus113{"0", true}, Refus113{"25", true},
                                           Refus113{"-3", true}, Refus113{"1001", true}, Refus113{"15,5", true},
                                           Refus113{"10,5", true},
                                           Refus113{"9999999999999999999999999999999999999999", true}));

// --- N°41, N°75, N°81 ------------------------------------------------------------------

class ScriptTricks : public BoxTricks, public ::testing::WithParamInterface<int> {};

// The three tricks open with the same box, so one test covers them, with the trick's number as the
// parameter.
TEST_P(ScriptTricks, CancelAtTheOpeningBoxShowsNothingMore)
{
    services.dialogs.answerMsgBox(AnswerCancel);
    demarrer(GetParam());
    ASSERT_EQ(services.dialogs.calls().size(), 1u);
    EXPECT_EQ(services.dialogs.lastCall().prompt, QStringLiteral(" Voulez-vous commencer ?"));
    EXPECT_EQ(services.dialogs.lastCall().style, 33);
    EXPECT_EQ(services.dialogs.lastCall().title, pourLeMagicien);
    EXPECT_FALSE(fenetre->imagepage->isVisible());
    EXPECT_TRUE(cartesVisibles().isEmpty());
    // The whole area from row 40 down to the bottom at 430 must be white, so anything drawn there
    // before the cancel would lower the count. The top 40 rows are not part of the check.
    EXPECT_EQ(testsupport::countColour(pageVue(), QRect(0, 40, 626, 390), Qt::white), 626 * 390);
}

INSTANTIATE_TEST_SUITE_P(Tricks, ScriptTricks, ::testing::Values(41, 75, 81));

TEST_F(BoxTricks, AcesOfFortyOneFollowEachStepWithItsPicture)
{
    // Entry i is the picture put up once box i + 1 has been closed; 0 means the box changes
    // nothing and the picture before it stays. After box 12 comes 336, box 13 leaves it, so box 14
    // still sees 336.
    const int images[16] = {0, 0, 0, 331, 332, 333, 332, 334, 332, 335, 332, 336, 0, 337, 338, 0};
    services.dialogs.answerMsgBox(AnswerOk);
    int avant = 0;   // the picture on screen while a box is shown
    for (int i = 0; i < 16; ++i) {
        // The lambdas run later, inside demarrer, so avant and i are captured by value: each keeps
        // the picture expected at its own step, where a reference would see the values left after
        // the loop.
        services.dialogs.answerMsgBox(AnswerOk, [this, avant, i] {
            if (avant == 0)
                EXPECT_FALSE(fenetre->imagepage->isVisible()) << "step " << i + 1;
            else
                EXPECT_TRUE(montreBitmap(*fenetre->imagepage, avant)) << "step " << i + 1;
        });
        // Updated after the box is queued, because the picture of a step is first seen by the next
        // box.
        if (images[i])
            avant = images[i];
    }
    demarrer(41);
    const auto& appels = services.dialogs.calls();
    // The opening box is entry 0, so from here on the index of a call is also its step number.
    ASSERT_EQ(appels.size(), 17u);
    EXPECT_EQ(appels[1].prompt, QStringLiteral("Veuillez demander à l'un de vos admirateurs de participer à ce tour."));
    EXPECT_EQ(appels[3].title, pourLeMagicien);
    EXPECT_EQ(appels[4].title, pourLeSpectateur);
    EXPECT_EQ(appels[15].prompt, QStringLiteral("La chance vous sourit, vous avez coupé sur les as. Vous êtes l'as des as."));
    EXPECT_EQ(appels[16].prompt, QStringLiteral("Merci pour votre participation."));
    for (std::size_t i = 1; i < appels.size(); ++i)
        EXPECT_EQ(appels[i].style, 64) << i;
    EXPECT_TRUE(montreBitmap(*fenetre->imagepage, 338));
    EXPECT_EQ(placeSurPage(*fenetre, fenetre->imagepage), QPoint(150, 10));
}

// The title promises one card but the screen shows all 52, so the spectator's card is among them
// whichever it is.
TEST_F(BoxTricks, ImpossibleDiscoveryOfSeventyFiveEndsOnTheWholeDeck)
{
    services.dialogs.answerMsgBox(AnswerOk);
    services.dialogs.answerMsgBox(AnswerOk);
    services.dialogs.answerMsgBox(AnswerOk, [this] { EXPECT_TRUE(cartesVisibles().isEmpty()); });
    demarrer(75);
    const auto& appels = services.dialogs.calls();
    ASSERT_EQ(appels.size(), 3u);
    EXPECT_EQ(appels[1].prompt, QStringLiteral(" Invitez un spectateur à choisir une carte."));
    EXPECT_EQ(appels[1].title, pourLeMagicien);
    EXPECT_EQ(appels[2].prompt, QStringLiteral("Comme je connais votre carte, elle va s'afficher à l'écran"));
    EXPECT_EQ(appels[2].title, pourLeSpectateur);
    EXPECT_EQ(cartesVisibles().size(), 52);
    // Each image is named after its card, so the name gives the face it must show; a card left
    // with its back up or with another card's face fails.
    for (platform::ImageControl* image : fenetre->cards52())
        EXPECT_EQ(image->bitmapNumber(), cards::cardFace(image->objectName())) << "face up";
    // The last card of each row covers its neighbour and shows whole.
    EXPECT_EQ(carte(QStringLiteral("card7s"))->geometry(), QRect(459, 118, 71, 96));
    EXPECT_TRUE(estAuDessus(carte(QStringLiteral("card7s")), carte(QStringLiteral("cardah"))));
    EXPECT_EQ(carte(QStringLiteral("cardqs"))->geometry(), QRect(445, 223, 71, 96));
    EXPECT_TRUE(estAuDessus(carte(QStringLiteral("cardqs")), carte(QStringLiteral("card6d"))));
    // The rows checked here stand at y 118 and 223, 105 pixels apart, so cards 96 high leave a gap
    // of 9 between them.
    EXPECT_EQ(carte(QStringLiteral("card3c"))->pos(), QPoint(102, 118));
    EXPECT_EQ(carte(QStringLiteral("card6c"))->pos(), QPoint(101, 223));
}

TEST_F(BoxTricks, PokerPlayersOfEightyOneAppearAfterTheEighthBox)
{
    services.dialogs.answerMsgBox(AnswerOk);
    for (int i = 1; i <= 11; ++i)
        services.dialogs.answerMsgBox(AnswerOk, [this, i] {
            // The players' names are the red text on the page, so a single pixel of pure red tells
            // that the table has been drawn.
            const bool table = testsupport::countColour(pageVue(), QRect(0, 0, 626, 430), QColor(255, 0, 0)) > 0;
            // Checks both sides of the change: no red up to and including box 8, red from box 9 to
            // box 11.
            EXPECT_EQ(table, i > 8) << "box " << i;
        });
    demarrer(81);
    const auto& appels = services.dialogs.calls();
    ASSERT_EQ(appels.size(), 12u);
    for (std::size_t i = 1; i < appels.size(); ++i) {
        EXPECT_EQ(appels[i].style, 64);
        // The opening box is skipped; boxes 1 to 4 speak to the magician and the other seven to
        // the spectator.
        EXPECT_EQ(appels[i].title, i <= 4 ? pourLeMagicien : pourLeSpectateur) << i;
    }
    EXPECT_EQ(appels[9].prompt, QStringLiteral("Avez-vous noté votre prénom ?"));

    // Nine red lines, 48 pixels apart from y 10, every one inside the page.
    const platform::Surface& page = *fenetre->page;
    // Built from cards::players81(), so a change of name or number there moves the expected page
    // with it. The counts further down hold whatever the table says.
    std::vector<Texte> lignes;
    QStringList prenoms;
    // A multiset keeps repeated numbers, which is needed to see that 3 occurs twice.
    std::multiset<int> nombres;
    QString quatorze, quinze;
    int y = 10;
    for (const auto& ligne : cards::players81()) {
        QStringList entrees;
        for (const cards::Player81& j : ligne) {
            entrees << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(j.firstName)).arg(j.number);
            prenoms << QString::fromLatin1(j.firstName);
            nombres.insert(j.number);
            if (j.number == 14) quatorze = QString::fromLatin1(j.firstName);
            if (j.number == 15) quinze = QString::fromLatin1(j.firstName);
        }
        lignes.push_back({4, y, entrees.join(QStringLiteral("   ")), {QStringLiteral("Courier New"), 18, QColor(255, 0, 0)}});
        // Nine lines from y 10 put the last one at 10 + 8 * 48 = 394.
        y += 48;
    }
    ASSERT_EQ(lignes.size(), 9u);
    EXPECT_TRUE(seulsTextes(page, lignes, 10, 420));
    EXPECT_TRUE(testsupport::printsInsideThePage(*fenetre));

    EXPECT_EQ(prenoms.size(), 26);
    // A set drops repeats, so it keeps 26 names only if no two players share one.
    EXPECT_EQ(QSet<QString>(prenoms.begin(), prenoms.end()).size(), 26) << "all different";
    // Two players have 3 and none has 24. With the other 24 numbers from 1 to 26 found once each
    // below, that accounts for the 26 players, so no number outside that range can be present.
    EXPECT_EQ(nombres.count(3), 2u);
    EXPECT_EQ(nombres.count(24), 0u);
    for (int n = 1; n <= 26; ++n)
        if (n != 3 && n != 24) {
            EXPECT_EQ(nombres.count(n), 1u) << n;
        }
    // Sorting the letters turns an anagram into equal strings. The comparison is case-sensitive,
    // so both names must be written with the same capitals.
    std::sort(quatorze.begin(), quatorze.end());
    std::sort(quinze.begin(), quinze.end());
    // This also catches a missing player: without a 14 or a 15 the name would stay empty, and two
    // empty names would otherwise compare equal.
    EXPECT_EQ(quatorze.size(), 6) << "the six letter tiles of the prediction";
    EXPECT_EQ(quatorze, quinze) << "the envelope's letters spell either name";
}

} // namespace
} // namespace cardtests
