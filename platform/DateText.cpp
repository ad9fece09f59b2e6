#include "DateText.h"

#include <QLocale>

namespace tovlin {

QString shortDateTimeText(const std::optional<QDateTime>& moment)
{
    if (!moment || !moment->isValid())
        return {};
    const QDateTime local = moment->toLocalTime();
    const QLocale locale;
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(local.time(), QLocale::ShortFormat);
}

}  // namespace tovlin
