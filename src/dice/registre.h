#pragma once
// The dice window's registration table: every trick of its trick table, in menu order,
// with the installer its own file exports.
#include "app/registration.h"

namespace dice {

class Deajouer;

const app::RegistrationTable<Deajouer>& registre();

} // namespace dice
