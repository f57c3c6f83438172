#pragma once
// The program's texts name the fonts of the platform they were written for.
#include <QString>

namespace platform {

// The family shown for a font name: the Liberation family that shares the metrics of a
// Times New Roman, Courier New, MS Sans Serif or Arial, so that a page or a document keeps
// its layout; any other name as it is.
QString screenFamily(const QString& name);

} // namespace platform
