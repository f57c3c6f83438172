#pragma once
// cartes: the card-trick window, the frame plus the 52 card images, the joker, cardjeu
// and the card back, all children of the page (their Left and Top are page pixels).
#include "app/randomdraw.h"
#include "app/fenetretour.h"

namespace cards {

// The one draw by chance, under the name the card tricks call.
using app::randomDraw;

// The card window's own variables; they outlive an unload like the frame's.
struct CartesVariables {
    QString etattour;
};
CartesVariables& cartesVariables();

const app::WindowProfile& cartesProfile();

class Cartes : public app::FenetreTour {
    Q_OBJECT
public:
    explicit Cartes(QWidget* parent = nullptr);

    // "card2c" .. "cardks" (rank a, 2..10, j, q, k; suit c, d, h, s), "cardjok",
    // "cardjeu", "cardback"; nullptr for an unknown name.
    platform::ImageControl* card(const QString& name) const;
    // rankIndex 0..12 for 2..10, ace, jack, queen, king; suitIndex 0 clubs, 1 diamonds,
    // 2 hearts, 3 spades (the order of imagecarte).
    platform::ImageControl* card(int rankIndex, int suitIndex) const;
    // The 52 card images in imagecarte order.
    const std::vector<platform::ImageControl*>& cards52() const { return cards_; }

    platform::ImageControl* cardjok = nullptr;
    platform::ImageControl* cardjeu = nullptr;
    platform::ImageControl* cardback = nullptr;

    QString& etattour;

protected:
    void pageResetOwnSteps() override;

private:
    std::vector<platform::ImageControl*> cards_;
    std::map<QString, platform::ImageControl*> byName_;
};

} // namespace cards
