#include "platform/fontnames.h"
#include <array>
#include <utility>

namespace platform {

QString screenFamily(const QString& name)
{
    static const std::array<std::pair<QLatin1String, QLatin1String>, 4> substitutes{{
        {QLatin1String("Times New Roman"), QLatin1String("Liberation Serif")},
        {QLatin1String("Courier New"), QLatin1String("Liberation Mono")},
        {QLatin1String("MS Sans Serif"), QLatin1String("Liberation Sans")},
        {QLatin1String("Arial"), QLatin1String("Liberation Sans")},
    }};
    for (const auto& [original, liberation] : substitutes)
        if (name.compare(original, Qt::CaseInsensitive) == 0)
            return liberation;
    return name;
}

} // namespace platform
