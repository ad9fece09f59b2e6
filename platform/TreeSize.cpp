#include "TreeSize.h"

#include <QFile>

#include <linux/openat2.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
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

// Opens a folder given relative to the root's descriptor without following any link on
// the way: with openat2 where the kernel has it, else with openat (only the last
// component is then protected, which is enough for a measure).
int openBeneath(int rootFd, const std::string& relative)
{
    static std::atomic<bool> haveOpenat2{true};
    if (haveOpenat2.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd = syscall(SYS_openat2, rootFd, relative.c_str(), &how, sizeof how);
        if (fd >= 0 || errno != ENOSYS)
            return static_cast<int>(fd);
        haveOpenat2.store(false, std::memory_order_relaxed);
    }
    return openat(rootFd, relative.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

class ParallelSizeWalk {
public:
    ParallelSizeWalk(int rootFd, std::stop_token stop) : m_rootFd(rootFd), m_stop(std::move(stop)) {}

    qint64 run()
    {
        std::vector<std::string> found;
        m_total += sumDirectory(".", found);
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
        std::vector<std::string> found;
        qint64 local = 0;
        for (;;) {
            std::string dir;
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

    // Sums the regular files directly in dir and collects its visible subfolders.
    qint64 sumDirectory(const std::string& dir, std::vector<std::string>& subfolders)
    {
        const int fd = openBeneath(m_rootFd, dir);
        if (fd < 0)
            return 0;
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
                    std::string sub;
                    sub.reserve(dir.size() + 1 + std::strlen(d->d_name));
                    if (dir != ".") {
                        sub = dir;
                        sub += '/';
                    }
                    sub += d->d_name;
                    subfolders.push_back(std::move(sub));
                }
            }
        }
        ::close(fd);
        return sum;
    }

    const int m_rootFd;
    const std::stop_token m_stop;
    std::atomic<qint64> m_total{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::string> m_queue;
    int m_active = 0;
};

}  // namespace

qint64 sumVisibleRegularFileSizes(const QString& root, std::stop_token stop)
{
    const int rootFd = open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (rootFd < 0)
        return 0;
    const qint64 total = ParallelSizeWalk(rootFd, stop).run();
    ::close(rootFd);
    return total;
}

}  // namespace tovlin
