#pragma once
// The number window's registration table: every trick of its trick table, in menu order,
// with the installer its own file exports. Most tricks are played on the calculator that
// the common start shows, and need none.
#include "app/registration.h"

namespace numbers {

class Chiffres;

const app::RegistrationTable<Chiffres>& registre();

} // namespace numbers
