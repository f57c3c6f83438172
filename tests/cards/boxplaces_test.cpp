// The instruction boxes that must hide or spare something on the page, shown by the
// program's own dialogs and answered with a click on OK, at two sizes of the window: where
// a box stands on the screen, against what the page shows beneath it.
#include "cardwindow.h"
#include "cards/tours/tour81.h"
#include "platform/qtdialogs.h"
#include "platform/surface.h"
#include "support/qtdialogdriver.h"
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace cardtests {
namespace {

// One box as the person saw it.
struct ShownBox {
    QString prompt;
    QRect frame;         // on the screen
    QRect picture;       // the picture box beside the page then, on the screen; empty when hidden
};

// The window as loaded, covering the screen, and a smaller one away from the screen's corner.
enum class WindowSize { Screen, Smaller };

void PrintTo(WindowSize size, std::ostream* out) { *out << (size == WindowSize::Screen ? "screen" : "smaller"); }

class PlacedBoxes : public CardWindowTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override
    {
        CardWindowTest::SetUp();
        if (GetParam() == WindowSize::Smaller) {
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            fenetre->setGeometry(screen.x() + 90, screen.y() + 60, screen.width() - 150, screen.height() - 100);
        }
        doubles_ = platform::services().dialogs;
        platform::services().dialogs = &qtDialogs_;
    }
    void TearDown() override
    {
        platform::services().dialogs = doubles_;
        CardWindowTest::TearDown();
    }

    // Starts the trick and answers OK to each of its count boxes, noting each as shown.
    std::vector<ShownBox> jouer(int number, int count)
    {
        std::vector<ShownBox> vues;
        auto restantes = std::make_shared<int>(count);
        std::function<void(QWidget*)> repondre = [&, restantes](QWidget* boite) {
            const auto* message = qobject_cast<QMessageBox*>(boite);
            const platform::Surface& image = *fenetre->imagepage;
            vues.push_back({message ? message->text() : QString(), boite->frameGeometry(),
                            image.isVisible() ? QRect(image.mapToGlobal(QPoint(0, 0)), image.size()) : QRect()});
            if (--*restantes > 0)
                testsupport::whenDialogShows(repondre);
            QTest::mouseClick(testsupport::buttonCaptioned(boite, QStringLiteral("OK")), Qt::LeftButton);
        };
        testsupport::whenDialogShows(repondre);
        demarrer(number);
        EXPECT_EQ(*restantes, 0) << "boxes not shown";
        return vues;
    }

    // Where an entry of the page's table is printed, on the screen.
    QRect surEcran(const QString& entree) const
    {
        for (const platform::Surface::PrintedText& ligne : fenetre->page->printed()) {
            const qsizetype debut = ligne.text.indexOf(entree);
            if (debut < 0)
                continue;
            const QFontMetrics mesure(platform::screenFont(ligne.fontName, ligne.fontSize, ligne.bold));
            const QPoint coin = ligne.at + QPoint(mesure.horizontalAdvance(ligne.text.left(debut)), 0);
            return QRect(fenetre->page->mapToGlobal(coin), QSize(mesure.horizontalAdvance(entree), mesure.height()));
        }
        ADD_FAILURE() << "not on the page: " << entree.toStdString();
        return {};
    }

private:
    platform::QtDialogs qtDialogs_;
    platform::Dialogs* doubles_ = nullptr;
};

// A spectator whose two cards make 14 does not find his name and the magician announces
// ROMAIN; one whose cards make 15 finds MARION on the screen.
TEST_P(PlacedBoxes, PokerBoxOfEightyOneHidesTheFourteenAndSparesTheFifteen)
{
    const std::vector<ShownBox> vues = jouer(81, 12);
    ASSERT_EQ(vues.size(), 12u);
    QString quatorze, quinze;
    for (const auto& ligne : cards::players81())
        for (const cards::Player81& joueur : ligne) {
            const QString entree = QStringLiteral("%1 (%2)").arg(QString::fromLatin1(joueur.firstName)).arg(joueur.number);
            if (joueur.number == 14)
                quatorze = entree;
            if (joueur.number == 15)
                quinze = entree;
        }
    const ShownBox& question = vues[9];
    EXPECT_EQ(question.prompt, QStringLiteral("Avez-vous noté votre prénom ?"));
    const QRect cache = surEcran(quatorze), visible = surEcran(quinze);
    EXPECT_TRUE(question.frame.contains(cache))
        << "box " << question.frame.x() << "," << question.frame.y() << " " << question.frame.width() << "x"
        << question.frame.height() << ", name " << cache.x() << "," << cache.y();
    EXPECT_FALSE(question.frame.intersects(visible));
}

// Each step of N°41 names packets by the letters under its picture: the box telling it
// leaves the whole picture in sight.
TEST_P(PlacedBoxes, BoxesOfFortyOneLeaveTheStepPictureInSight)
{
    const std::vector<ShownBox> vues = jouer(41, 17);
    ASSERT_EQ(vues.size(), 17u);
    int avecImage = 0;
    for (const ShownBox& vue : vues) {
        if (vue.picture.isEmpty())
            continue;
        ++avecImage;
        EXPECT_FALSE(vue.frame.intersects(vue.picture)) << vue.prompt.toStdString();
    }
    EXPECT_EQ(avecImage, 12);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlacedBoxes, ::testing::Values(WindowSize::Screen, WindowSize::Smaller));

} // namespace
} // namespace cardtests
