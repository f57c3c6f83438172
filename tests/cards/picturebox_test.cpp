// The picture box beside the page: a trick that prints on it leaves nothing behind for the
// picture the next trick shows there.
#include "scenes_helpers.h"
#include "support/mouse.h"
#include <functional>

namespace cardtests {
namespace {

// The box as it looks with the picture alone.
QImage bare(const platform::Surface& boite, int bitmap)
{
    platform::Surface nue;
    nue.setAutoSize(true);
    nue.setBackColor(boite.backColor());
    nue.setBitmap(bitmap);
    return nue.snapshot();
}

struct Successor {
    const char* name;
    std::function<void(cards::Cartes&, testsupport::ScriptedDialogs&)> print;   // leaves text on the box
    int printedOn;                                // over this picture
    int next;               // the trick started then
    std::function<void(testsupport::ScriptedDialogs&)> answers;   // to its first box, if it asks
    int bitmap;             // the picture it shows in the box
};
void PrintTo(const Successor& c, std::ostream* out) { *out << c.name; }

void magneto12(cards::Cartes& fenetre, testsupport::ScriptedDialogs&)
{
    testsupport::startTrick(fenetre, 12);
    testsupport::clickOver(&fenetre, fenetre.boutonson1);   // the rules, printed over the panel
}

void bande74(cards::Cartes& fenetre, testsupport::ScriptedDialogs&)
{
    testsupport::startTrick(fenetre, 74);
}

// The boxes after the first are answered Cancel: the band then asks for a number again.
void bande66(cards::Cartes& fenetre, testsupport::ScriptedDialogs& boites)
{
    boites.answerMsgBox(platform::AnswerOk);   // "Voulez-vous commencer ?"
    testsupport::startTrick(fenetre, 66);
}

void nombre(testsupport::ScriptedDialogs& boites, const char* tape) { boites.answerInputBox(QString::fromLatin1(tape)); }

const Successor kSuccessors[] = {
    {"Magneto12ThenBand47", magneto12, 296, 47, {}, 344},
    {"Magneto12ThenBand57", magneto12, 296, 57, {}, 374},
    {"Magneto12ThenHat77", magneto12, 296, 77, {}, 109},
    {"Band66ThenPacket88", bande66, 404, 88, [](auto& b) { nombre(b, "8"); }, 443},
    {"Band66ThenHat113", bande66, 404, 113, [](auto& b) {
         b.answerMsgBox(platform::AnswerOk);   // "vous devez disposer d'un jeu de cartes"
         nombre(b, "15");
     }, 109},
    {"Band74ThenBand68", bande74, 418, 68, {}, 407},
    {"Band74ThenBand47", bande74, 418, 47, {}, 344},
    {"Band74ThenClock53", bande74, 418, 53, [](auto& b) { b.answerMsgBox(platform::AnswerOk); }, 352},
};

class PictureBoxAfterPrinting : public CardWindowTest, public ::testing::WithParamInterface<Successor> {};

TEST_P(PictureBoxAfterPrinting, ShowsTheBarePicture)
{
    const Successor& c = GetParam();
    services.dialogs.cancelUnscripted();
    c.print(*fenetre, services.dialogs);
    ASSERT_FALSE(fenetre->imagepage->snapshot() == bare(*fenetre->imagepage, c.printedOn)) << "nothing was printed";
    // A text page between them resets the page, as the magician's reading does.
    testsupport::triggerItem(*fenetre, QStringLiteral("EFFETPAGE1"));
    if (c.answers)
        c.answers(services.dialogs);
    demarrer(c.next);

    platform::Surface& boite = *fenetre->imagepage;
    ASSERT_TRUE(montreBitmap(boite, c.bitmap));
    EXPECT_TRUE(boite.snapshot() == bare(boite, c.bitmap));
}

INSTANTIATE_TEST_SUITE_P(Tricks, PictureBoxAfterPrinting, ::testing::ValuesIn(kSuccessors),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace cardtests
