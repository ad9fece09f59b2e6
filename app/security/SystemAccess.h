#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stop_token>

namespace tovlin::security {

// How the security scan looks at the system: paths resolved, folders listed, file names
// taken apart, command-line tools run.

// The path with every symbolic link resolved; nullopt when it does not resolve (missing,
// a loop, too long).
std::optional<QString> resolvedPath(const QString& path);

// True when entry, resolved, is folder (resolved) itself or lies inside it. Both must
// resolve. Keeps a symbolic link from leading a walk out of the folder being examined.
bool isContainedEntry(const QString& folder, const QString& entry);

// Names of the direct entries of dir (hidden ones included), in listing order; empty when
// it cannot be listed.
struct Listing {
    bool ok = false;
    QStringList paths;
};
Listing listFolder(const QString& dir);

// The extension of a file name: the text after its last "." when that dot is not the
// first character ("a.plist" → "plist", ".plist" → "").
QString pathExtension(const QString& name);
// The file name without its extension ("com.x.y.plist" → "com.x.y").
QString deletingPathExtension(const QString& name);

struct ToolOutput {
    QByteArray standardOutput;
    bool complete = false;  // false when the output passed the limit and the child was stopped
};

// Runs executable with arguments, standard error discarded, draining standard output as it
// comes. Stops the child (and returns nullopt) when stop is requested; nullopt when it
// cannot be started. Output beyond maxBytes stops the child and is reported incomplete.
std::optional<ToolOutput> runTool(const QString& executable, const QStringList& arguments, qint64 maxBytes,
                                  const std::stop_token& stop);

}  // namespace tovlin::security
