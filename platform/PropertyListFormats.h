#pragma once

// The two encodings behind PropertyList.h, each read in one pass that applies the limits
// as it builds the tree. Internal to the platform library.

#include "PropertyList.h"

#include <QDateTime>

#include <cmath>
#include <optional>

namespace tovlin::plist::detail {

QVariant parseBinary(const QByteArray& data, const Limits& limits);
QVariant parseXml(const QByteArray& data, const Limits& limits);
QByteArray writeBinary(const QVariant& value);
QByteArray writeXml(const QVariant& value);

// The first bytes of the binary encoding; anything else is read as XML.
inline constexpr char binaryMagic[] = "bplist00";

[[noreturn]] inline void failFormat()
{
    throw PropertyListError(QStringLiteral("The data isn’t in the correct format."));
}

// Strings are NUL-free in both encodings' readers: other programs cut a string at its
// first NUL, so a string holding one would read differently there.
[[noreturn]] inline void failNul()
{
    throw PropertyListError(QStringLiteral("The property list holds a string with a NUL character."));
}

[[noreturn]] inline void failType(const QVariant& value)
{
    throw PropertyListError(QStringLiteral("A value of type %1 cannot be stored in a property list.")
                                .arg(QString::fromLatin1(value.typeName())));
}

// Dates are stored as seconds since 2001-01-01 UTC.
inline constexpr qint64 referenceDateMSecs = 978307200LL * 1000;

inline double secondsSinceReferenceDate(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch() - referenceDateMSecs) / 1000.0;
}

// To the millisecond; nothing outside years 1 to 9999, which no date text can name.
inline std::optional<QDateTime> dateFromReferenceSeconds(double seconds)
{
    constexpr double earliest = -63113904000.0 - 366 * 86400.0;  // year 1
    constexpr double latest = 252423993600.0;                     // year 10000
    if (!std::isfinite(seconds) || seconds < earliest || seconds >= latest)
        return std::nullopt;
    const QDateTime date =
        QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0) + referenceDateMSecs, Qt::UTC);
    if (date.date().year() < 1 || date.date().year() > 9999)
        return std::nullopt;
    return date;
}

}  // namespace tovlin::plist::detail
