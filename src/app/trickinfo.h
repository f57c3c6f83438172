#pragma once
#include <QString>
#include <QStringList>
#include <type_traits>
#include <vector>

namespace app {

class FenetreTour;

// One row of a window's trick table: what the common start sequence and the menus need,
// and the installer that the trick's own file (tours/tour<N>.cpp) exports. Rows are
// written with the fields' names; a field left out takes the value given here.
struct TrickInfo {
    int number = 0;             // N°; the trick's code (codetour) is "A" + number
    QString menuCaption;        // caption of the TOURSTOUR<number> item
    QString startCaption;       // titrefenetre of the trick screen
    QString style;              // stylepage of the trick screen: "BC", "NO" or "TR"
    int effectPages = 1;        // Effet items shown
    int secretPages = 0;        // Secret items shown
    bool bibliography = false;  // OPTIONSBIBLIO shown
    bool forcingStrip = false;  // the start makes MASQUEAFFICHERTOUR clickable
    QStringList calculatorScreens;  // the captions of its screens where the calculator opens
    // Sets the trick's start and every reaction it has; without one the trick starts on
    // the common start alone.
    void (*installer)(FenetreTour& window) = nullptr;

    QString code() const { return QStringLiteral("A") + QString::number(number); }
};

using TrickTable = std::vector<TrickInfo>;

namespace detail {
template <class Window>
Window& windowOf(void (*)(Window&));
} // namespace detail

// A trick file's installerTour<N>(Window&) as a row's installer. A window installs only
// the rows of its own table, so the frame it hands in is that window.
template <auto install>
void installer(FenetreTour& window)
{
    using Window = std::remove_reference_t<decltype(detail::windowOf(install))>;
    install(static_cast<Window&>(window));
}

} // namespace app
