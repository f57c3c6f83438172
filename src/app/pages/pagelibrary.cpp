#include "app/pages/pagelibrary.h"
#include "app/pages/pageparser.h"
#include <QDebug>
#include <QDir>
#include <QFile>

namespace app::pages {

PageLibrary::PageLibrary(const QString& root)
{
    const QDir rootDir(root);
    for (const QString& window : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir dir(rootDir.filePath(window));
        auto& tricks = windows_[window];
        for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            const QString path = dir.filePath(name);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                errors_ << path + QStringLiteral(": cannot be read");
                continue;
            }
            ParseOutcome outcome = parsePages(QString::fromUtf8(file.readAll()), path);
            errors_ << outcome.errors;
            if (!outcome.pages)
                continue;
            const int trick = outcome.pages->trick;
            if (tricks.count(trick)) {
                errors_ << path + QStringLiteral(": trick %1 already has a page file").arg(trick);
                continue;
            }
            tricks.emplace(trick, std::move(*outcome.pages));
        }
    }
}

const PageLibrary& PageLibrary::program()
{
    static const PageLibrary library = [] {
        PageLibrary loaded(QStringLiteral(":/pages"));
        for (const QString& error : loaded.errors())
            qWarning() << "page file:" << error;
        return loaded;
    }();
    return library;
}

const TrickPages* PageLibrary::find(const QString& window, int trick) const
{
    const auto w = windows_.constFind(window);
    if (w == windows_.constEnd())
        return nullptr;
    const auto t = w->find(trick);
    return t == w->end() ? nullptr : &t->second;
}

std::vector<const TrickPages*> PageLibrary::tricks(const QString& window) const
{
    std::vector<const TrickPages*> list;
    const auto w = windows_.constFind(window);
    if (w != windows_.constEnd())
        for (const auto& [number, pages] : *w)
            list.push_back(&pages);
    return list;
}

QStringList PageLibrary::windows() const
{
    QStringList list = windows_.keys();
    list.sort();
    return list;
}

} // namespace app::pages
