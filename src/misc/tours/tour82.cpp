// N°82 "Ultra rapide": five numbers of three digits, one drawn by chance in each of five
// rows of six; the magician announces their total at once. In every row, the whole part
// of n / 10 plus ten times n's last digit is the same for all six numbers (78, 107, 96,
// 84 and 135, 500 in all), so the total is 100 x (50 - u) + u, where u is the sum of the
// five last digits.
#include "misc/tours/tour82.h"
#include "app/imagepage.h"
#include "misc/form2.h"
#include "platform/services.h"
#include <array>

namespace misc {
namespace {

constexpr int kTour = 82;

const std::array<std::array<const char*, 6>, 5> nombres = {{
    {"186", "780", "681", "384", "285", "483"},
    {"971", "872", "377", "179", "278", "773"},
    {"564", "168", "960", "762", "366", "663"},
    {"543", "147", "840", "741", "345", "642"},
    {"657", "855", "954", "459", "558", "756"},
}};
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

const std::array<std::array<const char*, 6>, 5>& nombresTour82() { return nombres; }

void installerTour82(Form2& fenetre)
{
    // No forced screen: the strip restarts the trick, as the button beneath it does.
    fenetre.setTrickStart(kTour, [&fenetre] { start(fenetre); });
}

} // namespace misc
