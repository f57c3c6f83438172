#pragma once
// The number window's text pages: Effet, Secret and bibliography pages of the running
// trick, and the previous/next page buttons, which find the secret page shown by its
// exact caption. The texts are data (resources/pages/chiffres); the engine draws them.
#include "app/pages/textpages.h"

namespace numbers {

class Chiffres;

// What the page commands need of the number window besides the page itself.
class NumberPagesWindow : public app::pages::TextPageWindow {
public:
    virtual QString titrefenetre() const = 0;
};

class PagesChiffres {
public:
    static constexpr const char* windowName = "chiffres";

    explicit PagesChiffres(NumberPagesWindow& window,
                           const app::pages::PageLibrary& library = app::pages::PageLibrary::program());

    void effetPage(int k);        // EFFETPAGE1, EFFETPAGE2
    void secretPage(int k);       // SECRETPAGE1 .. SECRETPAGE5
    void bibliographie();         // OPTIONSBIBLIO
    void pagePrecedente();        // Command3DLEFT 5
    void pageSuivante();          // Command3DLEFT 6

private:
    const app::pages::TrickPages* runningTrick() const;
    // The secret page whose caption is shown, 0 if none.
    int secretPageShown() const;

    NumberPagesWindow& window_;
    const app::pages::PageLibrary& library_;
};

// Gives the number window its page commands: the Effet, Secret and bibliography items, the
// left panel's page buttons (Command3DLEFT 5 and 6) and the hidden print commands.
// Once per window; returns the commands, which live as long as the window.
PagesChiffres& installerPagesChiffres(Chiffres& fenetre);

// "Imprimer le tour" and "Imprimer toute la bibliographie": present, never offered.
void installerImpressionChiffres(Chiffres& fenetre);

} // namespace numbers
