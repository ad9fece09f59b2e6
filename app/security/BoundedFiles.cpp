/*
 * Low-level file helpers for the security checks. They read a regular file under a byte cap,
 * resolve paths with realpath to test containment, list a folder, split name extensions and run a
 * tool under an output cap. The readers and runTool report failure as nullopt rather than by
 * throwing.
 */
#include "BoundedFiles.h"

#include "FileSystem.h"
#include "ProcessRunner.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tovlin::security {

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes)
{
    const QByteArray native = QFile::encodeName(path);
    // An empty name, or one with an embedded NUL, cannot reach open() intact, so it is refused.
    if (native.isEmpty() || native.contains('\0'))
        return std::nullopt;
    // O_NONBLOCK keeps the open from waiting for a FIFO writer; the fstat below then refuses
    // anything that is not a regular file, or whose stated size is already over maxBytes.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray data;
    data.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        // The file may grow while it is read; the limit holds for what is read, not st_size.
        if (data.size() + n > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
        data.append(buffer, n);
    }
    ::close(fd);
    return data;
}

std::optional<QString> resolvedPath(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || native.contains('\0'))
        return std::nullopt;
    char* resolved = ::realpath(native.constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    QString result = QFile::decodeName(resolved);
    std::free(resolved);
    return result;
}

bool isContainedEntry(const QString& folder, const QString& entry)
{
    const auto root = resolvedPath(folder);
    const auto target = resolvedPath(entry);
    if (!root || !target)
        return false;
    // The folder itself counts as contained.
    if (*target == *root)
        return true;
    // The trailing slash stops a sibling such as /a/bc from passing as inside /a/b; a root of /
    // already ends with one.
    const QString prefix = root->endsWith(QLatin1Char('/')) ? *root : *root + QLatin1Char('/');
    return target->startsWith(prefix);
}

Listing listFolder(const QString& dir)
{
    Listing listing;
    // Hidden entries are included; a listing error leaves ok false and paths empty.
    const ListResult result = listDirectory(dir, ListOptions{.skipHidden = false, .withAttributes = false});
    if (result.error)
        return listing;
    listing.ok = true;
    listing.paths.reserve(qsizetype(result.entries.size()));
    for (const FileEntry& entry : result.entries)
        listing.paths << entry.path;
    return listing;
}

QString pathExtension(const QString& name)
{
    // With dot <= 0, a name without a dot, or with only a leading one such as .profile, has no
    // extension. archive.tar.gz gives gz.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {};
    return name.mid(dot + 1);
}

QString deletingPathExtension(const QString& name)
{
    // Same rule as pathExtension: .profile stays whole, and archive.tar.gz becomes archive.tar.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name;
    return name.left(dot);
}

std::optional<ToolOutput> runTool(const QString& executable, const QStringList& arguments, qint64 maxBytes,
                                  const std::stop_token& stop)
{
    auto output = runProcess(executable, arguments, {.stop = stop, .maxOutputBytes = maxBytes});
    // A run that could not start or was cancelled gives nullopt. Any other ending returns the
    // captured output together with whether it was complete.
    if (!output || output->end == ProcessOutput::End::cancelled)
        return std::nullopt;
    return ToolOutput{std::move(output->standardOutput), output->complete()};
}

}  // namespace tovlin::security
