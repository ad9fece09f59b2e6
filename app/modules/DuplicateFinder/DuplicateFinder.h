#pragma once

#include "CleanupModule.h"
#include "DuplicateSearch.h"

#include <QStringList>

#include <functional>
#include <stop_token>

namespace tovlin {

// The duplicates module: large files whose content is byte-for-byte identical in the
// user's document and media folders. The first copy found (following the order of the
// search folders, then the walk) stays; every further copy is offered.
class DuplicateFinder final : public CleanupModule {
public:
    static constexpr qint64 defaultMinimumFileSize = 1048576;

    DuplicateFinder(QStringList searchPaths, qint64 minimumFileSize = defaultMinimumFileSize);

    ModuleID id() const override { return ModuleID::duplicates; }
    ItemStream<CleanupItem> scan() override;

    const QStringList& searchPaths() const { return m_searchPaths; }
    qint64 minimumFileSize() const { return m_minimumFileSize; }

    // The scan on the calling thread: items come only once every folder has been seen,
    // since a set is complete only then. Throws CancellationError at a check after stop.
    static void findDuplicates(const QStringList& searchPaths, qint64 minimumFileSize,
                               const std::function<void(CleanupItem)>& yield, std::stop_token stop = {});

private:
    QStringList m_searchPaths;
    qint64 m_minimumFileSize;
};

}  // namespace tovlin
