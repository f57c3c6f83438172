#pragma once
// N°132 "Le pouvoir de l'esprit": the codes its six question boxes record.
#include <QString>
#include <array>

namespace cards {

// The trick's window variables, kept as text.
struct Variables132 {
    std::array<QString, 6> codequestion;
    QString rangcarte = QStringLiteral("0");
};
Variables132& variables132();

} // namespace cards
