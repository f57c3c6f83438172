#pragma once
// The starts of the miscellaneous tricks: one installer per trick, each defined in the
// trick's own file (tour<N>.cpp) and named by the table of registre.cpp.
namespace misc {

class Form2;

// Attaches every trick's start and reactions to the window (once, at load).
void installTricks(Form2& fenetre);

// Whether the trick has its own installer yet (its scene and play); without one it starts
// on the common start alone.
bool tourConstruit(int numero);

void installerTour1(Form2& fenetre);
void installerTour3(Form2& fenetre);
void installerTour4(Form2& fenetre);
void installerTour5(Form2& fenetre);
void installerTour6(Form2& fenetre);
void installerTour7(Form2& fenetre);
void installerTour8(Form2& fenetre);
void installerTour9(Form2& fenetre);
void installerTour11(Form2& fenetre);
void installerTour13(Form2& fenetre);
void installerTour14(Form2& fenetre);
void installerTour15(Form2& fenetre);
void installerTour16(Form2& fenetre);
void installerTour17(Form2& fenetre);
void installerTour18(Form2& fenetre);
void installerTour19(Form2& fenetre);
void installerTour20(Form2& fenetre);
void installerTour21(Form2& fenetre);
void installerTour22(Form2& fenetre);
void installerTour32(Form2& fenetre);
void installerTour33(Form2& fenetre);
void installerTour34(Form2& fenetre);
void installerTour37(Form2& fenetre);
void installerTour39(Form2& fenetre);
void installerTour40(Form2& fenetre);
void installerTour42(Form2& fenetre);
void installerTour44(Form2& fenetre);
void installerTour48(Form2& fenetre);
void installerTour49(Form2& fenetre);
void installerTour50(Form2& fenetre);
void installerTour51(Form2& fenetre);
void installerTour54(Form2& fenetre);
void installerTour56(Form2& fenetre);
void installerTour62(Form2& fenetre);
void installerTour63(Form2& fenetre);
void installerTour64(Form2& fenetre);
void installerTour69(Form2& fenetre);
void installerTour73(Form2& fenetre);
void installerTour76(Form2& fenetre);
void installerTour82(Form2& fenetre);
void installerTour90(Form2& fenetre);
void installerTour94(Form2& fenetre);
void installerTour95(Form2& fenetre);
void installerTour97(Form2& fenetre);
void installerTour105(Form2& fenetre);
void installerTour107(Form2& fenetre);
void installerTour108(Form2& fenetre);
void installerTour110(Form2& fenetre);
void installerTour112(Form2& fenetre);
void installerTour114(Form2& fenetre);
void installerTour120(Form2& fenetre);
void installerTour127(Form2& fenetre);
void installerTour128(Form2& fenetre);
void installerTour129(Form2& fenetre);
void installerTour130(Form2& fenetre);
void installerTour131(Form2& fenetre);
void installerTour134(Form2& fenetre);

} // namespace misc
