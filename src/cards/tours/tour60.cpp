// N°60 "Le coeur brisé": a table gives a woman's first name to each card; the magician
// reads the key name's place, forces the card four rows below it, and the recorded voice
// of the Magnéto button names the same woman as the spectator finds in the table.
#include "cards/tours/tour60.h"
#include "app/magneto.h"
#include "cards/cartes.h"
#include "cards/figures.h"
#include "platform/controls.h"
#include <algorithm>
#include <array>

namespace cards {

namespace {

constexpr int kTour = 60;

// The key name stands first, then the five forced names of tables 1 to 5, then the others.
const char* const prenoms[52] = {
    "VIOLETTE",
    "JULIETTE", "ISABELLE", "SOPHIE", "NATHALIE", "CAROLINE",
    "ADELINE", "AGATHE", "ALICE", "AMANDINE", "AMELIE", "ANNE", "AUDREY", "AURELIE",
    "BEATRICE", "BRIGITTE", "CAMILLE", "CLARISSE", "CECILE", "CELINE", "CHANTAL", "CHLOE",
    "CLAIRE", "CLAUDINE", "COLETTE", "CORINNE", "DELPHINE", "DENISE", "DORIANE", "ELISE",
    "ELODIE", "EMILIE", "ESTELLE", "EVELYNE", "FABIENNE", "FLORENCE", "FRANCINE", "GISELE",
    "HELENE", "JOSIANE", "JULIE", "LAURE", "LUCIE", "MAGALI", "MARIE", "MARTINE",
    "MATHILDE", "MONIQUE", "MURIEL", "NADINE", "ODILE", "PAULINE",
};
constexpr int indexCle = 0;

// Rows: ace, 2..10, jack, queen, king. Columns in the header's order.
enum Colonne { Piques = 0, Carreaux = 1, Trefles = 2, Coeurs = 3 };
struct Case {
    int rang;     // 0 ace .. 12 king
    int colonne;
};

// The forced card is always four rows below the key name in the same column.
struct Disposition {
    Case cle;
    int decalage;   // how far the other names are turned round in this table
};
const Disposition dispositions[tableCount60] = {
    {{7, Coeurs}, 0},     // key: eight of hearts; forced: queen of hearts
    {{8, Carreaux}, 11},  // nine of diamonds; king of diamonds
    {{2, Piques}, 22},    // three of spades; seven of spades
    {{5, Trefles}, 33},   // six of clubs; ten of clubs
    {{6, Piques}, 44},    // seven of spades; jack of spades
};

Table60 construireTable(int k)
{
    const Disposition& d = dispositions[k - 1];
    const int indexForce = k;   // the forced name of table k
    std::vector<QString> autres;
    for (int i = 0; i < 52; ++i)
        if (i != indexCle && i != indexForce)
            autres.push_back(QString::fromLatin1(prenoms[i]));
    std::rotate(autres.begin(), autres.begin() + d.decalage % int(autres.size()), autres.end());

    Table60 table;
    std::size_t suivant = 0;
    for (int rang = 0; rang < 13; ++rang) {
        for (int colonne = 0; colonne < 4; ++colonne) {
            QString& nom = table[rang][colonne];
            if (rang == d.cle.rang && colonne == d.cle.colonne)
                nom = QString::fromLatin1(prenoms[indexCle]);
            else if (rang == d.cle.rang + 4 && colonne == d.cle.colonne)
                nom = QString::fromLatin1(prenoms[indexForce]);
            else
                nom = autres[suivant++];
        }
    }
    return table;
}

const QString entete = QStringLiteral("   PIQUES          CARREAUX        TREFLES          COEURS");
const char* const etiquettes[13] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R"};
// Where each cell starts, so that its "=" stands under the first letter of its suit's word.
constexpr int debutCase[4] = {0, 16, 32, 49};

} // namespace

const Table60& table60(int k)
{
    static const std::array<Table60, tableCount60> tables = [] {
        std::array<Table60, tableCount60> t;
        for (int i = 1; i <= tableCount60; ++i)
            t[i - 1] = construireTable(i);
        return t;
    }();
    return tables[std::clamp(k, 1, tableCount60) - 1];
}

QString forcedName60(int k)
{
    return QString::fromLatin1(prenoms[std::clamp(k, 1, tableCount60)]);
}

QString keyName60()
{
    return QString::fromLatin1(prenoms[indexCle]);
}

QStringList tableLines60(int k)
{
    QStringList lignes = {QString(), entete, QString()};
    const Table60& table = table60(k);
    for (int rang = 0; rang < 13; ++rang) {
        QString ligne;
        for (int colonne = 0; colonne < 4; ++colonne) {
            ligne = ligne.leftJustified(debutCase[colonne], QLatin1Char(' '));
            ligne += QString::fromLatin1(etiquettes[rang]).rightJustified(2) + QStringLiteral(" = ")
                + table[rang][colonne];
        }
        lignes << ligne;
    }
    return lignes;
}

namespace {

const std::array<Woman60, 5> femmes60 = {{
    {QStringLiteral("sound\\A60S1.Wav"), 376, 23},
    {QStringLiteral("sound\\A60S2.Wav"), 377, 25},
    {QStringLiteral("sound\\A60S3.Wav"), 378, 24},
    {QStringLiteral("sound\\A60S4.Wav"), 379, 22},
    {QStringLiteral("sound\\A60S5.Wav"), 380, 27},
}};

void appuyer60(Cartes& fenetre)
{
    if (fenetre.runningTrick() != kTour || fenetre.compteurson != QLatin1String("0"))
        return;
    const int k = fenetre.compteurdejeu.toInt();
    const Woman60* femme = woman60(k);
    if (!femme)
        return;
    fenetre.playSound(femme->voice);
    platform::Surface& page = *fenetre.page;
    page.cls();
    showImagepage(fenetre, femme->portrait, 50, 50);
    // In the font the table was printed in.
    page.setCurrent(50, 300);
    page.tab(5);
    page.print(womanLine60(k));
}

} // namespace

const Woman60* woman60(int k)
{
    if (k < 1 || k > int(femmes60.size()))
        return nullptr;
    return &femmes60[std::size_t(k - 1)];
}

QString womanLine60(int k)
{
    const Woman60* femme = woman60(k);
    if (!femme)
        return {};
    return forcedName60(k) + QStringLiteral(" : ") + QString::number(femme->age)
           + QStringLiteral(" ans, célibataire.");
}

void installerTour60(Cartes& fenetre)
{
    fenetre.setTrickStart(kTour, [&fenetre] {
        fenetre.commonStart(kTour);
        fenetre.boutonson1->move(250, 388);
        const int k = randomDraw(tableCount60, 1);
        platform::Surface& page = *fenetre.page;
        page.setFontName(QStringLiteral("Courier New"));
        page.setForeColor(Qt::black);
        page.setFontSize(12);
        // From where the reset's heading left the print position.
        for (const QString& ligne : tableLines60(k))
            page.print(ligne);
        fenetre.compteurdejeu = QString::number(k);
        const bool sonActif = fenetre.compteurson == QLatin1String("0");
        fenetre.boutonson1->setVisible(sonActif);
        fenetre.boutonson1->setEnabled(sonActif);
    });
    platform::chainAfter(fenetre.trick(kTour).boutonson1, [&fenetre](const app::MouseEvent& event) {
        if (event.kind == app::MouseEvent::Down)
            appuyer60(fenetre);
    });
}

} // namespace cards
