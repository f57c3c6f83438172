#include "platform/modules.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <map>
#include <memory>

namespace platform {
namespace {

struct Module {
    QLibrary library;
    std::map<QByteArray, QFunctionPointer> entries;
    bool loaded = false;
};

std::map<QString, std::unique_ptr<Module>>& modules()
{
    static std::map<QString, std::unique_ptr<Module>> all;
    return all;
}

Module& load(const QString& name)
{
    std::unique_ptr<Module>& slot = modules()[name];
    if (slot)
        return *slot;
    slot = std::make_unique<Module>();
    QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef TOURS_MODULE_DIR
    folders << QStringLiteral(TOURS_MODULE_DIR);
#endif
    for (const QString& folder : folders) {
        slot->library.setFileName(QDir(folder).filePath(name));
        if (slot->library.load()) {
            slot->loaded = true;
            break;
        }
    }
    return *slot;
}

} // namespace

QFunctionPointer moduleEntry(const QString& name, const char* symbol)
{
    Module& module = load(name);
    if (!module.loaded)
        return nullptr;
    auto found = module.entries.find(symbol);
    if (found == module.entries.end())
        found = module.entries.emplace(symbol, module.library.resolve(symbol)).first;
    return found->second;
}

bool moduleLoaded(const QString& name)
{
    auto found = modules().find(name);
    return found != modules().end() && found->second->loaded;
}

} // namespace platform
