#include "app/pages/pagelibrary.h"
#include "app/pages/pageparser.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app::pages {

namespace {

QString fileNameOf(int trick)
{
    return QStringLiteral("tour%1.txt").arg(trick, 3, 10, QLatin1Char('0'));
}

} // namespace

PageLibrary::PageLibrary(const QString& root)
    : root_(root), windowNames_(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
{
}

PageLibrary::Window* PageLibrary::window(const QString& name) const
{
    if (const auto known = windows_.find(name); known != windows_.end())
        return &known->second;
    if (!windowNames_.contains(name))
        return nullptr;
    return &windows_[name];
}

QString PageLibrary::pathOf(const QString& windowName, const QString& fileName) const
{
    return QDir(root_).filePath(windowName + QLatin1Char('/') + fileName);
}

PageLibrary::File& PageLibrary::parse(const QString& windowName, Window& window, const QString& fileName) const
{
    File& parsed = window.files[fileName];
    const QString path = pathOf(windowName, fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        parsed.errors << path + QStringLiteral(": cannot be read");
    } else {
        ParseOutcome outcome = parsePages(QString::fromUtf8(file.readAll()), path);
        parsed.errors = std::move(outcome.errors);
        if (outcome.pages) {
            parsed.trick = outcome.pages->trick;
            parsed.pages = std::move(outcome.pages);
        }
    }
    warn(parsed.errors);
    return parsed;
}

void PageLibrary::readWhole(const QString& windowName, Window& window) const
{
    const QStringList fileNames =
        QDir(pathOf(windowName, QString())).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& fileName : fileNames)
        if (!window.files.count(fileName))
            parse(windowName, window, fileName);
    // The files named after their trick first: one of them may have been handed out by
    // find() already, and a trick it holds is never another file's.
    for (const bool named : {true, false}) {
        for (const QString& fileName : fileNames) {
            File& file = window.files.at(fileName);
            if (!file.pages || (fileName == fileNameOf(file.trick)) != named)
                continue;
            if (window.tricks.count(file.trick)) {
                const QString duplicate = pathOf(windowName, fileName)
                    + QStringLiteral(": trick %1 already has a page file").arg(file.trick);
                file.errors << duplicate;
                warn({duplicate});
            } else {
                window.tricks.emplace(file.trick, std::move(*file.pages));
            }
            file.pages.reset();
        }
    }
    window.whole = true;
}

void PageLibrary::warn(const QStringList& errors) const
{
    if (warns_)
        for (const QString& error : errors)
            qWarning() << "page file:" << error;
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
    Window* folder = trick > 0 ? window(windowName) : nullptr;
    if (!folder)
        return nullptr;
    if (const auto t = folder->tricks.find(trick); t != folder->tricks.end())
        return &t->second;
    if (folder->whole)
        return nullptr;
    const QString own = fileNameOf(trick);
    if (!folder->files.count(own) && QFileInfo(pathOf(windowName, own)).isFile()) {
        File& file = parse(windowName, *folder, own);
        if (file.pages && file.trick == trick) {
            const auto taken = folder->tricks.emplace(trick, std::move(*file.pages)).first;
            file.pages.reset();
            return &taken->second;
        }
    }
    readWhole(windowName, *folder);
    const auto t = folder->tricks.find(trick);
    return t == folder->tricks.end() ? nullptr : &t->second;
}

std::vector<const TrickPages*> PageLibrary::tricks(const QString& windowName) const
{
    std::vector<const TrickPages*> list;
    if (Window* folder = window(windowName)) {
        if (!folder->whole)
            readWhole(windowName, *folder);
        for (const auto& [number, trick] : folder->tricks)
            list.push_back(&trick);
    }
    return list;
}

QStringList PageLibrary::windows() const
{
    return windowNames_;
}

const QStringList& PageLibrary::errors() const
{
    errors_.clear();
    for (const QString& name : windowNames_) {
        Window& folder = *window(name);
        if (!folder.whole)
            readWhole(name, folder);
        for (const auto& [fileName, file] : folder.files)
            errors_ << file.errors;
    }
    return errors_;
}

} // namespace app::pages
