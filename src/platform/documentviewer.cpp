#include "platform/documentviewer.h"
#include "platform/rtf.h"
#include "platform/services.h"

namespace platform {

DocumentViewer::DocumentViewer(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // Lines break between words only. Breaking a word wider than the box anywhere costs
    // time in the square of its length (a megabyte without a blank froze the window); such
    // a word runs past the edge instead, under a horizontal scroll bar.
    setWordWrapMode(QTextOption::WordWrap);
}

bool DocumentViewer::loadFile(const QString& relativePath)
{
    if (relativePath.isEmpty()) {
        clear();
        return false;
    }
    if (!loadProgramDocument(relativePath, *document())) {
        reportUnreadableFile(relativePath);
        return false;
    }
    moveCursor(QTextCursor::Start);
    return true;
}

bool DocumentViewer::printContents(const QString& jobName)
{
    Printer* printer = services().printer;
    return printer && printer->print(*document(), jobName);
}

} // namespace platform
