/*
 * Fills the production table of system locations. All entries are fixed absolute paths except the
 * per-user application folder, which is built from the home directory.
 */
#include "SystemPaths.h"

#include "FileSystem.h"
#include "PosixPath.h"

namespace tovlin {

SystemPaths SystemPaths::production()
{
    SystemPaths paths;
    paths.dockerCandidates = {
        QStringLiteral("/usr/local/bin/docker"),
        QStringLiteral("/opt/homebrew/bin/docker"),
        QStringLiteral("/usr/bin/docker"),
    };
    // The system-wide folder is listed before the one in the user's home.
    paths.applicationFolders = {
        QStringLiteral("/Applications"),
        joinPath(homeDirectory(), QStringLiteral("Applications")),
    };
    paths.systemLibrary = QStringLiteral("/Library");
    paths.procStat = QStringLiteral("/proc/stat");
    paths.procMeminfo = QStringLiteral("/proc/meminfo");
    paths.drmClassDir = QStringLiteral("/sys/class/drm");
    paths.blockDeviceDir = QStringLiteral("/sys/block");
    return paths;
}

}  // namespace tovlin
