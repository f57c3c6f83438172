#include "app/pages/pagelibrary.h"
#include "app/pages/pageparser.h"
#include <QDebug>
#include <QDir>
#include <QFile>

namespace app::pages {

PageLibrary::PageLibrary(const QString& root)
    : root_(root), windowNames_(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
{
}

const PageLibrary::Tricks* PageLibrary::window(const QString& name) const
{
    if (const auto read = windows_.find(name); read != windows_.end())
        return &read->second;
    if (!windowNames_.contains(name))
        return nullptr;
    const qsizetype errorsBefore = errors_.size();
    const QDir dir(QDir(root_).filePath(name));
    Tricks& tricks = windows_[name];
    for (const QString& fileName : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(fileName);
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
    if (warns_)
        for (qsizetype i = errorsBefore; i < errors_.size(); ++i)
            qWarning() << "page file:" << errors_.at(i);
    return &tricks;
}

const PageLibrary& PageLibrary::program()
{
    static const PageLibrary library = [] {
        PageLibrary loaded(QStringLiteral(":/pages"));
        loaded.warns_ = true;
        return loaded;
    }();
    return library;
}

const TrickPages* PageLibrary::find(const QString& windowName, int trick) const
{
    const Tricks* tricks = window(windowName);
    if (!tricks)
        return nullptr;
    const auto t = tricks->find(trick);
    return t == tricks->end() ? nullptr : &t->second;
}

std::vector<const TrickPages*> PageLibrary::tricks(const QString& windowName) const
{
    std::vector<const TrickPages*> list;
    if (const Tricks* tricks = window(windowName))
        for (const auto& [number, pages] : *tricks)
            list.push_back(&pages);
    return list;
}

QStringList PageLibrary::windows() const
{
    return windowNames_;
}

const QStringList& PageLibrary::errors() const
{
    for (const QString& name : windowNames_)
        window(name);
    return errors_;
}

} // namespace app::pages
