#pragma once
// The instruction-box scripts of the card tricks played wholly in their start: an opening
// question, then boxes that only ask for OK, some followed by something to show.
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace platform { class Surface; }

namespace cards {

// "Instructions pour le magicien" or "Instructions pour le spectateur".
enum class Recipient { Magician, Spectator };
QString instructionsTitle(Recipient recipient);
inline QString boitemagicien() { return instructionsTitle(Recipient::Magician); }
inline QString boitespectateur() { return instructionsTitle(Recipient::Spectator); }

struct InstructionStep {
    const char* text;
    Recipient recipient;
    std::function<void()> then;   // run once the box is closed; may be empty
    // The box's top-left corner on the page, where it must hide or spare something the
    // page shows; none: over the middle of the window.
    std::optional<QPoint> onPage = {};
};

// Asks " Voulez-vous commencer ?" (OK and Cancel); on OK shows every step's box (style 64)
// in order. False when the magician did not start. page: the page the steps' places are
// on, where the window stands when each box opens.
bool playInstructions(const std::vector<InstructionStep>& steps, const platform::Surface* page = nullptr);

} // namespace cards
