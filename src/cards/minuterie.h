#pragma once
// The card window's trick timer: what each tick of Timer1 draws for the nine animated
// tricks, and the Pause and Enter keys that stop and restart it during N°57, 86 and 121.
namespace cards {

class Cartes;

// The ticks of tricks N°2, 57, 86, 89, 91, 109, 116, 117 and 121, and the timer keys of
// N°57, 86 and 121.
void installerMinuterie(Cartes& fenetre);

} // namespace cards
