#include "platform/documentviewer.h"
#include "platform/rtf.h"
#include "platform/services.h"

namespace platform {

DocumentViewer::DocumentViewer(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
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
