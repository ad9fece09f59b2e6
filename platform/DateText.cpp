#include "DateText.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <memory>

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

namespace {

struct RelativeAmount {
    double offset;  // negative in the past
    URelativeDateTimeUnit unit;
};

// Whole months from the earlier date to the later one, counting a month only once its
// day of the month is reached again.
int wholeMonthsBetween(QDate earlier, QDate later)
{
    int months = (later.year() - earlier.year()) * 12 + (later.month() - earlier.month());
    if (later.day() < earlier.day())
        --months;
    return months;
}

RelativeAmount relativeAmount(const QDateTime& moment, const QDateTime& now)
{
    const qint64 seconds = moment.secsTo(now);  // positive when moment is past
    const double sign = seconds >= 0 ? -1.0 : 1.0;
    const qint64 elapsed = std::llabs(seconds);
    if (elapsed < 60)
        return {sign * double(elapsed), UDAT_REL_UNIT_SECOND};
    if (elapsed < 3600)
        return {sign * double(elapsed / 60), UDAT_REL_UNIT_MINUTE};
    if (elapsed < 86400)
        return {sign * double(elapsed / 3600), UDAT_REL_UNIT_HOUR};

    QDate earlier = moment.toLocalTime().date();
    QDate later = now.toLocalTime().date();
    if (earlier > later)
        std::swap(earlier, later);
    const qint64 days = earlier.daysTo(later);
    const int months = wholeMonthsBetween(earlier, later);
    if (months >= 12)
        return {sign * double(months / 12), UDAT_REL_UNIT_YEAR};
    if (months >= 1)
        return {sign * double(months), UDAT_REL_UNIT_MONTH};
    if (days >= 7)
        return {sign * double(days / 7), UDAT_REL_UNIT_WEEK};
    // A day later by the clock can still be the same calendar day across a
    // daylight-saving change; it is then a day all the same.
    return {sign * double(std::max<qint64>(days, 1)), UDAT_REL_UNIT_DAY};
}

}  // namespace

QString relativeDateText(const QDateTime& moment, const QDateTime& now, const QLocale& locale)
{
    if (!moment.isValid() || !now.isValid())
        return {};
    const RelativeAmount amount = relativeAmount(moment, now);

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    const icu::RelativeDateTimeFormatter formatter(icuLocale, nullptr, UDAT_STYLE_LONG,
                                                   UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    // format() rather than formatNumeric(): it gives the language's name for the day
    // before, the week before and so on where it has one.
    formatter.format(amount.offset, amount.unit, text, status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace tovlin
