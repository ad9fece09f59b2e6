#include "BoundedFile.h"

#include "PathBytes.h"
#include "SystemCalls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace tovlin {

namespace {

// A read of a regular file answering EAGAIN again and again is failing, not busy.
constexpr int maxAgainRetries = 64;
// The first buffer for a file that does not say its size.
constexpr qsizetype unknownSizeBuffer = 4096;

RegularFileContent failedRead(RegularFileFailure failure, int posixError = 0)
{
    RegularFileContent content;
    content.failure = failure;
    content.posixError = posixError;
    return content;
}

}  // namespace

OpenedRegularFile openRegularFile(const QByteArray& path, const RegularFileOptions& options)
{
    return openRegularFileAt(AT_FDCWD, path, options);
}

OpenedRegularFile openRegularFileAt(int dirFd, const QByteArray& path, const RegularFileOptions& options)
{
    OpenedRegularFile file;
    auto fail = [&](RegularFileFailure failure, int error) {
        file.fd.reset();
        file.failure = failure;
        file.posixError = error;
        return std::move(file);
    };
    if (path.isEmpty())
        return fail(RegularFileFailure::system, ENOENT);
    if (path.contains('\0'))  // the system would open a shorter path than the one given
        return fail(RegularFileFailure::system, EINVAL);

    // O_NONBLOCK: opening a FIFO waits for a writer, and some devices wait too.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (options.followLinks ? 0 : O_NOFOLLOW);
    for (;;) {
        file.fd.reset(sys::calls().openat(dirFd, path.constData(), flags, 0));
        if (file.fd || errno != EINTR)
            break;
    }
    if (!file.fd)
        return fail(RegularFileFailure::system, errno);
    struct stat st {};
    if (sys::calls().fstat(file.fd.get(), &st) != 0)
        return fail(RegularFileFailure::system, errno);
    if (!S_ISREG(st.st_mode))
        return fail(RegularFileFailure::notRegular, 0);
    // A regular file: its reads may wait for the disk like any other.
    if (::fcntl(file.fd.get(), F_SETFL, 0) != 0)
        return fail(RegularFileFailure::system, errno);
    file.size = qint64(st.st_size);
    return file;
}

OpenedRegularFile openRegularFile(const QString& path, const RegularFileOptions& options)
{
    return openRegularFile(encodePath(path), options);
}

RegularFileContent readRegularFile(const QByteArray& path, qint64 maxBytes, const RegularFileOptions& options)
{
    return readRegularFileAt(AT_FDCWD, path, maxBytes, options);
}

RegularFileContent readRegularFileAt(int dirFd, const QByteArray& path, qint64 maxBytes,
                                     const RegularFileOptions& options)
{
    const OpenedRegularFile file = openRegularFileAt(dirFd, path, options);
    if (!file)
        return failedRead(file.failure, file.posixError);
    const qint64 limit = std::clamp<qint64>(maxBytes, 0, std::numeric_limits<qsizetype>::max() / 2);
    if (file.size > limit)
        return failedRead(RegularFileFailure::tooLarge);

    // One byte more than the file should hold, so that its end is seen without growing the
    // buffer, and a file grown past the limit is caught by the byte beyond it.
    RegularFileContent content;
    QByteArray& bytes = content.bytes;
    bytes.resize(qsizetype(std::min(limit, file.size > 0 ? file.size : unknownSizeBuffer) + 1));
    qsizetype used = 0;
    int again = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > limit)
                return failedRead(RegularFileFailure::tooLarge);
            bytes.resize(qsizetype(std::min<qint64>(qint64(used) * 2, limit + 1)));
        }
        const ssize_t n = sys::calls().read(file.fd.get(), bytes.data() + used, std::size_t(bytes.size() - used));
        if (n < 0) {
            if (errno == EINTR || (errno == EAGAIN && ++again < maxAgainRetries))
                continue;
            return failedRead(RegularFileFailure::system, errno);
        }
        if (n == 0)
            break;
        again = 0;
        used += qsizetype(n);
    }
    bytes.truncate(used);
    return content;
}

RegularFileContent readRegularFile(const QString& path, qint64 maxBytes, const RegularFileOptions& options)
{
    return readRegularFile(encodePath(path), maxBytes, options);
}

}  // namespace tovlin
