// N°89 "Une sur cinq": four yes/no questions lead to one of five cards, named in a box and
// then shown in the middle of the page. Played wholly in its start.
#include "cards/cartes.h"
#include "cards/circles.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace cards {

namespace {

constexpr int kTour = 89;

struct Revelation {
    const char* phrase;
    const char* image;
};

const Revelation asDePique{"Votre carte est L'AS de PIQUE.", "cardas"};
const Revelation septDeCarreau{"Votre carte est le SEPT de CARREAU.", "card7d"};
const Revelation dameDeCoeur{"Votre carte est la DAME de COEUR.", "cardqh"};
const Revelation huitDeCoeur{"Votre carte est le HUIT de COEUR.", "card8h"};
const Revelation neufDeCoeur{"Votre carte est le NEUF de COEUR.", "card9h"};

// Each question has its card for an answer other than Yes; Yes goes on to the next one,
// and after the last to the nine of hearts.
struct Question {
    const char* texte;
    const Revelation* sinon;
};
const Question questions[4] = {
    {"Votre carte est ROUGE ? Si elle est ROUGE cliquez sur OUI, sinon cliquez sur NON.", &asDePique},
    {"Votre carte est un COEUR ? Si c'est le cas cliquez sur OUI, sinon cliquez sur NON.", &septDeCarreau},
    {"Votre carte est à POINTS ? Si c'est le cas cliquez sur OUI, sinon cliquez sur NON.", &dameDeCoeur},
    {"Votre carte est IMPAIRE ? Si c'est le cas cliquez sur OUI, sinon cliquez sur NON.", &huitDeCoeur},
};

// Walks the tree; nullptr when the spectator cancels the first question.
const Revelation* questionner(platform::Dialogs& boites)
{
    for (int i = 0; i < 4; ++i) {
        const int reponse = boites.msgBox(QString::fromUtf8(questions[i].texte), 35, QStringLiteral("Question"));
        if (reponse == platform::AnswerYes)
            continue;
        if (i == 0 && reponse != platform::AnswerNo)
            return nullptr;
        return questions[i].sinon;
    }
    return &neufDeCoeur;
}

// Behind the card the start shows in the middle of the page.
const CircleAnimation circles = {{{312, 213}}, {circle(400), circle(300), circle(200), circle(100)}};

} // namespace

void installerTour89(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        platform::Dialogs& boites = *platform::services().dialogs;
        if (const Revelation* carte = questionner(boites)) {
            boites.msgBox(QString::fromUtf8(carte->phrase), 64, QStringLiteral("Révélation"));
            platform::ImageControl* image = fenetre.card(QString::fromLatin1(carte->image));
            image->move((fenetre.page->width() - image->width()) / 2,
                        (fenetre.page->height() - image->height()) / 2);
            image->show();
        }
        fenetre.Timer1->setEnabled(true);
    });
    addCircles(fenetre, kTour, circles);
}

} // namespace cards
