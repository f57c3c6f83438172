// Writes the documents that the hidden print commands print, from the page files the
// windows show, so that a printed trick says what its pages say:
//   printed_documents PAGES_FOLDER DOC_FOLDER
// For every trick, "toura<N>.rtf": its title, then its effect and secret pages, each under
// the heading the window prints over it. For every window, its bibliography document: the
// bibliography page of each of its tricks under the trick's title.
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <variant>

namespace {

using app::pages::PageKind;
using app::pages::TrickPages;

struct WindowDocuments {
    const char* window;         // folder of its page files
    const char* bibliography;   // the document its bibliography command prints
    const char* name;           // the window's caption
};

const WindowDocuments windows[] = {
    {"misc", "biblio01.rtf", "Tours divers"},
    {"cards", "biblio02.rtf", "Tours de cartes"},
    {"numbers", "biblio03.rtf", "La brivane des chiffres"},
    {"dice", "biblio04.rtf", "Brivane avec dés"},
};

// Text as RTF: the three special characters escaped, everything beyond ASCII as a Unicode
// character with "?" for readers that know none.
QByteArray rtfText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u >= 0x80) {
            // RTF numbers are signed 16-bit.
            out += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u)) + '?';
        }
    }
    return out;
}

class RtfDocument {
public:
    RtfDocument()
    {
        rtf_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
               "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}}\n"
               "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n";
    }
    void title(const QString& text) { paragraph("\\qc\\sa360\\b\\fs32 ", text); }
    void heading(const QString& text) { paragraph("\\sb240\\sa120\\b\\fs24 ", text); }
    // The lines of a page as the window prints them, one under the other; a blank line
    // of the page ends a paragraph.
    void lines(const QStringList& lines)
    {
        QByteArray body;
        auto flush = [&] {
            if (!body.isEmpty())
                rtf_ += "\\pard\\sa120\\fs24 " + body + "\\par\n";
            body.clear();
        };
        for (const QString& line : lines) {
            if (line.trimmed().isEmpty()) {
                flush();
                continue;
            }
            if (!body.isEmpty())
                body += "\\line ";
            body += rtfText(line.trimmed());
        }
        flush();
    }
    QByteArray finish() const { return rtf_ + "}\n"; }

private:
    void paragraph(const char* format, const QString& text)
    {
        rtf_ += QByteArray("\\pard") + format + rtfText(text) + "\\b0\\par\n";
    }
    QByteArray rtf_;
};

// The text a page prints: its lines, and the texts it sets at points of the page, in order.
QStringList pageLines(const app::pages::Page& page)
{
    QStringList lines;
    for (const app::pages::PageItem& item : page.items) {
        if (const auto* line = std::get_if<app::pages::TextLine>(&item))
            lines << (line->blank ? QString() : line->text);
        else if (const auto* text = std::get_if<app::pages::PositionedText>(&item))
            lines << text->text;
    }
    return lines;
}

bool hasText(const QStringList& lines)
{
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            return true;
    return false;
}

QString trickTitle(const TrickPages& trick)
{
    return QStringLiteral("Tour N° %1 : ").arg(trick.trick) + trick.title;
}

QByteArray trickDocument(const TrickPages& trick)
{
    RtfDocument document;
    document.title(trickTitle(trick));
    for (const PageKind kind : {PageKind::Effect, PageKind::Secret}) {
        for (int k = 1; k <= trick.countOf(kind); ++k) {
            const app::pages::Page* page = trick.find(kind, k);
            const QStringList lines = page ? pageLines(*page) : QStringList();
            // A page whose text is not written yet prints nothing.
            if (!hasText(lines))
                continue;
            document.heading(app::pages::placeOf(trick, kind, k).heading);
            document.lines(lines);
        }
    }
    return document.finish();
}

QByteArray bibliographyDocument(const app::pages::PageLibrary& library, const WindowDocuments& window)
{
    RtfDocument document;
    document.title(QString::fromUtf8(window.name) + QStringLiteral(" : bibliographie"));
    for (const TrickPages* trick : library.tricks(QString::fromLatin1(window.window))) {
        const app::pages::Page* page = trick->find(PageKind::Bibliography, 1);
        const QStringList lines = page ? pageLines(*page) : QStringList();
        if (!hasText(lines))
            continue;
        document.heading(trickTitle(*trick));
        document.lines(lines);
    }
    return document.finish();
}

bool write(const QDir& folder, const QString& name, const QByteArray& contents)
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size())
        return true;
    QTextStream(stderr) << file.fileName() << ": cannot be written\n";
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: printed_documents PAGES_FOLDER DOC_FOLDER\n";
        return 2;
    }
    const app::pages::PageLibrary library(QString::fromLocal8Bit(argv[1]));
    // A page file with errors gives the window no pages either: its tests say where.
    for (const QString& error : library.errors())
        QTextStream(stderr) << "page file: " << error << '\n';
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << folder.path() << ": cannot be made\n";
        return 1;
    }
    bool written = true;
    for (const WindowDocuments& window : windows) {
        for (const TrickPages* trick : library.tricks(QString::fromLatin1(window.window)))
            written &= write(folder, QStringLiteral("toura%1.rtf").arg(trick->trick), trickDocument(*trick));
        written &= write(folder, QString::fromLatin1(window.bibliography), bibliographyDocument(library, window));
    }
    return written ? 0 : 1;
}
