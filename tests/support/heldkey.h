#pragma once
// A key held down as a keyboard sends it: its press, then the repeats the keyboard makes
// while it is held (each a release and a press marked as repeats), then its release.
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

} // namespace testsupport
