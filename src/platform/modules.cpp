#include "platform/modules.h"
#include "platform/services.h"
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
    const QString folder = services().moduleFolder;
    if (folder.isEmpty())
        return *slot;
    slot->library.setFileName(QDir(folder).filePath(name));
    slot->loaded = slot->library.load();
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
