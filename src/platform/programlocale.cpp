#include "platform/programlocale.h"

namespace platform {

QLocale programLocale()
{
    return QLocale(QLocale::French, QLocale::France);
}

QString shortDate(const QDate& date)
{
    return programLocale().toString(date, QLocale::ShortFormat);
}

} // namespace platform
