#pragma once
// The program's own modules: libraries of Qt parts that only some runs need (sound,
// printing), loaded the first time they are needed so that a start never pays for them.
// A module is looked for in the services' module folder, once; once loaded it stays for
// the run, since what it made may live until the end.
#include <QFunctionPointer>
#include <QString>

namespace platform {

// The entry point of the module named name ("tours-sound"), loaded on the first call;
// nullptr when the module or the entry is missing. Asked once per module and entry.
QFunctionPointer moduleEntry(const QString& name, const char* symbol);

// Whether moduleEntry has loaded the module in this process yet.
bool moduleLoaded(const QString& name);

} // namespace platform
