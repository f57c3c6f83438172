#pragma once
// Every page file of the program, parsed once. The files are compiled in as resources
// under :/pages/<folder>/, named like the window's source folder (cards, misc, numbers, dice).
#include "app/pages/pageformat.h"
#include <QStringList>
#include <map>
#include <optional>

namespace app::pages {

class PageLibrary {
public:
    // Reads the *.txt files under root/<window>/ as they are needed: the first page of a
    // trick reads its own file (tourNNN.txt), the other files of its window wait until a
    // question needs them all.
    explicit PageLibrary(const QString& root);

    // The program's pages, read on first use; it warns of a file's errors when it reads it.
    static const PageLibrary& program();

    // The pages of one trick of a window; null when the window has no file for it. Reads
    // only the file named after the trick when that file declares it; else the whole window.
    const TrickPages* find(const QString& window, int trick) const;
    // The tricks of a window in ascending number.
    std::vector<const TrickPages*> tricks(const QString& window) const;
    QStringList windows() const;

    // Files that could not be read or parsed, with their messages, window by window and
    // file by file in name order; such a file gives no pages, so its trick shows nothing
    // rather than half a page. Two files declaring one trick: the file named after the
    // trick keeps it (it may have been handed out already), else the first by name.
    const QStringList& errors() const;

private:
    using Tricks = std::map<int, TrickPages>;
    struct File {
        int trick = 0;                        // 0 when it declares none it could give
        std::optional<TrickPages> pages;      // until its trick takes them
        QStringList errors;
    };
    struct Window {
        Tricks tricks;                        // a map, so that the pages handed out never move
        std::map<QString, File> files;        // those parsed so far, by file name
        bool whole = false;                   // every file parsed and its trick taken
    };

    // Null for a window without a folder.
    Window* window(const QString& name) const;
    QString pathOf(const QString& windowName, const QString& fileName) const;
    File& parse(const QString& windowName, Window& window, const QString& fileName) const;
    void readWhole(const QString& windowName, Window& window) const;
    void warn(const QStringList& errors) const;

    QString root_;
    QStringList windowNames_;
    bool warns_ = false;
    mutable std::map<QString, Window> windows_;
    mutable QStringList errors_;
};

} // namespace app::pages
