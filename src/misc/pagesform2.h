#pragma once
// The miscellaneous window's text pages and navigation: the Effet, Secret and
// bibliography items, the page buttons (which walk the effect and the secret pages; the
// tricks played over several screens switch them in their partButtons hook),
// previous/next trick, the restart button and the
// hidden print commands.
#include "app/pages/windowpages.h"
#include <QString>
#include <vector>

namespace misc {

class Form2;

class PagesForm2 : public app::pages::PagesFenetre {
public:
    PagesForm2(Form2& fenetre, app::pages::ReglagesPages reglages);
    void clearBeforePage(app::pages::PageKind kind, int k) override;

private:
    Form2& form2_;
};

// Once per window: a second call returns the commands already installed.
PagesForm2& installerPagesForm2(Form2& fenetre);

} // namespace misc
