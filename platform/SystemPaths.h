#pragma once

#include <QString>
#include <QStringList>

namespace tovlin {

// The fixed system locations and tools the program reads or runs, in one table.
// Production uses production(); tests build their own table that points into a
// temporary folder. Nothing here is ever taken from the environment.
struct SystemPaths {
    // The root of the file system: the place rule (PlaceRule.h) judges the system folders
    // (usr, etc, var, …) and the users' homes (home/<name>) below it. Tests point it at a
    // temporary folder holding such folders.
    QString fileSystemRoot = QStringLiteral("/");
    // Where the Docker command-line tool is looked for, in order.
    QStringList dockerCandidates;
    // Folders searched for installed applications, in order: the system-wide one, then
    // the one in the user's home.
    QStringList applicationFolders;
    // The system-wide Library folder. Items below it belong to root and are removed
    // through the privileged helper.
    QString systemLibrary;
    // The desktop's system-wide autostart entries and the systemd unit folders an
    // administrator fills: user units started at every login, and system services.
    QString xdgAutostartFolder;
    QString systemdUserUnitFolder;
    QString systemdSystemUnitFolder;
    // Where a command given by name alone (an autostart entry's "Exec=nm-applet") is
    // looked for, in order.
    QStringList programSearchFolders;

    // Kernel interfaces the system monitor samples.
    QString procStat;         // per-core tick counters
    QString procMeminfo;      // memory counters (kB)
    QString drmClassDir;      // card<N>/device/gpu_busy_percent
    QString blockDeviceDir;   // zram<N>/mm_stat (compressed swap held in memory)

    // The hosts file the security scan reads (its launch-item folders are LaunchAgents and
    // LaunchDaemons inside systemLibrary; its application folders are applicationFolders).
    QString hostsFile;
    // The configuration-profile lister and the DNS-configuration printer. This platform has
    // neither, so the project ships replacements (tools/) installed in
    // <program folder>/../libexec/tovlin/, which production() finds from the running
    // program's own location.
    QString profilesTool;
    QString scutilTool;

    static SystemPaths production();
    // <folder of the running program>/../libexec/tovlin, where the replacement tools live.
    static QString bundledToolsFolder();
};

}  // namespace tovlin
