#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tovlin {

// SHA-256 of a file's whole content as 64 lower-case hexadecimal digits; nullopt when
// the file cannot be opened or read, or is not a regular file. Reads in 1 MiB chunks.
std::optional<QString> contentHash(const QString& path);
std::optional<QString> contentHash(const QUrl& url);

}  // namespace tovlin
