#pragma once
// The instruction-box scripts of the card tricks played wholly in their start: an opening
// question, then boxes that only ask for OK, some followed by something to show.
#include <QString>
#include <functional>
#include <vector>

namespace cards {

// "Instructions pour le magicien" or "Instructions pour le spectateur".
enum class Destinataire { Magicien, Spectateur };
QString titreInstructions(Destinataire destinataire);
inline QString boitemagicien() { return titreInstructions(Destinataire::Magicien); }
inline QString boitespectateur() { return titreInstructions(Destinataire::Spectateur); }

struct EtapeInstruction {
    const char* texte;
    Destinataire destinataire;
    std::function<void()> ensuite;   // run once the box is closed; may be empty
};

// Asks " Voulez-vous commencer ?" (OK and Cancel); on OK shows every step's box (style 64)
// in order. False when the magician did not start.
bool jouerInstructions(const std::vector<EtapeInstruction>& etapes);

} // namespace cards
