/*
 * Tests the helper registration logic: turning failure messages into translated keys, deriving the
 * service status from where unit files exist and what systemctl answers, running the installer
 * through pkexec, and finding production paths from the program's folder. Each test builds a
 * HelperInstallation inside a TempTree. Its systemctl, pkexec and launchctl entries point at small
 * shell scripts that append their arguments to a log file beside themselves, so a test can check
 * both the results and which tools ran with which arguments. Files are written between calls to
 * show how the answers follow the disk.
 */
#include "HelperRegistration.h"
#include "TempTree.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// Translation ids passed to helperErrorKey; expectations use qtTrId of the same ids, so they hold
// whatever translation is loaded.
const char* kNotFound = "modulescan.error.helper.notFound";
const char* kNotAllowed = "modulescan.error.helper.notAllowed";

// Writes an executable shell script under the tree, prefixing the "#!/bin/sh" line, and returns
// its full path.
QString script(const TempTree& tree, const QString& name, const QByteArray& body)
{
    const QString path = tree.writeFile(name, QByteArray("#!/bin/sh\n") + body);
    // The scripts are run as programs, so the owner's execute bit is required.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that was never written reads as empty, so a tool that never ran compares equal to an
    // empty log.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A registration set-up in a temporary folder with stand-ins for the system tools; each
// records that it ran.
HelperInstallation installation(const TempTree& tree, const QByteArray& enabledState, int pkexecStatus)
{
    HelperInstallation paths;
    paths.bundledFolder = tree.makeDir(QStringLiteral("app/helper"));
    paths.unitFolder = tree.makeDir(QStringLiteral("etc/systemd/system"));
    // "$0.log" is the script's own path plus ".log", which is where the tests look. The echoed
    // enabledState is the whole answer the status code gets from systemctl.
    paths.systemctl = script(tree, QStringLiteral("systemctl"), "echo \"$@\" >> \"$0.log\"\necho " + enabledState + "\n");
    // The exit status is chosen per test so registration failures can be produced on demand.
    paths.pkexec = script(tree, QStringLiteral("pkexec"),
                          "echo \"$@\" >> \"$0.log\"\nexit " + QByteArray::number(pkexecStatus) + "\n");
    paths.launchctl = script(tree, QStringLiteral("launchctl"), "echo \"$@\" >> \"$0.log\"\nexit 0\n");
    return paths;
}

}  // namespace

// Whole-code matching: "code=12" and "code=21" do not count as code=1 or code=2, but "code=12 then
// code=1." matches code=1 later in the text. The not-found checks run before the not-allowed ones,
// so "code=2 and notFound" gives notFound. Matching is case-sensitive, and an unmatched message is
// returned unchanged.
TEST(HelperRegistration, ErrorKeyMatchesWholeCodesInOrder)
{
    const QString notFound = qtTrId(kNotFound);
    const QString notAllowed = qtTrId(kNotAllowed);
    const std::vector<std::pair<const char*, QString>> cases = {
        {"Registration failed code=1", notFound},
        {"Registration failed (domain=SMAppServiceErrorDomain code=1)", notFound},
        {"Registration failed code=2", notAllowed},
        {"code=1 but notAllowed", notFound},            // the not-found tests come first
        {"code=2 and notFound", notFound},
        {"Operation notAllowed", notAllowed},
        {"Registration failed code=12", QStringLiteral("Registration failed code=12")},
        {"Registration failed code=21", QStringLiteral("Registration failed code=21")},
        {"code=12 then code=1.", notFound},
        {"Something else went wrong", QStringLiteral("Something else went wrong")},
        {"NOTFOUND code=3", QStringLiteral("NOTFOUND code=3")},  // case-sensitive
    };
    // Streaming the message into the expectation names the failing input in the test output.
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(helperErrorKey(QString::fromUtf8(message), kNotFound, kNotAllowed), expected) << message;
}

TEST(HelperRegistration, StatusFollowsTheInstalledUnits)
{
    TempTree tree;
    const HelperInstallation paths = installation(tree, "disabled", 0);
    const QString unit = QStringLiteral("com.tovlinsoft.tovlin.helper.socket");
    // One service object is queried repeatedly, so status is read again from disk on each call
    // rather than fixed at construction.
    HelperDaemonService service(paths);
    EXPECT_EQ(service.status(), HelperServiceStatus::NotFound);

    tree.writeFile(QStringLiteral("app/helper/") + unit, QByteArray("[Socket]\n"));
    EXPECT_EQ(service.status(), HelperServiceStatus::NotRegistered);
    // Not registered: whether it is installed is launchctl's answer.
    EXPECT_TRUE(helperInstalled(paths));
    // The launchctl log exists only if helperInstalled actually ran the script.
    EXPECT_TRUE(QFile::exists(paths.launchctl + QStringLiteral(".log")));
    EXPECT_EQ(readFile(paths.launchctl + QStringLiteral(".log")).trimmed(), QByteArray("print system/com.tovlinsoft.tovlin.helper"));

    // Installed but not enabled: awaiting approval, installed without asking launchctl.
    QFile::remove(paths.launchctl + QStringLiteral(".log"));
    tree.writeFile(QStringLiteral("etc/systemd/system/") + unit, QByteArray("[Socket]\n"));
    EXPECT_EQ(service.status(), HelperServiceStatus::RequiresApproval);
    EXPECT_TRUE(helperInstalled(paths));
    // With the unit in the unit folder, helperInstalled answers without running launchctl, so no
    // new log appears after the removal above.
    EXPECT_FALSE(QFile::exists(paths.launchctl + QStringLiteral(".log")));

    // Rewrites the scripts in the same tree. The unit written above stays, and only systemctl's
    // answer changes to "enabled".
    const HelperInstallation enabled = installation(tree, "enabled", 0);
    EXPECT_EQ(HelperDaemonService(enabled).status(), HelperServiceStatus::Enabled);

    // launchctl that cannot be started: not loaded.
    EXPECT_FALSE(isHelperLoaded(tree.path(QStringLiteral("missing-launchctl"))));
    // Exit status 113 is what the launchctl tool gives for an unknown label, and here it counts as
    // not loaded.
    EXPECT_FALSE(isHelperLoaded(script(tree, QStringLiteral("failing"), "exit 113\n")));
}

TEST(HelperRegistration, RegisteringRunsTheInstallerWithRootRights)
{
    struct Case {
        const char* name;
        bool shipped;
        int pkexecStatus;
        // Expected codes: 1 when nothing is shipped, 2 when pkexec exits 126 or 127, and 3 for any
        // other nonzero pkexec status.
        int expectedCode;  // 0: success
    };
    const std::vector<Case> cases = {
        {"installed", true, 0, 0},
        {"not shipped with the application", false, 0, 1},
        {"user dismissed the request", true, 126, 2},
        {"authorization failed", true, 127, 2},
        {"installer failed", true, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        const HelperInstallation paths = installation(tree, "enabled", c.pkexecStatus);
        if (c.shipped) {
            tree.writeFile(QStringLiteral("app/helper/com.tovlinsoft.tovlin.helper.socket"), QByteArray("[Socket]\n"));
            script(tree, QStringLiteral("app/helper/tovlin-helper-install"), "exit 0\n");
        }
        // Stays 0 when registerHelper returns without throwing.
        int code = 0;
        QString text;
        try {
            registerHelper(paths);
        } catch (const RegistrationError& e) {
            code = e.code();
            // Rebuilds the message in the same "… code=N" shape that the first test maps, so the
            // last checks below run the real error through helperErrorKey.
            text = e.localizedDescription() + QStringLiteral(" code=") + QString::number(e.code());
            EXPECT_EQ(e.domain(), QStringLiteral("SMAppServiceErrorDomain"));
        }
        EXPECT_EQ(code, c.expectedCode);
        if (c.shipped) {
            // pkexec's arguments are the bundled installer, "install", then the bundled folder.
            // This is checked only for shipped cases.
            EXPECT_EQ(readFile(paths.pkexec + QStringLiteral(".log")).trimmed(),
                      (paths.bundledFolder + QStringLiteral("/tovlin-helper-install install ") + paths.bundledFolder).toUtf8());
        }
        // The screens' mapping turns the codes into the two explanations.
        if (code == 1) {
            EXPECT_EQ(helperErrorKey(text, kNotFound, kNotAllowed), qtTrId(kNotFound));
        } else if (code == 2) {
            EXPECT_EQ(helperErrorKey(text, kNotFound, kNotAllowed), qtTrId(kNotAllowed));
        }
    }
}

// The package's units live in the system's unit folder from the start; registering
// enables the socket through the installed installer.
TEST(HelperRegistration, InstalledPackageIsRegisteredOnceItsSocketIsEnabled)
{
    // With installedPackage set, the bundled folder is not consulted for units. Status stays
    // NotFound until the socket unit is in the system unit folder, and after that it follows
    // systemctl's answer. "enabled" gives Enabled, "disabled" or an empty answer gives
    // NotRegistered, and either masked answer gives RequiresApproval. helperInstalled is false
    // only for the NotRegistered cases.
    const QString unit = QStringLiteral("com.tovlinsoft.tovlin.helper.socket");
    struct Case {
        const char* isEnabled;
        HelperServiceStatus status;
        bool installed;
    };
    const std::vector<Case> cases = {
        {"enabled", HelperServiceStatus::Enabled, true},
        {"disabled", HelperServiceStatus::NotRegistered, false},
        {"masked", HelperServiceStatus::RequiresApproval, true},
        {"masked-runtime", HelperServiceStatus::RequiresApproval, true},
        {"", HelperServiceStatus::NotRegistered, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isEnabled);
        TempTree tree;
        HelperInstallation paths = installation(tree, c.isEnabled, 0);
        paths.installedPackage = true;
        EXPECT_EQ(HelperDaemonService(paths).status(), HelperServiceStatus::NotFound);
        tree.writeFile(QStringLiteral("etc/systemd/system/") + unit, QByteArray("[Socket]\n"));
        EXPECT_EQ(HelperDaemonService(paths).status(), c.status);
        // launchctl (which answers 0 here) is not asked: the units are always loaded.
        EXPECT_EQ(helperInstalled(paths), c.installed);
    }

    TempTree tree;
    HelperInstallation paths = installation(tree, "disabled", 0);
    paths.installedPackage = true;
    script(tree, QStringLiteral("app/helper/tovlin-helper-install"), "exit 0\n");
    // The installer script is present, but without the unit in the unit folder registration
    // throws.
    EXPECT_THROW(registerHelper(paths), RegistrationError);  // the package's units are missing
    tree.writeFile(QStringLiteral("etc/systemd/system/") + unit, QByteArray("[Socket]\n"));
    registerHelper(paths);
    // Once the unit exists, the installer runs through pkexec with the same arguments as in the
    // bundled layout.
    EXPECT_EQ(readFile(paths.pkexec + QStringLiteral(".log")).trimmed(),
              (paths.bundledFolder + QStringLiteral("/tovlin-helper-install install ") + paths.bundledFolder).toUtf8());
}

// production looks for the installer in libexec/tovlin beside the bin folder. For a bin of
// <tmp>/usr/bin, no installer there gives installedPackage false and the real /etc/systemd/system
// unit folder. Once <tmp>/usr/libexec/tovlin/tovlin-helper-install exists, installedPackage is
// true, and both bundledFolder and launchctl point into that folder.
TEST(HelperRegistration, ProductionLayoutFollowsTheProgramsLocation)
{
    TempTree tree;
    // An installation: <prefix>/bin beside <prefix>/libexec/tovlin with the installer.
    const QString bin = tree.makeDir(QStringLiteral("usr/bin"));
    const HelperInstallation build = HelperInstallation::production(bin);
    EXPECT_FALSE(build.installedPackage);
    EXPECT_EQ(build.unitFolder, QStringLiteral("/etc/systemd/system"));

    script(tree, QStringLiteral("usr/libexec/tovlin/tovlin-helper-install"), "exit 0\n");
    const HelperInstallation installed = HelperInstallation::production(bin);
    EXPECT_TRUE(installed.installedPackage);
    EXPECT_EQ(installed.bundledFolder, tree.path(QStringLiteral("usr/libexec/tovlin")));
    EXPECT_EQ(installed.launchctl, tree.path(QStringLiteral("usr/libexec/tovlin/launchctl")));
}
