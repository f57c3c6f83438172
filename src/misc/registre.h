#pragma once
// The miscellaneous window's registration table: every trick of its trick table, in menu
// order, with the installer its own file exports (a row without one starts on the common
// start alone, on an empty page).
#include "app/registration.h"

namespace misc {

class Form2;

const app::RegistrationTable<Form2>& registre();

} // namespace misc
