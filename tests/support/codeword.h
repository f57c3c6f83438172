#pragma once
// The confidentiality lock's code word as the program is built with it by default. The
// program keeps only its salted hash; the tests that type it check it against that hash
// (app::codeWordAccepted), so a build with another word fails them at once.
#include <QString>

namespace testsupport {

inline QString defaultCodeWord() { return QStringLiteral("tulpe"); }

} // namespace testsupport
