#include "TreeSize.h"

#include "ParallelWalk.h"
#include "SafeFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace tovlin {

namespace {

// Adds up the regular files of every folder the walk reads.
class SizeSum final : public FolderSink {
public:
    void folderRead(const FolderListing& listing) override
    {
        qint64 sum = 0;
        for (const FolderListing::Entry& entry : listing.entries) {
            if (!entry.isFolder())
                sum += entry.size;
        }
        m_total.fetch_add(sum, std::memory_order_relaxed);
    }
    qint64 total() const { return m_total.load(std::memory_order_relaxed); }

private:
    std::atomic<qint64> m_total{0};
};

qint64 sumBelow(UniqueFd top, const ParallelWalkOptions& options, std::stop_token stop)
{
    SizeSum sum;
    walkInParallel(std::move(top), options, sum, std::move(stop));
    return sum.total();
}

}  // namespace

qint64 sumVisibleRegularFileSizes(const QString& root, std::stop_token stop)
{
    UniqueFd rootFd = openFolderNoFollow(root);
    if (!rootFd)
        return 0;
    return sumBelow(std::move(rootFd), {.includeHidden = false}, std::move(stop));
}

qint64 sumRegularFileSizesBelow(int dirFd, std::stop_token stop)
{
    // The walk only opens folders beneath its root, never reads the root descriptor
    // itself, so a duplicate of the caller's shares nothing that matters with it.
    UniqueFd rootFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0));
    if (!rootFd)
        return 0;
    return sumBelow(std::move(rootFd), {}, std::move(stop));
}

}  // namespace tovlin
