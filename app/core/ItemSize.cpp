/*
 * Both overloads forward to the visible-regular-file sum; a URL that is not a local file measures
 * 0.
 */
#include "ItemSize.h"

#include "TreeSize.h"

namespace tovlin {

qint64 itemSize(const QString& path, std::stop_token stop)
{
    return sumVisibleRegularFileSizes(path, std::move(stop));
}

qint64 itemSize(const QUrl& url, std::stop_token stop)
{
    return url.isLocalFile() ? itemSize(url.toLocalFile(), std::move(stop)) : 0;
}

}  // namespace tovlin
