#pragma once
class QWidget;

namespace app {

// Gives every named control under 'root' an accessible name, so that screen readers and
// automation find it: its tool tip where it has one, otherwise its name in the code, with
// the index of a control array written as "Command3DLEFT(4)". Labels keep their text.
void nameForAccessibility(QWidget* root);

} // namespace app
