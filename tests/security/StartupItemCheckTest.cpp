/*
 * Tests the startup-entry parsers and the startup-item checks on a desktop layout. DesktopHome
 * adds autostart, systemd and program search folders to SecurityHome, writes desktop entries and
 * enabled units, and runs a full scan over places built by linuxPlaces. The parser test pins down
 * how Exec and ExecStart are read. The scan test places entries in user and system folders,
 * collects every finding, and checks titles, categories, affected paths and remediation fields.
 */
#include "SecurityFixtures.h"
#include "StartupEntries.h"
#include "StreamCollector.h"

#include <gtest/gtest.h>

#include <map>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// A desktop home: the user's config folder in home/.config, the system's folders in sys/.
struct DesktopHome : SecurityHome {
    SystemPaths desktopPaths() const
    {
        SystemPaths p = paths();
        p.xdgAutostartFolder = sysPath(QStringLiteral("etc/xdg/autostart"));
        p.systemdUserUnitFolder = sysPath(QStringLiteral("etc/systemd/user"));
        p.systemdSystemUnitFolder = sysPath(QStringLiteral("etc/systemd/system"));
        // Bare command names such as nm-applet are looked up only in this folder.
        p.programSearchFolders = {sysPath(QStringLiteral("usr/bin"))};
        return p;
    }
    std::vector<ThreatFinding> scan() const
    {
        MalwareScanner scanner(SecurityEnvironment::forHome(linuxPlaces(home(), {}, desktopPaths()), desktopPaths(),
                                                            validator));
        auto collected = collect(scanner.scan());
        EXPECT_TRUE(collected.end.finished());
        // Marks the test failed, without stopping it, when the scan ends in anything but finished.
        return std::move(collected.items);
    }
    void entry(const QString& path, const QByteArray& body) const
    {
        tree.writeFile(path, "[Desktop Entry]\nType=Application\n" + body);
    }
    void unit(const QString& folder, const QString& name, const QByteArray& body) const
    {
        // A unit only counts once a link to it exists in default.target.wants, which is how unit()
        // enables it.
        const QString file = tree.writeFile(folder + QLatin1Char('/') + name, "[Unit]\nDescription=x\n[Service]\n" + body);
        tree.symlink(file, folder + QStringLiteral("/default.target.wants/") + name);
    }
};

}  // namespace

TEST(StartupEntries, CommandsAreReadAsTheDesktopAndSystemdReadThem)
{
    using security::parseDesktopEntry;
    using security::parseSystemdService;
    // The quoted path keeps its space and loses its quotes; the arguments and the %U field code
    // are not part of the program.
    EXPECT_EQ(parseDesktopEntry("[Desktop Entry]\nExec=\"/opt/My App/run\" --tray %U\n").program, "/opt/My App/run");
    // Exec is taken from the Desktop Entry group only, even when an action group comes first.
    EXPECT_EQ(parseDesktopEntry("[Desktop Action new]\nExec=/bin/other\n[Desktop Entry]\nExec=nm-applet\n").program,
              "nm-applet");
    EXPECT_FALSE(parseDesktopEntry("[Desktop Entry]\nExec=x\nHidden=true\n").starts);
    EXPECT_FALSE(parseDesktopEntry("[Desktop Entry]\nExec=x\nX-GNOME-Autostart-enabled=false\n").starts);
    EXPECT_TRUE(parseDesktopEntry("[Desktop Entry]\nExec=x\nHidden=false\n").starts);
    // TryExec is kept apart from Exec.
    EXPECT_EQ(parseDesktopEntry("[Desktop Entry]\nTryExec=/usr/bin/t\nExec=t\n").tryProgram, "/usr/bin/t");
    EXPECT_FALSE(parseDesktopEntry("[Desktop Entry]\nName=No command\n").program);

    // The -, @ and !! prefixes are stripped. With @ the following word is argv0 and not the
    // program, and of two ExecStart lines the first one is used.
    EXPECT_EQ(parseSystemdService("[Service]\nExecStart=-/usr/bin/a --b\n").program, "/usr/bin/a");
    EXPECT_EQ(parseSystemdService("[Service]\nExecStart=@/usr/bin/a argv0\n").program, "/usr/bin/a");
    EXPECT_EQ(parseSystemdService("[Service]\nExecStart=!!/usr/bin/a\nExecStart=/usr/bin/second\n").program,
              "/usr/bin/a");
    // ExecStart outside the Service section gives no program.
    EXPECT_FALSE(parseSystemdService("[Unit]\nExecStart=/usr/bin/a\n").program);
}

TEST(StartupItems, AreCheckedWithTheLaunchItemRules)
{
    DesktopHome home;
    const QString hidden = home.writeScript(QStringLiteral("home/.cache/.x/runner"), "#!/bin/sh\n");
    const QString usual = home.writeScript(QStringLiteral("sys/usr/bin/nm-applet"), "#!/bin/sh\n");
    // Only the runner under the hidden cache folder is listed as unsigned; nm-applet gets the
    // table's default of 0.
    home.validator->statuses.insert(hidden, codesignstatus::unsignedCode);

    // The user's autostart entries.
    home.entry("home/.config/autostart/runner.desktop", "Exec=" + hidden.toUtf8() + " --quiet\n");
    home.entry("home/.config/autostart/gone.desktop", "Exec=/nonexistent/gone-tool\n");
    home.entry("home/.config/autostart/applet.desktop", "Exec=nm-applet\n");  // found by name, fine
    // A bare name not found in the search folders is reported as not found.
    home.entry("home/.config/autostart/ghost.desktop", "Exec=ghost-tool --x\n");
    // Flagged by its file name, even though its command is fine.
    home.entry("home/.config/autostart/genieo-sync.desktop", "Exec=nm-applet\n");
    // A hidden entry gives no finding even though its program is missing.
    home.entry("home/.config/autostart/off.desktop", "Exec=/nonexistent/off\nHidden=true\n");
    // TryExec names a missing program, so the entry would not run and gives no finding.
    home.entry("home/.config/autostart/maybe.desktop", "TryExec=/nonexistent/maybe\nExec=/nonexistent/maybe\n");
    // Switched off by the user for this account: the system entry is not run.
    home.entry("home/.config/autostart/shared.desktop", "Hidden=true\n");
    // Same file name as the user's hidden entry, so it is skipped; system.desktop beside it is
    // still checked.
    home.entry("sys/etc/xdg/autostart/shared.desktop", "Exec=/nonexistent/shared\n");
    home.entry("sys/etc/xdg/autostart/system.desktop", "Exec=/nonexistent/system-tool\n");
    // systemd: only what a *.wants folder enables starts.
    home.unit(QStringLiteral("home/.config/systemd/user"), QStringLiteral("miner.service"),
              "ExecStart=-" + hidden.toUtf8() + " --pool x\n");
    // No wants link, so this unit is never enabled and its missing program goes unreported.
    home.tree.writeFile(QStringLiteral("home/.config/systemd/user/idle.service"), QByteArray("[Service]\nExecStart=/nonexistent/idle\n"));
    home.unit(QStringLiteral("sys/etc/systemd/system"), QStringLiteral("daemon.service"), "ExecStart=/nonexistent/daemon\n");
    // A system user unit running a program from the search folder produces nothing.
    home.unit(QStringLiteral("sys/etc/systemd/user"), QStringLiteral("agent.service"), "ExecStart=" + usual.toUtf8() + "\n");

    std::map<QString, ThreatFinding> byTitle;
    QStringList titles;
    for (ThreatFinding& finding : home.scan()) {
        titles << finding.title;
        byTitle.emplace(finding.title, std::move(finding));
    }
    // Sorted because the order of findings across folders is not under test.
    titles.sort();
    // The hidden runner is started twice: by the autostart entry and by the enabled unit.
    EXPECT_EQ(titles, QStringList({"Executable not found: daemon", "Executable not found: ghost-tool",
                                   "Executable not found: gone-tool", "Executable not found: system-tool",
                                   "Suspicious agent: genieo-sync", "Unsigned binary in unusual location: runner",
                                   "Unsigned binary in unusual location: runner"}));

    // An entry in the user's own folder can be removed by the app and carries no hint.
    const ThreatFinding& user = byTitle.at("Executable not found: gone-tool");
    EXPECT_EQ(user.category, ThreatCategory::launchAgent);
    EXPECT_TRUE(user.canRemediate);
    EXPECT_FALSE(user.remediationHint);
    EXPECT_EQ(user.affectedPath->toLocalFile(), home.homePath(QStringLiteral(".config/autostart/gone.desktop")));

    const ThreatFinding& system = byTitle.at("Executable not found: system-tool");
    EXPECT_FALSE(system.canRemediate);
    // A system entry instead gets a hint with the exact command that removes it, its path quoted.
    EXPECT_EQ(system.remediationHint,
              QStringLiteral("Delete manually: sudo rm \"") + home.sysPath("etc/xdg/autostart/system.desktop") + "\"");

    const ThreatFinding& daemon = byTitle.at("Executable not found: daemon");
    EXPECT_EQ(daemon.category, ThreatCategory::launchDaemon);
    // A system unit is reported as a launch daemon, at the enabling link rather than at the unit
    // file.
    EXPECT_EQ(daemon.affectedPath->toLocalFile(),
              home.sysPath("etc/systemd/system/default.target.wants/daemon.service"));
}
