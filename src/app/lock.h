#pragma once
// The confidentiality lock: it hides the secret pages from whoever looks over the
// magician's shoulder. It holds for the whole run and every trick window at once; while
// it is on, no command can bring up a secret page (see secretsLocked).
#include <QString>

namespace app {

class FenetreTour;

// True while the lock is on. Every road to a secret page asks this first.
bool secretsLocked();

// Whether the answer typed opens the lock: the code word in all lower case or in all
// upper case, exactly (no blanks trimmed).
bool codeWordAccepted(const QString& answer);

// OPTIONSCONFIDENTIEL: puts the lock on, in every open trick window; a window that shows a
// secret page goes back to its trick's screen (the trick starts again).
void lockSecrets();
// The lock button's release: while locked, asks for the code word in a masked field and
// lifts the lock in every open trick window when it is right; else says so.
void unlockSecrets(FenetreTour& window);

// Shows the lock's state in one window (Secret menu, Secret button, padlock picture).
void showLock(FenetreTour& window);

// The lock as a fresh run finds it: off (each test starts from there).
void resetLock();

} // namespace app
