#include "app/settings.h"
#include <QCryptographicHash>

namespace app::settings {

namespace {

// Placeholders under the domain reserved for examples: they name no one.
const QString kAdresseCourriel = QStringLiteral("auteur@example.org");
const QString kAdresseSite = QStringLiteral("www.example.org");
const QString kMarqueAuteur = QStringLiteral("l'Atelier des tours de magie");
const QString kTelephoneAuteur = QStringLiteral("00 00 00 00 00");

const QByteArray kSel = QByteArrayLiteral("7c1e9a52d04b3f86");
const QByteArray kEmpreinte = QByteArrayLiteral("43fc50be1c45b834e43607bd5bea56bf78935fc07382cdc96f03e58ed2d2fcf1");

} // namespace

QString adressecourriel() { return kAdresseCourriel; }
QString adressesite() { return kAdresseSite; }
QString marqueauteur() { return kMarqueAuteur; }
QString telephoneauteur() { return kTelephoneAuteur; }

QByteArray selCodeConfidentiel() { return kSel; }
QByteArray empreinteCodeConfidentiel() { return kEmpreinte; }

QByteArray empreinteCode(const QByteArray& sel, const QString& motEnMinuscules)
{
    return QCryptographicHash::hash(sel + motEnMinuscules.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace app::settings
