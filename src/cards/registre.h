#pragma once
// The card window's registration table: every trick of its trick table, in menu order,
// with the installer its own file exports.
#include "app/registration.h"

namespace cards {

class Cartes;

const app::RegistrationTable<Cartes>& registre();

} // namespace cards
