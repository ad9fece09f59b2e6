#include "TreeSize.h"

#include "PathBytes.h"
#include "SafeFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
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

// A folder still to be read: a path beneath a held base folder.
struct PendingFolder {
    std::shared_ptr<const UniqueFd> base;
    std::string relative;
};

class ParallelSizeWalk {
public:
    ParallelSizeWalk(UniqueFd rootFd, std::stop_token stop)
        : m_root(std::make_shared<const UniqueFd>(std::move(rootFd))), m_stop(std::move(stop))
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
        // Worth a second thread only when there is more than a folder or two to read.
        std::thread helper;
        if (m_queue.size() >= 2)
            helper = std::thread([this] { work(); });
        work();
        if (helper.joinable())
            helper.join();
        return m_total.load();
    }

private:
    void work()
    {
        std::vector<PendingFolder> found;
        qint64 local = 0;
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
            local += sumDirectory(dir, found);
            {
                std::lock_guard lock(m_mutex);
                for (auto& sub : found)
                    m_queue.push_back(std::move(sub));
                --m_active;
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
                if (d->d_name[0] == '.')
                    continue;  // hidden, and "." and ".."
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
    const std::stop_token m_stop;
    std::atomic<qint64> m_total{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<PendingFolder> m_queue;
    int m_active = 0;
};

}  // namespace

qint64 sumVisibleRegularFileSizes(const QString& root, std::stop_token stop)
{
    UniqueFd rootFd(::open(encodePath(root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!rootFd)
        return 0;
    return ParallelSizeWalk(std::move(rootFd), stop).run();
}

}  // namespace tovlin
