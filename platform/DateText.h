#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace tovlin {

// A moment as the user's locale writes it with its short date style and short time
// style, in local time ("12/5/24 10:12 AM" in US English). The empty text for none.
QString shortDateTimeText(const std::optional<QDateTime>& moment);

// How long ago (or ahead) moment is from now, in locale's words, as a day name where the
// language has one and otherwise a count with the unit spelled out: "now",
// "5 minutes ago", "3 hours ago", "yesterday", "3 days ago", "last week", "2 months ago";
// "vor 3 Tagen" in German, "3日前" in Japanese. Below a day the largest whole unit of the
// elapsed time is named; from a day on, calendar days in local time are counted, so a
// moment late yesterday evening is "yesterday" whatever the hour now. The empty text
// for an invalid moment.
QString relativeDateText(const QDateTime& moment, const QDateTime& now, const QLocale& locale = QLocale());

}  // namespace tovlin
