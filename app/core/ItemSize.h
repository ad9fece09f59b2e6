#pragma once

#include <QString>
#include <QUrl>

#include <stop_token>

namespace tovlin {

// Bytes held by the regular files below path: hidden files and everything inside
// hidden folders are left out, package contents are counted, the item itself never is
// (a single file measures 0), symbolic links count nothing and are not followed.
// Failures count as nothing. A requested stop returns the sum reached so far.
qint64 itemSize(const QString& path, std::stop_token stop = {});
qint64 itemSize(const QUrl& url, std::stop_token stop = {});

}  // namespace tovlin
