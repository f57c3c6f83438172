#include "cards/cartes.h"
#include "cards/cardevents.h"
#include "cards/cardpointer.h"
#include "cards/cartespages.h"
#include "cards/deck.h"
#include "cards/tricktable.h"
#include "platform/bitmaps.h"
#include "platform/controls.h"
#include <QAction>

namespace cards {

namespace {

constexpr int kJoker = 269;
constexpr int kBack = 279;

} // namespace

CartesVariables& cartesVariables()
{
    static CartesVariables variables;
    return variables;
}

const app::WindowProfile& cartesProfile()
{
    static const app::WindowProfile profile = [] {
        app::WindowProfile p;
        p.id = app::WindowId::Cartes;
        p.name = QStringLiteral("cartes");
        p.caption = QStringLiteral("Tours de cartes");
        p.statusAtLoad = QStringLiteral("La brivane générale");
        p.tricks = &trickTable();
        p.firstInSuite1 = 91;
        p.effectCaptions = {QStringLiteral("Page 1"), QStringLiteral("Page 2")};
        for (int k = 1; k <= 8; ++k)
            p.secretCaptions << QStringLiteral("Page %1").arg(k);
        p.otherWindows = {{{QStringLiteral("TOURSDIVERS"), QStringLiteral("Tours di&vers"), app::WindowId::Form2},
                           {QStringLiteral("TOURSAVECLESCHIFFRES"), QStringLiteral("La bri&vane des chiffres"), app::WindowId::Chiffres},
                           {QStringLiteral("DESAJOUER"), QStringLiteral("Les &dés à jouer"), app::WindowId::Deajouer}}};
        p.menuSwitchUnloadsFirst = true;
        p.quitItemName = QStringLiteral("QUITTER");
        p.separator1 = QStringLiteral("SEP1");
        p.separator2 = QStringLiteral("SEP2");
        p.topTargets = {app::WindowId::Form2, app::WindowId::Chiffres, app::WindowId::Deajouer};
        p.topToolTips = {QStringLiteral("Tours divers"), QStringLiteral("Brivane des chiffres"),
                         QStringLiteral("Brivane des dés"), QStringLiteral("Quitter la Brivane des cartes")};
        p.calculatorToolTip = QString();
        p.welcomeBitmap = 104;
        p.restartBitmapAtLoad = 158;
        // Trick N°57 sets a 3000 ms interval; every reset puts the 999 ms back.
        p.resetRestoresTimerInterval = true;
        p.resetStopsMagneto = true;
        p.pageCommandsResetPageButtons = true;
        p.middleButtonPrints = true;
        return p;
    }();
    return profile;
}

Cartes::Cartes(QWidget* parent)
    : app::FenetreTour(cartesProfile(), parent), etattour(cartesVariables().etattour)
{
    auto makeCard = [this](const QString& name, int bitmap) {
        auto* image = new platform::ImageControl(page);
        image->setObjectName(name);
        image->setStretch(true);
        image->resize(71, 96);
        if (bitmap)
            image->setBitmap(bitmap);
        image->hide();
        routeImage(image->mouse(), name);
        byName_[name] = image;
        return image;
    };
    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            cards_.push_back(makeCard(cardName(rank, suit), platform::imagecarte(rank, suit)));
    cardjok = makeCard(QStringLiteral("cardjok"), kJoker);
    cardjeu = makeCard(QStringLiteral("cardjeu"), 0);
    cardback = makeCard(QStringLiteral("cardback"), kBack);
    boutonson1->raise();
    installTricks();
    // The page's own pointer moves, whatever trick runs.
    installCardPointer(*this);
    installCartesPages(*this);
}

platform::ImageControl* Cartes::card(const QString& name) const
{
    auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
}

platform::ImageControl* Cartes::card(int rankIndex, int suitIndex) const
{
    if (rankIndex < 0 || rankIndex > 12 || suitIndex < 0 || suitIndex > 3)
        return nullptr;
    return cards_[static_cast<std::size_t>(4 * rankIndex + suitIndex)];
}

void Cartes::pageResetOwnSteps()
{
    imagepage->setDefaultPointer();
    for (int rank = 0; rank < 13; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            platform::ImageControl* image = card(rank, suit);
            image->setStretch(true);
            image->resize(71, 96);
            image->setEnabled(true);
            image->setBitmap(platform::imagecarte(rank, suit));
        }
    }
    cardjok->setStretch(true);
    cardjok->resize(71, 96);
    cardjok->setEnabled(true);
    cardjok->setBitmap(kJoker);
    cardback->setBitmap(kBack);
    // The three sevens show any later picture at its own size.
    for (const char* name : {"card7s", "card7h", "card7d"})
        card(QString::fromLatin1(name))->setStretch(false);
    Imagebottom[9]->setBitmap(130);
    item(QStringLiteral("OPTIONSCALCULATRICE"))->setVisible(false);
    for (auto& [name, image] : byName_)
        image->hide();
}

} // namespace cards
