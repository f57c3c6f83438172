#pragma once
// Every page file of the program, parsed once. The files are compiled in as resources
// under :/pages/<folder>/, named like the window's source folder (cards, misc, numbers, dice).
#include "app/pages/pageformat.h"
#include <QHash>
#include <QStringList>
#include <map>

namespace app::pages {

class PageLibrary {
public:
    // Reads every *.txt under root/<window>/.
    explicit PageLibrary(const QString& root);

    // The program's pages, read on first use.
    static const PageLibrary& program();

    // The pages of one trick of a window; null when the window has no file for it.
    const TrickPages* find(const QString& window, int trick) const;
    // The tricks of a window in ascending number.
    std::vector<const TrickPages*> tricks(const QString& window) const;
    QStringList windows() const;

    // Files that could not be read or parsed, with their messages; such a file gives no
    // pages, so its trick shows nothing rather than half a page.
    const QStringList& errors() const { return errors_; }

private:
    QHash<QString, std::map<int, TrickPages>> windows_;
    QStringList errors_;
};

} // namespace app::pages
