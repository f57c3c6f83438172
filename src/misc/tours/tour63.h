#pragma once
// N°63's calendar: five month layouts, each with its five week lines as printed, and the
// real months each one can be labelled with.
#include <QString>
#include <QStringList>
#include <array>

namespace misc {

struct Mois63 {
    int premierJour;                    // weekday of the 1st, Sunday 0
    int jours;                          // days in the month
    std::array<const char*, 5> semaines; // week lines: the date of weekday d in characters 4d+1, 4d+2
    QStringList etiquettes;             // month labels, in draw order
};
const std::array<Mois63, 5>& mois63();

// The weekday line printed over the weeks.
inline constexpr const char* kJoursSemaine63 = "Di  Lu  Ma  Me  Je  Ve  Sa";

} // namespace misc
