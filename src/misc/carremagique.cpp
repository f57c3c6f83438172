#include "misc/carremagique.h"
#include <QLocale>

namespace misc {

const std::array<CaseDuCarre, 16>& ordreDuCarre()
{
    static const std::array<CaseDuCarre, 16> ordre = {{
        {2, 1, true, 0},  {4, 2, false, 5}, {2, 3, false, 7}, {3, 4, false, 6},
        {2, 4, false, 12}, {3, 2, true, 3}, {2, 2, false, 2}, {4, 1, false, 10},
        {3, 1, false, 3}, {4, 4, true, 2},  {1, 4, false, 1}, {1, 3, true, 1},
        {4, 3, false, 4}, {1, 2, false, 11}, {3, 3, false, 9}, {1, 1, false, 8},
    }};
    return ordre;
}

std::array<std::array<double, 4>, 4> carreMagique(double x)
{
    std::array<std::array<double, 4>, 4> carre{};
    for (const CaseDuCarre& c : ordreDuCarre())
        carre[static_cast<std::size_t>(c.rangee - 1)][static_cast<std::size_t>(c.colonne - 1)] =
            c.ajouteX ? x + c.valeur : c.valeur;
    return carre;
}

QString texteDeLaCase(const CaseDuCarre& c, const QString& tape, double x)
{
    if (c.ajouteX && c.valeur == 0)
        return tape;
    const double valeur = c.ajouteX ? x + c.valeur : c.valeur;
    // French numbers: a decimal comma, as the spectator typed his.
    QLocale francais(QLocale::French);
    francais.setNumberOptions(QLocale::OmitGroupSeparator);
    return QLatin1Char(' ') + francais.toString(valeur, 'g', 15);
}

} // namespace misc
