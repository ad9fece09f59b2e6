/*
 * Wraps the system calls the security scan relies on: resolving symbolic links with realpath,
 * checking that an entry stays inside a folder, listing a folder, splitting file extensions and
 * running a tool with bounded output. isContainedEntry compares two paths only after both have
 * gone through resolvedPath.
 */
#include "SystemAccess.h"

#include "FileSystem.h"
#include "ProcessRunner.h"

#include <QFile>

#include <cstdlib>

namespace tovlin::security {

std::optional<QString> resolvedPath(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // An empty name, or one with an embedded NUL that would cut the C string short, gives nullopt
    // before realpath is called.
    if (native.isEmpty() || native.contains('\0'))
        return std::nullopt;
    // With a null buffer realpath allocates the result with malloc, so it is released with free
    // once decoded.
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
    if (*target == *root)
        return true;
    // The trailing slash keeps a sibling with a shared prefix out: for root "/a/b", "/a/bc/x" does
    // not start with "/a/b/".
    const QString prefix = root->endsWith(QLatin1Char('/')) ? *root : *root + QLatin1Char('/');
    return target->startsWith(prefix);
}

Listing listFolder(const QString& dir)
{
    Listing listing;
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
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "dot <= 0" covers both no dot (-1) and a leading dot, as in ".plist".
    if (dot <= 0)
        return {};
    return name.mid(dot + 1);
}

QString deletingPathExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name;
    return name.left(dot);
}

std::optional<ToolOutput> runTool(const QString& executable, const QStringList& arguments, qint64 maxBytes,
                                  const std::stop_token& stop)
{
    auto output = runProcess(executable, arguments, {.stop = stop, .maxOutputBytes = maxBytes});
    if (!output || output->end == ProcessOutput::End::cancelled)
        return std::nullopt;
    return ToolOutput{std::move(output->standardOutput), output->complete()};
}

}  // namespace tovlin::security
