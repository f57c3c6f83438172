#pragma once
// N°62 "Astro-coïncidence": the answers the sign question accepts.
#include <QString>

namespace misc {

// The wheel of the sign the answer names (385 Bélier ... 396 Poisson), 0 when the answer is
// not one of the 36 accepted: each sign in capitals without accents, in small letters, or
// with a capital first letter, the accents of the small letters kept.
int roue62(const QString& reponse);

} // namespace misc
