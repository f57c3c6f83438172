#pragma once
// N°60 "Le coeur brisé": its first-name tables and the women the Magnéto button's voice
// names.
#include <QString>
#include <QStringList>
#include <array>

namespace cards {

// The five first-name tables. Cell (row, column): rows ace, 2..10, jack, queen,
// king; columns spades, diamonds, clubs, hearts.
constexpr int tableCount60 = 5;
using Table60 = std::array<std::array<QString, 4>, 13>;
const Table60& table60(int k);     // k = 1..5
QString forcedName60(int k);       // the name its voice file speaks
QString keyName60();               // the key name, in every table
QStringList tableLines60(int k);   // the printed lines, header included

// The woman whose name table k (1..5) gives to the forced card.
struct Woman60 {
    QString voice;    // her recorded voice
    int portrait;     // her picture (bitmap)
    int age;
};
const Woman60* woman60(int k);   // nullptr for another k
QString womanLine60(int k);      // "NAME : age ans, célibataire."

} // namespace cards
