#pragma once
// The overlay laid over the page serves two shows: the applause (four words, one every
// two seconds, with applause sounds; Timer2) and the about panel (a picture with the
// author's line turning like a ticker in the text box panneau; tmrsignal).
#include <QString>

namespace platform {
class TextBox;
}

namespace app {

class FenetreTour;

// Builds panneau in the overlay and wires the overlay's click and the two timers.
void installApplause(FenetreTour& window);

// What the applause button does before the applause command: the picture and the tag.
void prepareApplause(FenetreTour& window);
void showApplause(FenetreTour& window);   // OPTIONSAPPLAUDISSEZ
void showAbout(FenetreTour& window);      // OPTIONSCOPYRIGHT

// The overlay's tag: which show it holds ("Applaudissez" or "A propos de l'auteur...").
QString applauseTag(const FenetreTour& window);
platform::TextBox* panneau(const FenetreTour& window);

// The author's line, from the settings.
QString aboutLine();

} // namespace app
