#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tovlin {

// A moment as the user's locale writes it with its short date style and short time
// style, in local time ("12/5/24 10:12 AM" in US English). The empty text for none.
QString shortDateTimeText(const std::optional<QDateTime>& moment);

}  // namespace tovlin
