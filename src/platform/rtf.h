#pragma once
// Documents the magician or the program's folder supplies: RTF as ordinary word
// processors write it, or plain text (UTF-8, or the Windows code page 1252).
#include <QByteArray>
#include <QString>
#include <optional>

class QTextDocument;

namespace platform {

// Reads RTF into the document (replacing its contents). Tolerant: unknown control words
// are ignored, skipped destinations leave no text, and a truncated file keeps what came.
void readRtf(const QByteArray& rtf, QTextDocument& document);

// The byte of code page 1252 that stands for the character, the fallback RTF writes after
// a Unicode character; nothing when the code page has no such character.
std::optional<char> toCp1252(QChar character);

// Plain text bytes as text: a byte-order mark decides, else UTF-8 when the bytes are
// valid UTF-8, else code page 1252. Nothing when the bytes are binary, not text.
std::optional<QString> decodePlainText(const QByteArray& bytes);

// RTF or plain text into the document; false (document untouched) when the bytes are
// neither.
bool fillDocument(const QByteArray& bytes, QTextDocument& document);

// A document of the program folder by its relative Windows name ("doc\\intro01.rtf");
// false (document untouched) when it is missing or unreadable. Reports nothing.
bool loadProgramDocument(const QString& relativePath, QTextDocument& document);

// The text of such a document: an RTF document's visible text, a text file as it is.
// Nothing when missing or unreadable.
std::optional<QString> readProgramDocumentText(const QString& relativePath);

} // namespace platform
