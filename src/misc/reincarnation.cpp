#include "misc/reincarnation.h"

namespace misc {

namespace {

const QString rome = QStringLiteral("ROME"), londres = QStringLiteral("LONDRES"),
              milan = QStringLiteral("MILAN"), tokyo = QStringLiteral("TOKYO"),
              berlin = QStringLiteral("BERLIN"), newYork = QStringLiteral("NEW-YORK"),
              pekin = QStringLiteral("PEKIN"), delhi = QStringLiteral("DELHI"),
              paris = QStringLiteral("PARIS");

} // namespace

const Placement& villesDuPlacement(int placement)
{
    static const std::array<Placement, 9> placements = {{
        {rome, londres, milan, tokyo, berlin, newYork, pekin, delhi, paris},
        {tokyo, paris, pekin, rome, berlin, milan, newYork, londres, delhi},
        {delhi, londres, tokyo, berlin, rome, paris, newYork, milan, pekin},
        {newYork, delhi, rome, tokyo, berlin, londres, paris, pekin, milan},
        {berlin, delhi, londres, milan, newYork, paris, pekin, rome, tokyo},
        {milan, rome, delhi, paris, newYork, tokyo, pekin, berlin, londres},
        {delhi, londres, tokyo, milan, pekin, paris, newYork, rome, berlin},
        {tokyo, berlin, newYork, paris, londres, milan, delhi, pekin, rome},
        {londres, milan, tokyo, rome, delhi, paris, pekin, berlin, newYork},
    }};
    return placements.at(static_cast<std::size_t>(placement - 1));
}

std::optional<QPoint> placeDeNewYork(int placement)
{
    static const std::array<std::optional<QPoint>, 9> places = {{
        std::nullopt, QPoint(98, 262), QPoint(98, 262), QPoint(269, 28), QPoint(371, 358),
        QPoint(371, 358), QPoint(98, 264), QPoint(445, 164), QPoint(152, 71),
    }};
    return places.at(static_cast<std::size_t>(placement - 1));
}

const std::array<QString, 9>& villesTirees()
{
    static const std::array<QString, 9> villes = {rome, londres, milan, tokyo, berlin, newYork, pekin, delhi, paris};
    return villes;
}

} // namespace misc
