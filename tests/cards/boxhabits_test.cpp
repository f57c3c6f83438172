// A spectator's habits on the boxes a card trick chains, shown by the program's own dialogs:
// a double click on every button he answers, or Return held down on the first box. The
// second press of a double click lands on the next box, and so do the repeats of the held
// key; neither answers it. He sees every box that one press a box shows him, in the same
// order, to the same end.
#include "cardwindow.h"
#include "platform/qtdialogs.h"
#include "support/heldkey.h"
#include "support/qtdialogdriver.h"
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <utility>

namespace cardtests {
namespace {

enum class Habitude { UnClic, DoubleClic, ToucheTenue };

// The button a spectator thinking of the 7 of diamonds presses for a question, found by a
// part of its text; a box that asks nothing takes OK.
struct Reponse {
    const char* question;
    const char* bouton;
};

struct Enchainement {
    int tour;
    std::vector<Reponse> reponses;
    int boites;            // shown with one press a box
    const char* derniere;  // a part of the last box's text
};

const Enchainement enchainements[] = {
    {89,
     {{"ROUGE ?", "Oui"}, {"un COEUR ?", "Non"}, {"à POINTS ?", "Oui"}, {"IMPAIRE ?", "Oui"}},
     3,
     "Votre carte est le SEPT de CARREAU."},
    {41, {}, 17, "Merci pour votre participation."},
    {109,
     {{"ROUGE ou NOIRE", "Oui"}, {"COEURS ou des CARREAUX", "Non"}, {"carte HAUTE", "Non"}, {"une FIGURE", "Non"}},
     7,
     "Maintenant, ramassez toutes les cartes distribuées et placez-les sur le jeu."},
};

// The spectator: he reads each box as it shows and answers it with his habit. What his
// last gesture sends on after the box it answered lands on the next one the moment it shows.
class Spectateur : public QObject {
public:
    Spectateur(const Enchainement& e, Habitude habitude) : enchainement_(e), habitude_(habitude) { attendre(); }

    QStringList vues;   // each box as shown: its title, then its text

private:
    void attendre()
    {
        testsupport::asSoonAsDialogShows([this](QWidget* boite) { voir(boite); }, this);
    }

    void voir(QWidget* boite)
    {
        vues << boite->windowTitle() + QStringLiteral(" : ") + texte(boite);
        if (suite_)
            std::exchange(suite_, {})(boite);
        testsupport::whenDialogShows(
            [this, boite = QPointer<QWidget>(boite)](QWidget* lue) {
                if (lue != boite) {
                    ADD_FAILURE() << "a box was answered unread: " << vues.last().toStdString();
                    vues << QStringLiteral("(non lue)");
                    voir(lue);
                    return;
                }
                repondre(lue);
            },
            this);
    }

    void repondre(QWidget* boite)
    {
        QPushButton* bouton = testsupport::buttonCaptioned(boite, choix(texte(boite)));
        ASSERT_NE(bouton, nullptr) << texte(boite).toStdString();
        attendre();
        switch (habitude_) {
        case Habitude::UnClic:
            QTest::mouseClick(bouton, Qt::LeftButton);
            break;
        case Habitude::DoubleClic: {
            // The second press falls where the pointer stays: on the button of the next box
            // that bears the same caption, or on its default button.
            const QString legende = bouton->text();
            suite_ = [legende](QWidget* suivante) {
                QPushButton* dessous = testsupport::buttonCaptioned(suivante, legende);
                if (!dessous)
                    dessous = defaut(suivante);
                ASSERT_NE(dessous, nullptr);
                QTest::mouseDClick(dessous, Qt::LeftButton);
                QTest::mouseRelease(dessous, Qt::LeftButton);
            };
            QTest::mouseClick(bouton, Qt::LeftButton);
            break;
        }
        case Habitude::ToucheTenue:
            // Held for two seconds: the first box takes its press, the next one its
            // repeats and its release; then every box is clicked.
            ASSERT_EQ(bouton, defaut(boite)) << "Return answers with the default button";
            habitude_ = Habitude::UnClic;
            suite_ = [](QWidget* suivante) {
                testsupport::sendKeyRepeats(testsupport::keyboardTarget(suivante), Qt::Key_Return, 60);
                testsupport::releaseKey(testsupport::keyboardTarget(suivante), Qt::Key_Return);
            };
            QTest::keyPress(testsupport::keyboardTarget(boite), Qt::Key_Return);
            break;
        }
    }

    QString choix(const QString& question) const
    {
        for (const Reponse& r : enchainement_.reponses)
            if (question.contains(QString::fromUtf8(r.question)))
                return QString::fromUtf8(r.bouton);
        return QStringLiteral("OK");
    }
    static QString texte(QWidget* boite)
    {
        const auto* message = qobject_cast<QMessageBox*>(boite);
        return message ? message->text() : QString();
    }
    static QPushButton* defaut(QWidget* boite)
    {
        auto* message = qobject_cast<QMessageBox*>(boite);
        return message ? message->defaultButton() : nullptr;
    }

    const Enchainement& enchainement_;
    Habitude habitude_;
    std::function<void(QWidget*)> suite_;
};

struct Cas {
    const Enchainement* enchainement;
    Habitude habitude;
};
void PrintTo(const Cas& c, std::ostream* out) { *out << "N°" << c.enchainement->tour; }

class BoxHabits : public CardWindowTest, public ::testing::WithParamInterface<Cas> {
protected:
    void SetUp() override
    {
        CardWindowTest::SetUp();
        doubles_ = platform::services().dialogs;
        platform::services().dialogs = &qtDialogs_;
    }
    void TearDown() override
    {
        platform::services().dialogs = doubles_;
        CardWindowTest::TearDown();
    }

    QStringList jouer(Habitude habitude)
    {
        Spectateur spectateur(*GetParam().enchainement, habitude);
        demarrer(GetParam().enchainement->tour);
        return spectateur.vues;
    }

private:
    platform::QtDialogs qtDialogs_;
    platform::Dialogs* doubles_ = nullptr;
};

TEST_P(BoxHabits, EveryBoxShowsAndTakesOnlyTheAnswerMeantForIt)
{
    const Enchainement& e = *GetParam().enchainement;
    const QStringList uneFois = jouer(Habitude::UnClic);
    ASSERT_EQ(uneFois.size(), e.boites) << uneFois.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(uneFois.last().contains(QString::fromUtf8(e.derniere))) << uneFois.last().toStdString();

    EXPECT_EQ(jouer(GetParam().habitude), uneFois);
}

INSTANTIATE_TEST_SUITE_P(
    Habitudes, BoxHabits,
    ::testing::Values(Cas{&enchainements[0], Habitude::DoubleClic}, Cas{&enchainements[0], Habitude::ToucheTenue},
                      Cas{&enchainements[1], Habitude::DoubleClic}, Cas{&enchainements[1], Habitude::ToucheTenue},
                      Cas{&enchainements[2], Habitude::DoubleClic}, Cas{&enchainements[2], Habitude::ToucheTenue}),
    [](const auto& info) {
        return "N" + std::to_string(info.param.enchainement->tour)
               + (info.param.habitude == Habitude::DoubleClic ? "DoubleClick" : "HeldReturn");
    });

} // namespace
} // namespace cardtests
