#pragma once
// What the printing module offers the platform layer. The module carries Qt Print
// Support (the printer dialog and the print system's libraries); the program loads it at
// its first print, so a run that never prints never pays for it.
class QString;
class QTextDocument;
class QWidget;

namespace platform {

// Asks for a printer over parent, then prints the document under the job name; false
// when the dialog was cancelled or printing failed.
using PrintDocument = bool (*)(const QTextDocument& document, const QString& jobName, QWidget* parent);
constexpr const char* printDocumentSymbol = "tours_print_document";
constexpr const char* printingModuleName = "tours-print";

} // namespace platform
