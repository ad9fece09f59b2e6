/*
 * Checks relativeDateText, which describes a moment relative to a given now in a locale's
 * language, and its empty answer for an invalid moment. Every case passes now explicitly, so
 * results never depend on the clock or the time zone's offset.
 */
#include "DateText.h"

#include <gtest/gtest.h>

namespace tovlin {
namespace {

// A local-time QDateTime to the minute, with seconds at zero.
QDateTime local(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

struct RelativeCase {
    const char* name;
    QDateTime moment;
    QDateTime now;
    const char* language;
    const char* expected;
};

TEST(RelativeDateText, NamesDaysAndSpellsOutUnitsInTheLanguage)
{
    // Two fixed reference times on one day, so cases can compare the same moment against noon and
    // against the morning.
    const QDateTime noon = local(2026, 12, 12, 12);
    const QDateTime morning = local(2026, 12, 12, 9);
    // Where units switch: 45 seconds stays in seconds and 5:59 minutes rounds down to 5. 22:00
    // against 9:00 next morning is 11 hours, but 8:00 against 9:00 the next day (25 hours) is
    // "yesterday". 10 days is "last week" and 15 is "2 weeks ago". A moment two days ahead is
    // spoken of as future.
    const RelativeCase cases[] = {
        {"same moment", noon, noon, "en", "now"},
        {"seconds", noon.addSecs(-45), noon, "en", "45 seconds ago"},
        {"minutes", noon.addSecs(-5 * 60 - 59), noon, "en", "5 minutes ago"},
        {"hours", noon.addSecs(-3 * 3600), noon, "en", "3 hours ago"},
        {"late last night is still hours", local(2026, 12, 11, 22), morning, "en", "11 hours ago"},
        {"a day and an hour", local(2026, 12, 11, 8), morning, "en", "yesterday"},
        // 34 hours, but two calendar days back: not "yesterday".
        {"two calendar days", local(2026, 12, 10, 23), morning, "en", "2 days ago"},
        {"three days", noon.addDays(-3), noon, "en", "3 days ago"},
        {"ten days", noon.addDays(-10), noon, "en", "last week"},
        {"fifteen days", noon.addDays(-15), noon, "en", "2 weeks ago"},
        {"one month", local(2026, 11, 12, 12), noon, "en", "last month"},
        {"not quite two months", local(2026, 10, 13, 12), noon, "en", "last month"},
        {"two years", local(2024, 12, 1, 12), noon, "en", "2 years ago"},
        {"clock set back", noon.addDays(2), noon, "en", "in 2 days"},
        {"German days", noon.addDays(-3), noon, "de", "vor 3 Tagen"},
        {"German yesterday", noon.addDays(-1), noon, "de", "gestern"},
        {"Japanese days", noon.addDays(-3), noon, "ja", "3 日前"},
        {"Japanese yesterday", noon.addDays(-1), noon, "ja", "昨日"},
        {"Chinese days", noon.addDays(-3), noon, "zh-Hans", "3天前"},
        {"Korean days", noon.addDays(-3), noon, "ko", "3일 전"},
        {"Spanish days", noon.addDays(-3), noon, "es", "hace 3 días"},
        {"French days", noon.addDays(-3), noon, "fr", "il y a 3 jours"},
    };
    for (const RelativeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The locale comes from a language tag such as "zh-Hans", which carries a script as well
        // as a language.
        EXPECT_EQ(relativeDateText(c.moment, c.now, QLocale(QString::fromLatin1(c.language))).toStdString(),
                  c.expected);
    }
}

// A default QDateTime is invalid, and the answer must then be empty in any locale.
TEST(RelativeDateText, InvalidMomentGivesNoText)
{
    EXPECT_TRUE(relativeDateText(QDateTime(), local(2026, 12, 12, 12), QLocale(QLocale::English)).isEmpty());
}

}  // namespace
}  // namespace tovlin
