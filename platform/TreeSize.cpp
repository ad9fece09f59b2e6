#include "TreeSize.h"

#include "PathBytes.h"
#include "SafeFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace tovlin {

namespace {

struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

// Relative paths longer than this are not built: the folder reached becomes the base of
// its subfolders instead, so that a deep tree never meets the limit of a path's length.
constexpr std::size_t maxRelativePath = 2048;

// The walk starts on two threads, which keep two cores busy when the tree is in the page
// cache. When reading a folder puts its thread to sleep (the metadata is on the disk),
// another thread joins, up to this many, so that many reads are in flight at once.
constexpr int baseThreads = 2;
constexpr int maxThreads = 16;
// One folder in this many is watched for sleeps; the watch costs two system calls.
constexpr unsigned sampleEvery = 8;

long voluntarySwitches()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// A folder still to be read: a path beneath a held base folder.
struct PendingFolder {
    std::shared_ptr<const UniqueFd> base;
    std::string relative;
};

class ParallelSizeWalk {
public:
    ParallelSizeWalk(UniqueFd rootFd, bool countHidden, std::stop_token stop)
        : m_root(std::make_shared<const UniqueFd>(std::move(rootFd))), m_countHidden(countHidden),
          m_stop(std::move(stop))
    {
    }

    qint64 run()
    {
        std::vector<PendingFolder> found;
        m_total += sumDirectory({m_root, "."}, found);
        {
            std::lock_guard lock(m_mutex);
            for (auto& dir : found)
                m_queue.push_back(std::move(dir));
        }
        if (m_queue.empty())
            return m_total;
        // Worth more threads only when there is more than a folder or two to read.
        if (m_queue.size() >= 2) {
            std::lock_guard lock(m_mutex);
            for (int i = 1; i < baseThreads; ++i)
                addThread();
        }
        work();
        // Others may still be finishing a folder after a stop; none may start from now on.
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
            threads.swap(m_threads);
        }
        for (std::thread& thread : threads)
            thread.join();
        return m_total.load();
    }

private:
    // With m_mutex held.
    void addThread()
    {
        if (m_closed)
            return;
        try {
            m_threads.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // No thread to be had: the walk goes on with those it has.
        }
    }

    void work()
    {
        std::vector<PendingFolder> found;
        qint64 local = 0;
        unsigned read = 0;
        for (;;) {
            PendingFolder dir;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_queue.empty() || m_active == 0 || m_stop.stop_requested(); });
                if (m_stop.stop_requested() || m_queue.empty())
                    break;
                dir = std::move(m_queue.back());
                m_queue.pop_back();
                ++m_active;
            }
            found.clear();
            const bool sampled = ++read % sampleEvery == 0;
            const long switchesBefore = sampled ? voluntarySwitches() : 0;
            local += sumDirectory(dir, found);
            // A voluntary switch while reading means the thread slept on the disk.
            const bool waited = sampled && voluntarySwitches() != switchesBefore;
            {
                std::lock_guard lock(m_mutex);
                for (auto& sub : found)
                    m_queue.push_back(std::move(sub));
                --m_active;
                if (waited && int(m_threads.size()) + 1 < maxThreads && m_queue.size() > m_threads.size())
                    addThread();
            }
            m_wake.notify_all();
        }
        m_total += local;
        m_wake.notify_all();
    }

    // Sums the regular files directly in dir and collects its visible subfolders. A mount
    // point inside the tree is not entered.
    qint64 sumDirectory(const PendingFolder& dir, std::vector<PendingFolder>& subfolders)
    {
        UniqueFd opened = openBeneath(dir.base->get(), QByteArray::fromStdString(dir.relative), O_RDONLY | O_DIRECTORY);
        if (!opened)
            return 0;
        const int fd = opened.get();
        // Subfolders of a folder deep enough are reached from it, not from the base.
        std::shared_ptr<const UniqueFd> base = dir.base;
        std::string prefix = dir.relative == "." ? std::string() : dir.relative + '/';
        std::shared_ptr<const UniqueFd> ownBase;
        qint64 sum = 0;
        alignas(LinuxDirent64) char buffer[32768];
        for (;;) {
            if (m_stop.stop_requested())
                break;
            const long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (long offset = 0; offset < n;) {
                const auto* d = reinterpret_cast<const LinuxDirent64*>(buffer + offset);
                offset += d->d_reclen;
                if (d->d_name[0] == '.' && (!m_countHidden || isDotOrDotDot(d->d_name)))
                    continue;  // "." and "..", and hidden entries unless they count
                unsigned char type = d->d_type;
                struct stat st {};
                if (type == DT_REG || type == DT_UNKNOWN) {
                    if (fstatat(fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                        continue;
                    if (S_ISREG(st.st_mode)) {
                        sum += st.st_size;
                        continue;
                    }
                    type = S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
                }
                if (type == DT_DIR) {
                    if (!ownBase && prefix.size() > maxRelativePath) {
                        ownBase = std::make_shared<const UniqueFd>(std::move(opened));
                        base = ownBase;
                        prefix.clear();
                    }
                    subfolders.push_back({base, prefix + d->d_name});
                }
            }
        }
        return sum;
    }

    const std::shared_ptr<const UniqueFd> m_root;
    const bool m_countHidden;
    const std::stop_token m_stop;
    std::atomic<qint64> m_total{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<PendingFolder> m_queue;
    std::vector<std::thread> m_threads;  // besides the calling thread
    bool m_closed = false;               // run() is joining: no thread may be added
    int m_active = 0;
};

}  // namespace

qint64 sumVisibleRegularFileSizes(const QString& root, std::stop_token stop)
{
    UniqueFd rootFd(::open(encodePath(root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!rootFd)
        return 0;
    return ParallelSizeWalk(std::move(rootFd), false, stop).run();
}

qint64 sumRegularFileSizesBelow(int dirFd, std::stop_token stop)
{
    // The walk only opens folders beneath its root, never reads the root descriptor
    // itself, so a duplicate of the caller's shares nothing that matters with it.
    UniqueFd rootFd(::fcntl(dirFd, F_DUPFD_CLOEXEC, 0));
    if (!rootFd)
        return 0;
    return ParallelSizeWalk(std::move(rootFd), true, stop).run();
}

}  // namespace tovlin
