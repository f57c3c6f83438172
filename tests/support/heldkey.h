#pragma once
// A key held down as a keyboard sends it: its press, then after the keyboard's delay the
// repeats it makes while the key is held (each a release and a press with one timestamp),
// then its release. The first repeat comes unmarked, as it does when the window system's
// release and press reach the program apart; the later ones are marked as repeats.
#include <Qt>

class QWidget;

namespace testsupport {

// The repeats alone, sent to the widget: what reaches whatever took the focus after the
// key went down.
void sendKeyRepeats(QWidget* widget, Qt::Key key, int repeats);
// Press, repeats and release, all sent to the widget.
void holdKey(QWidget* widget, Qt::Key key, int repeats);
// The release that ends a held key.
void releaseKey(QWidget* widget, Qt::Key key);
// A key tapped: a press and, a moment later, its release, each with its own timestamp.
void tapKey(QWidget* widget, Qt::Key key);

} // namespace testsupport
