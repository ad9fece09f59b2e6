/*
 * Turns a signed byte count into short display text. Counts under a thousand are spelled out in
 * bytes. Larger ones are divided by 1000 or 1024 until the rounded figure stays under a thousand,
 * then shown with the locale's digits and a localized unit name.
 */
#include "ByteCountFormatter.h"

#include "LocalizedText.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>
#include <cstdlib>

namespace tovlin {

QString formatByteCount(qint64 bytes, ByteCountStyle style)
{
    if (bytes == 0)
        return localizedText("common.bytes.zero", "Zero KB");
    // The sign is set apart and only the magnitude is formatted, so -2048 reads as a minus before
    // the same text as 2048.
    const QString sign = bytes < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::abs(static_cast<double>(bytes));
    if (magnitude < 1000)
        return sign + (magnitude == 1 ? localizedText("common.bytes.one", "1 byte")
                                      : localizedText("common.bytes.count", "%1 bytes").arg(qint64(magnitude)));

    const double base = style == ByteCountStyle::File ? 1000.0 : 1024.0;
    // Unit names are the interface language's own (French writes "Ko", "Mo", "Go").
    struct Unit {
        const char* key;
        const char* english;
    };
    static constexpr std::array<Unit, 6> units = {{{"common.bytes.unit.KB", "KB"}, {"common.bytes.unit.MB", "MB"},
                                                   {"common.bytes.unit.GB", "GB"}, {"common.bytes.unit.TB", "TB"},
                                                   {"common.bytes.unit.PB", "PB"}, {"common.bytes.unit.EB", "EB"}}};
    // Decimal places per unit, in the order of units: KB whole, MB one, GB and above two.
    static constexpr std::array<int, 6> decimals = {0, 1, 2, 2, 2, 2};
    double value = magnitude / base;
    std::size_t unit = 0;
    while (unit + 1 < units.size()) {
        // The value is rounded to the current unit's decimals before the test. So 999,999 bytes
        // (999.999 KB, which rounds to 1000) moves on to MB and reads "1 MB", not "1000 KB". EB is
        // the last unit and is never passed.
        const double rounded = std::round(value * std::pow(10, decimals[unit])) / std::pow(10, decimals[unit]);
        if (rounded < 1000)
            break;
        value /= base;
        ++unit;
    }
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString number = locale.toString(value, 'f', decimals[unit]);
    // "1.0 MB" reads as "1 MB": trailing zeros after the separator are dropped.
    if (decimals[unit] > 0) {
        const QChar point = locale.decimalPoint().at(0);
        // Chopping stops at the decimal point, so "10.0" becomes "10" while the zeros of the whole
        // part stay.
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(1);
    }
    return sign + number + QLatin1Char(' ') + localizedText(units[unit].key, units[unit].english);
}

}  // namespace tovlin
