/*
 * Builds the production table of system locations: fixed absolute folders, files and kernel
 * interfaces, plus two kinds of entries worked out at call time. Those are the applications folder
 * in the user's home, and the replacement tools found relative to the running program's own
 * executable.
 */
#include "SystemPaths.h"

#include "FileSystem.h"
#include "PosixPath.h"

#include <QDir>
#include <QFileInfo>

namespace tovlin {

SystemPaths SystemPaths::production()
{
    SystemPaths paths;
    // Tried in this order, so the first entry that exists wins.
    paths.dockerCandidates = {
        QStringLiteral("/usr/local/bin/docker"),
        QStringLiteral("/opt/homebrew/bin/docker"),
        QStringLiteral("/usr/bin/docker"),
    };
    // The home entry comes from homeDirectory() when production() runs, so it follows whatever
    // home the program sees then.
    paths.applicationFolders = {
        QStringLiteral("/Applications"),
        joinPath(homeDirectory(), QStringLiteral("Applications")),
    };
    paths.systemLibrary = QStringLiteral("/Library");
    paths.xdgAutostartFolder = QStringLiteral("/etc/xdg/autostart");
    paths.systemdUserUnitFolder = QStringLiteral("/etc/systemd/user");
    paths.systemdSystemUnitFolder = QStringLiteral("/etc/systemd/system");
    paths.programSearchFolders = {
        QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/sbin"),
        QStringLiteral("/usr/bin"),        QStringLiteral("/sbin"),          QStringLiteral("/bin"),
        QStringLiteral("/usr/games"),      QStringLiteral("/usr/local/games"), QStringLiteral("/snap/bin"),
    };
    paths.procStat = QStringLiteral("/proc/stat");
    paths.procMeminfo = QStringLiteral("/proc/meminfo");
    paths.drmClassDir = QStringLiteral("/sys/class/drm");
    paths.blockDeviceDir = QStringLiteral("/sys/block");
    paths.hostsFile = QStringLiteral("/etc/hosts");
    // Worked out once and shared, so both tools always come from the same folder.
    const QString tools = bundledToolsFolder();
    paths.profilesTool = tools + QStringLiteral("/profiles");
    paths.scutilTool = tools + QStringLiteral("/scutil");
    return paths;
}

QString SystemPaths::bundledToolsFolder()
{
    // The running program's own folder, read from the kernel rather than from argv[0] or
    // the environment; it works before (or without) a QCoreApplication.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // When the executable's path cannot be resolved, the folder is empty and the tools path is
    // built from the root instead of failing.
    const QString folder = program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
    return QDir::cleanPath(folder + QStringLiteral("/../libexec/tovlin"));
}

}  // namespace tovlin
