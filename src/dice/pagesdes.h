#pragma once
// The dice window's text pages: the Effet page, the Secret pages and the bibliography page
// of the running trick, and the previous/next page buttons on the secret pages (on N°28's
// trick screens the same buttons change the part: the dice game answers them). Everything
// goes by codetour and the exact caption, as the window's other handlers do.
#include "app/pages/pageengine.h"
#include "app/pages/textpages.h"
#include <QObject>

namespace dice {

class Deajouer;

class PagesDes : public QObject, public app::pages::TextPageWindow {
public:
    static constexpr const char* windowName = "deajouer";

    explicit PagesDes(Deajouer& fenetre,
                      const app::pages::PageLibrary& library = app::pages::PageLibrary::program());

    void effetPage();             // EFFETPAGE1, and the Effet button of the left panel
    void secretPage(int k);       // SECRETPAGE1 .. SECRETPAGE5, and the Secret button
    void bibliographie();         // OPTIONSBIBLIO
    void pagePrecedente();        // Command3DLEFT 5
    void pageSuivante();          // Command3DLEFT 6

    // TextPageWindow
    QString codetour() const override;
    void clearBeforePage(app::pages::PageKind kind, int k) override;
    void informationBox(const QString& prompt) override;
    void setCaption(const QString& caption) override;
    void setStyleAndHeading(const QString& stylepage, const QString& titrepage) override;
    void preparerpage() override;
    app::pages::PageTarget& pageTarget() override;

private:
    enum class Bouton { Precedent, Suivant };
    void boutonPage(Bouton bouton);
    const app::pages::TrickPages* runningTrick() const;

    Deajouer& fenetre_;
    const app::pages::PageLibrary& library_;
    app::pages::SurfacePageTarget target_;
};

// Gives the dice window its page commands: the Effet, Secret and bibliography items, the
// page buttons (Command3DLEFT 5 and 6) and the hidden print commands. Once per window; a
// second call returns the commands already installed.
PagesDes& installerPagesDes(Deajouer& fenetre);

} // namespace dice
