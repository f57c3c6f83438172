#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace app {

// One row of a window's trick table: what the common start sequence and the menus need.
struct TrickInfo {
    int number = 0;             // N°
    QString code;               // codetour: "A" + number
    QString menuCaption;        // caption of the TOURSTOUR<number> item
    QString startCaption;       // titrefenetre of the trick screen
    QString style;              // stylepage of the trick screen: "BC", "NO" or "TR"
    int effectPages = 1;        // Effet items shown
    int secretPages = 0;        // Secret items shown
    bool bibliography = false;  // OPTIONSBIBLIO shown
    bool forcingStrip = false;  // the start makes MASQUEAFFICHERTOUR clickable
    QStringList calculatorScreens;  // the captions of its screens where the calculator opens
};

using TrickTable = std::vector<TrickInfo>;

} // namespace app
