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

class Form2Pages : public app::pages::WindowPages {
public:
    Form2Pages(Form2& window, app::pages::PageSettings settings);
    void clearBeforePage(app::pages::PageKind kind, int k) override;

private:
    Form2& form2_;
};

// Once per window: a second call returns the commands already installed.
Form2Pages& installForm2Pages(Form2& window);

} // namespace misc
