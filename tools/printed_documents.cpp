// Writes the documents that the hidden print commands print, from the page files the
// windows show, so that a printed trick says what its pages say:
//   printed_documents PAGES_FOLDER DOC_FOLDER [WINDOW]
// For every trick, "toura<N>.rtf": its title, then its effect and secret pages, each under
// the heading the window prints over it. For every window, its bibliography document: the
// bibliography page of each of its tricks under the trick's title; given a window (the folder of
// its page files), the documents of that window alone. A page reads as on paper
// (app/pages/printedpage.h): prose across the sheet, tables in a fixed-pitch font, and the
// page's pictures, drawn as the program draws them, where the page shows them; what the
// window draws on the page itself is a picture of the page as the window shows it
// (sheetpage.h). It draws offscreen, whatever the desktop it runs on.
#include "app/pages/pagelibrary.h"
#include "app/pages/pageplace.h"
#include "app/pages/printedpage.h"
#include "art/bitmapart.h"
#include "drawingenvironment.h"
#include "platform/bitmaps.h"
#include "platform/rtf.h"
#include "screenpages.h"
#include "sheetpage.h"

#include <QBuffer>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QTextStream>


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
// character followed by its code page 1252 byte, which readers that know no Unicode show.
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
            out += "\\u" + QByteArray::number(u > 32767 ? int(u) - 65536 : int(u));
            if (const std::optional<char> byte = platform::toCp1252(c))
                out += "\\'" + QByteArray(1, *byte).toHex();
            else
                out += '?';
        }
    }
    return out;
}

// Twips per page pixel: the page is drawn at 96 dots per inch.
constexpr int twipsPerPixel = 15;
// The text's width on an A4 sheet between the margins, in twips.
constexpr int sheetWidth = 11906, margin = 1134, textWidth = sheetWidth - 2 * margin;

// A picture as PNG, at its size on the screen unless the sheet is narrower.
QByteArray rtfPicture(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    int goalWidth = image.width() * twipsPerPixel;
    int goalHeight = image.height() * twipsPerPixel;
    if (goalWidth > textWidth) {
        goalHeight = goalHeight * textWidth / goalWidth;
        goalWidth = textWidth;
    }
    QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich"
                     + QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(goalWidth)
                     + "\\pichgoal" + QByteArray::number(goalHeight) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype at = 0; at < hex.size(); at += 128)
        out += hex.mid(at, 128) + '\n';
    return out + '}';
}

// A page's picture as the picture box shows it.
QImage shownPicture(const app::pages::Picture& picture)
{
    const QImage image = platform::bitmap(picture.bitmap);
    // A picture box given a size shows the picture's top-left part that fits in it.
    if (picture.size && !image.isNull())
        return image.copy(0, 0, std::min(image.width(), picture.size->width()),
                          std::min(image.height(), picture.size->height()));
    return image;
}

class RtfDocument {
public:
    RtfDocument()
    {
        rtf_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
               "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fmodern\\fcharset0 Courier New;}}\n"
               "\\paperw" + QByteArray::number(sheetWidth) + "\\paperh16838\\margl" + QByteArray::number(margin)
               + "\\margr" + QByteArray::number(margin) + "\\margt1134\\margb1134\n";
    }
    void title(const QString& text) { rtf_ += "\\pard\\qc\\sa360\\f0\\b\\fs32 " + rtfText(text) + "\\b0\\par\n"; }
    void heading(const QString& text)
    {
        // A page that goes on with the one before it has no heading.
        if (text.trimmed().isEmpty())
            return;
        rtf_ += "\\pard\\keepn\\sb240\\sa120\\f0\\b\\fs24 " + rtfText(text) + "\\b0\\par\n";
    }
    void page(const std::vector<SheetBlock>& blocks)
    {
        using Kind = app::pages::PrintedBlock::Kind;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const app::pages::PrintedBlock& block = blocks[i].block;
            // The text that announces a picture stays on its sheet.
            const QByteArray withNext = i + 1 < blocks.size() && blocks[i + 1].block.kind == Kind::Picture ? "\\keepn" : "";
            switch (block.kind) {
            case Kind::Prose:
                rtf_ += "\\pard\\sa120" + withNext + font(block) + styled(block) + "\\par\n";
                break;
            case Kind::Line:
                // Page pixels of a 16-point font, on paper at 12 points.
                rtf_ += "\\pard\\sa60" + withNext + "\\li" + QByteArray::number(block.indent * twipsPerPixel * 3 / 4)
                        + font(block) + styled(block) + "\\par\n";
                break;
            case Kind::Table: {
                // Plain blanks (a row fits the sheet's width), each written by its code, so
                // that a reader that folds blanks together, as unrtf does, keeps them all.
                QByteArrayList rows;
                for (const QString& line : block.lines)
                    rows << rtfText(line).replace(' ', "\\'20");
                rtf_ += "\\pard\\keep\\sa120" + withNext + "\\f1\\fs20 " + rows.join("\\line\n") + "\\par\n";
                break;
            }
            case Kind::Picture:
                if (const QByteArray picture = rtfPicture(blocks[i].drawing.isNull() ? shownPicture(block.picture)
                                                                                     : blocks[i].drawing);
                    !picture.isEmpty())
                    rtf_ += "\\pard\\qc\\sa120 " + picture + "\\par\n";
                break;
            }
        }
    }
    QByteArray finish() const { return rtf_ + "}\n"; }

private:
    // Text in Times New Roman 12, or Courier New 10 where the page sets it in a fixed-pitch
    // font, as its tables.
    static QByteArray font(const app::pages::PrintedBlock& block)
    {
        return block.fixedPitch ? "\\f1\\fs20 " : "\\f0\\fs24 ";
    }
    static QByteArray styled(const app::pages::PrintedBlock& block)
    {
        QByteArray text = rtfText(block.lines.join(QLatin1Char(' ')));
        if (block.italic)
            text = "{\\i " + text + '}';
        if (block.underline)
            text = "{\\ul " + text + '}';
        return text;
    }
    QByteArray rtf_;
};

QString trickTitle(const TrickPages& trick)
{
    return QStringLiteral("Tour N° %1 : ").arg(trick.trick) + trick.title;
}

// The page as the magician finds it, for a message: its caption; the bibliography page, which
// has none, by its trick's title.
QString pageName(const TrickPages& trick, PageKind kind, int k)
{
    const std::optional<QString> caption = app::pages::placeOf(trick, kind, k).caption;
    return caption && !caption->isEmpty() ? *caption : trickTitle(trick) + QStringLiteral(" (bibliographie)");
}

// The page as it goes on a sheet, with what its window shows of it; nothing, and a message,
// when its window cannot show a page whose pictures or drawing the sheet needs: a document
// without them must not reach the program.
std::optional<std::vector<SheetBlock>> printed(ScreenPages& screens, const QString& window, const TrickPages& trick,
                                               PageKind kind, int k)
{
    const app::pages::Page* page = trick.find(kind, k);
    if (!page)
        return std::vector<SheetBlock>{};
    const int column = app::pages::placeOf(trick, kind, k).column;
    // Only where its pictures go and what it draws need the page as shown.
    const bool hasPicture = std::any_of(page->items.begin(), page->items.end(), [](const app::pages::PageItem& item) {
        return std::holds_alternative<app::pages::Picture>(item);
    });
    if (!hasPicture && !drawsOnPage(*page))
        return sheetBlocks(*page, column, std::nullopt);
    const std::optional<ShownPage> shown = screens.show(window, trick.trick, kind, k);
    if (!shown) {
        QTextStream(stderr) << "printed_documents: \"" << pageName(trick, kind, k)
                            << "\": the " << window << " window could not show this page, so its drawing cannot be printed\n";
        return std::nullopt;
    }
    return sheetBlocks(*page, column, shown);
}

// Nothing when a page could not be printed; every such page has its message.
std::optional<QByteArray> trickDocument(ScreenPages& screens, const QString& window, const TrickPages& trick)
{
    RtfDocument document;
    document.title(trickTitle(trick));
    bool complete = true;
    for (const PageKind kind : {PageKind::Effect, PageKind::Secret}) {
        for (int k = 1; k <= trick.countOf(kind); ++k) {
            const std::optional<std::vector<SheetBlock>> blocks = printed(screens, window, trick, kind, k);
            complete &= blocks.has_value();
            // A page with neither text nor picture yet prints nothing.
            if (!blocks || blocks->empty())
                continue;
            document.heading(app::pages::placeOf(trick, kind, k).heading);
            document.page(*blocks);
        }
    }
    return complete ? std::optional(document.finish()) : std::nullopt;
}

std::optional<QByteArray> bibliographyDocument(ScreenPages& screens, const app::pages::PageLibrary& library,
                                               const WindowDocuments& window)
{
    RtfDocument document;
    document.title(QString::fromUtf8(window.name) + QStringLiteral(" : bibliographie"));
    bool complete = true;
    for (const TrickPages* trick : library.tricks(QString::fromLatin1(window.window))) {
        const std::optional<std::vector<SheetBlock>> blocks = printed(screens, QString::fromLatin1(window.window), *trick,
                                                                      PageKind::Bibliography, 1);
        complete &= blocks.has_value();
        if (!blocks || blocks->empty())
            continue;
        document.heading(trickTitle(*trick));
        document.page(*blocks);
    }
    return complete ? std::optional(document.finish()) : std::nullopt;
}

// A document that could not be made is removed rather than left as an earlier build wrote it,
// so that the next build makes it again.
bool write(const QDir& folder, const QString& name, const std::optional<QByteArray>& contents)
{
    QFile file(folder.filePath(name));
    if (!contents) {
        file.remove();
        return false;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(*contents) == contents->size())
        return true;
    QTextStream(stderr) << file.fileName() << ": cannot be written\n";
    return false;
}

// Without a screen, the windows' platform says at each window shown that it cannot raise
// it or size it: nothing the documents lose.
QtMessageHandler standardMessages = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        standardMessages(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    standardMessages = qInstallMessageHandler(quietPlatform);
    useFixedDrawingEnvironment();
    QApplication application(argc, argv);
    art::installBitmapArt();
    // Given a window, its documents alone.
    const QString only = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    const auto chosen = [&only](const WindowDocuments& window) { return only.isEmpty() || only == QLatin1String(window.window); };
    if (argc < 3 || argc > 4 || std::none_of(std::begin(windows), std::end(windows), chosen)) {
        QTextStream(stderr) << "usage: printed_documents PAGES_FOLDER DOC_FOLDER [misc|cards|numbers|dice]\n";
        return 2;
    }
    const app::pages::PageLibrary library(QString::fromLocal8Bit(argv[1]));
    // A page file with errors gives its trick no pages, so its document cannot be drawn: the
    // other documents are still written, and the build stops on the file's errors.
    for (const QString& error : library.errors())
        QTextStream(stderr) << "page file: " << error << '\n';
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << folder.path() << ": cannot be made\n";
        return 1;
    }
    ScreenPages screens;
    bool written = library.errors().isEmpty();
    for (const WindowDocuments& window : windows) {
        if (!chosen(window))
            continue;
        const QString pages = QString::fromLatin1(window.window);
        for (const TrickPages* trick : library.tricks(pages))
            written &= write(folder, QStringLiteral("toura%1.rtf").arg(trick->trick), trickDocument(screens, pages, *trick));
        written &= write(folder, QString::fromLatin1(window.bibliography), bibliographyDocument(screens, library, window));
    }
    return written ? 0 : 1;
}
