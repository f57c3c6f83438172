// N°82 "Ultra rapide": five numbers of three digits, one drawn by chance in each of five
// rows of six; the magician announces their total at once, 100 x (50 - u) + u, where u is
// the sum of the five last digits. The rows are the effect picture's too (art/ultrarapide.h).
#include "art/ultrarapide.h"
#include "app/imagepage.h"
#include "misc/form2.h"
#include "platform/services.h"
#include <array>

namespace misc {
namespace {

constexpr int kTour = 82;

const auto& nombres = art::ultrarapide::rows;
constexpr std::array<int, 5> hauteurs = {10, 60, 120, 180, 240};

void start(Form2& fenetre)
{
    fenetre.commonStart(kTour);
    app::showImagepage(fenetre, 106, 180, 49);
    platform::Surface& page = *fenetre.page;
    platform::services().random->randomize();
    for (int r = 0; r < 5; ++r) {
        const int d = platform::randomWhole(6);
        page.setFontSize(46);
        // Column 2 lies left of x = 100: the row goes down a line, to the left edge,
        // clear of the picture.
        page.setCurrent(100, hauteurs[r]);
        page.tab(2);
        page.print(QString::fromLatin1(nombres[r][d - 1]));
    }
}

} // namespace

void installerTour82(Form2& fenetre)
{
    // No forced screen: the strip restarts the trick, as the button beneath it does.
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
}

} // namespace misc
