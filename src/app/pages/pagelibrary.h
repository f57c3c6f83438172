#pragma once
// Every page file of the program, parsed once. The files are compiled in as resources
// under :/pages/<folder>/, named like the window's source folder (cards, misc, numbers, dice).
#include "app/pages/pageformat.h"
#include <QStringList>
#include <map>

namespace app::pages {

class PageLibrary {
public:
    // Reads every *.txt under root/<window>/, a window's files at the first ask for that
    // window: the first page of a run need not wait for the other windows' files.
    explicit PageLibrary(const QString& root);

    // The program's pages, read on first use; it warns of a file's errors when it reads it.
    static const PageLibrary& program();

    // The pages of one trick of a window; null when the window has no file for it.
    const TrickPages* find(const QString& window, int trick) const;
    // The tricks of a window in ascending number.
    std::vector<const TrickPages*> tricks(const QString& window) const;
    QStringList windows() const;

    // Files that could not be read or parsed, with their messages; such a file gives no
    // pages, so its trick shows nothing rather than half a page.
    const QStringList& errors() const;

private:
    using Tricks = std::map<int, TrickPages>;
    // Null for a window without a folder.
    const Tricks* window(const QString& name) const;

    QString root_;
    QStringList windowNames_;
    bool warns_ = false;
    // The windows read so far; a map, so that the pages handed out never move.
    mutable std::map<QString, Tricks> windows_;
    mutable QStringList errors_;
};

} // namespace app::pages
