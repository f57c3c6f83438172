#pragma once
// The program's settings, fixed for a build. The author's addresses are neutral
// placeholders to be filled in by whoever distributes the program; the code word of the
// confidentiality lock is kept only as a salted hash, never in clear.
#include <QByteArray>
#include <QString>

namespace app::settings {

QString adressecourriel();   // the author's e-mail address
QString adressesite();       // the host name of the author's web site
QString marqueauteur();      // the author's brand, named in the about line
QString telephoneauteur();   // the author's telephone number

// The hash the code word is checked against: SHA-256 of the salt followed by the word
// in lower case (UTF-8), as hex. To change the word, put the salt and the hash that
// hashCodeWord gives for the new word in settings.cpp.
QByteArray codeWordSalt();
QByteArray codeWordHash();
QByteArray hashCodeWord(const QByteArray& salt, const QString& lowerCaseWord);

} // namespace app::settings
