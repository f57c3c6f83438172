#pragma once
// The rich-text box laid over the page: shows a document of the program folder, read-only.
#include <QTextEdit>

namespace platform {

class DocumentViewer : public QTextEdit {
    Q_OBJECT
public:
    explicit DocumentViewer(QWidget* parent = nullptr);

    // Loads "doc\\intro01.rtf" and the like (RTF or plain text). When the file is missing or
    // unreadable the information box names it, the viewer keeps what it showed, and the
    // result is false so that the caller keeps its screen. An empty name empties the
    // viewer and reports nothing.
    bool loadFile(const QString& relativePath);

    // Sends the contents to the printer under the job name; false when nothing printed.
    bool printContents(const QString& jobName);
};

} // namespace platform
