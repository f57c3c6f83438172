#include "app/settings.h"
#include <QCryptographicHash>

namespace app::settings {

namespace {

// Placeholders under the domain reserved for examples: they name no one.
const QString kAuthorEmail = QStringLiteral("auteur@example.org");
const QString kAuthorSite = QStringLiteral("www.example.org");
const QString kAuthorBrand = QStringLiteral("l'Atelier des tours de magie");
const QString kAuthorTelephone = QStringLiteral("00 00 00 00 00");

const QByteArray kCodeWordSalt = QByteArrayLiteral("7c1e9a52d04b3f86");
const QByteArray kCodeWordHash = QByteArrayLiteral("43fc50be1c45b834e43607bd5bea56bf78935fc07382cdc96f03e58ed2d2fcf1");

} // namespace

QString adressecourriel() { return kAuthorEmail; }
QString adressesite() { return kAuthorSite; }
QString marqueauteur() { return kAuthorBrand; }
QString telephoneauteur() { return kAuthorTelephone; }

QByteArray codeWordSalt() { return kCodeWordSalt; }
QByteArray codeWordHash() { return kCodeWordHash; }

QByteArray hashCodeWord(const QByteArray& salt, const QString& lowerCaseWord)
{
    return QCryptographicHash::hash(salt + lowerCaseWord.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace app::settings
