#pragma once
// The program speaks French whatever the machine's language: its dates and month names
// follow this locale, never the system's.
#include <QDate>
#include <QLocale>
#include <QString>

namespace platform {

QLocale programLocale();
// "17/12/2026": the short date of the program's language.
QString shortDate(const QDate& date);

} // namespace platform
