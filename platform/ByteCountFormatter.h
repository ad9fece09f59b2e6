#pragma once

#include <QString>

namespace tovlin {

enum class ByteCountStyle {
    File,    // decimal multiples: 1 KB = 1,000 bytes
    Memory,  // binary multiples: 1 KB = 1,024 bytes
};

// The one way byte counts are shown: "Zero KB", "1 byte", "532 bytes", "12 KB",
// "1.5 MB", "2.34 GB" (adaptive: no decimals for KB, one for MB, two above).
QString formatByteCount(qint64 bytes, ByteCountStyle style = ByteCountStyle::File);

}  // namespace tovlin
