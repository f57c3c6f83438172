#pragma once
// The screens the Magnéto prints on the picture beside the page, as a person should read
// them, for the tricks of every window that the recorded instructions lead.
#include "platform/surface.h"
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace testsupport {

struct LignePanneau {
    int colonne;             // 0: printed without a column (a blank line when empty)
    const char* texte;
    QColor couleur = {};     // none: the panel's ink
};

// The box shows its picture with these lines and nothing else: printed from its top-left
// corner in Times New Roman of this size, each line at its column.
::testing::AssertionResult montrePanneau(const platform::Surface& boite, int picture, const QColor& encre,
                                         double taille, const std::vector<LignePanneau>& lignes);

// The screens of the sequence: the rules (size 10), an instruction (size 14; the even
// start's stands one line higher), the conclusion (size 14) naming the card left.
const std::vector<LignePanneau>& reglesMagneto();
std::vector<LignePanneau> instructionMagneto(const char* deplacement, const char* elimination, bool departPair = false);
std::vector<LignePanneau> conclusionMagneto(const char* derniere);

} // namespace testsupport
