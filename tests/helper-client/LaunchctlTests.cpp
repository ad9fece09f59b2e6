/*
 * Runs the built launchctl tool, whose path comes from TOVLIN_LAUNCHCTL, as a child process, and
 * passes it a shell script through --systemctl. The tests check its exit codes, its output and the
 * systemctl commands it issues. The script answers "show" with loaded or not-found, depending on
 * whether its last argument is a whole line of the "loaded" file. It answers "is-active" with
 * active and logs every argument list to systemctl.log.
 */
#include "PropertyList.h"
#include "TempTree.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using tovlin::test::TempTree;

namespace {

struct LaunchctlRun {
    // Stays -1 when the run does not finish in time, a status no test expects.
    int status = -1;
    QString output;
};

LaunchctlRun launchctl(const QString& systemctl, const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TOVLIN_LAUNCHCTL), QStringList{QStringLiteral("--systemctl"), systemctl} + arguments);
    // Waits up to ten seconds and then gives up, returning the default run.
    if (!process.waitForFinished(10000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// systemctl stand-in: units whose name is in the file "loaded" are loaded; every call is logged.
QString fakeSystemctl(const TempTree& tree, const QByteArray& loadedUnits)
{
    // Kept beside the script, which finds it through dirname of its own path.
    tree.writeFile(QStringLiteral("loaded"), loadedUnits);
    // "for u; do :; done" leaves u set to the last argument, which is the unit name being shown.
    const QString path = tree.writeFile(
        QStringLiteral("systemctl"),
        QByteArray("#!/bin/sh\nd=$(dirname \"$0\")\necho \"$@\" >> \"$d/systemctl.log\"\n"
                   "case \"$1\" in\n"
                   "show) for u; do :; done; if grep -qx \"$u\" \"$d/loaded\"; then echo loaded; else echo not-found; fi ;;\n"
                   "is-active) echo active ;;\n"
                   "esac\nexit 0\n"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

}  // namespace

// Printing the helper's label exits 0 with output beginning "<label> = {". Any other label,
// including one made of path segments, exits 113, and a missing label exits 64.
TEST(Launchctl, PrintAnswersForTheHelpersUnits)
{
    TempTree tree;
    const QString systemctl = fakeSystemctl(tree, "com.tovlinsoft.tovlin.helper.socket\ncom.tovlinsoft.tovlin.helper.service\n");
    const LaunchctlRun known = launchctl(systemctl, {QStringLiteral("print"), QStringLiteral("system/com.tovlinsoft.tovlin.helper")});
    EXPECT_EQ(known.status, 0);
    EXPECT_TRUE(known.output.startsWith(QStringLiteral("system/com.tovlinsoft.tovlin.helper = {")));
    EXPECT_EQ(launchctl(systemctl, {QStringLiteral("print"), QStringLiteral("system/com.example.other")}).status, 113);
    EXPECT_EQ(launchctl(systemctl, {QStringLiteral("print"), QStringLiteral("system/../../etc")}).status, 113);
    EXPECT_EQ(launchctl(systemctl, {QStringLiteral("print")}).status, 64);
}

// unload reads the plist's Label and runs "disable --now <label>.service". A label whose service
// is not loaded exits 113, and an unreadable or missing plist exits 1.
TEST(Launchctl, UnloadStopsTheUnitsOfThePlistsLabel)
{
    TempTree tree;
    const QString systemctl = fakeSystemctl(tree, "com.example.agent.service\n");
    const QString plist = tree.writeFile(
        QStringLiteral("com.example.agent.plist"),
        tovlin::plist::toXml(QVariantMap{{QStringLiteral("Label"), QStringLiteral("com.example.agent")}}));
    EXPECT_EQ(launchctl(systemctl, {QStringLiteral("unload"), plist}).status, 0);
    QFile log(tree.path(QStringLiteral("systemctl.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("disable --now com.example.agent.service\n"));

    const QString unknown = tree.writeFile(
        QStringLiteral("other.plist"), tovlin::plist::toXml(QVariantMap{{QStringLiteral("Label"), QStringLiteral("com.example.gone")}}));
    EXPECT_EQ(launchctl(systemctl, {QStringLiteral("unload"), unknown}).status, 113);
    EXPECT_EQ(launchctl(systemctl, {QStringLiteral("unload"), tree.writeFile(QStringLiteral("bad.plist"), QByteArray("junk"))}).status, 1);
    EXPECT_EQ(launchctl(systemctl, {QStringLiteral("unload"), tree.path(QStringLiteral("missing.plist"))}).status, 1);
}
