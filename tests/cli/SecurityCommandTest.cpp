/*
 * Runs the security command against a home that holds a user launch agent whose program path does
 * not exist, and checks that the agent is reported and then silenced. runSecurity prefixes the
 * word security and hands the exit code back through a pointer. findingsAbout keeps the JSON lines
 * whose affectedPath equals a given file.
 */
#include "CliProcess.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using tovlin::test::TempTree;

namespace {

QList<QJsonObject> runSecurity(const QString& home, const QStringList& arguments, int* exitCode)
{
    const tovlin::test::CliRun run = tovlin::test::runCli(home, QStringList{"security"} + arguments);
    *exitCode = run.exitCode;
    return run.jsonLines();
}

QList<QJsonObject> findingsAbout(const QList<QJsonObject>& objects, const QString& path)
{
    QList<QJsonObject> found;
    for (const QJsonObject& o : objects) {
        if (o.value("affectedPath").toString() == path)
            found << o;
    }
    return found;
}

}  // namespace

TEST(SecurityCommand, ReportsAFindingAndForgetsItOnceIgnored)
{
    TempTree home;
    const QString agent = home.writeFile(
        "Library/LaunchAgents/com.example.agent.plist",
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                   "<key>Label</key><string>com.example.agent</string><key>ProgramArguments</key>"
                   "<array><string>/nonexistent/tovlin-test/bin</string></array></dict></plist>"));
    int exitCode = -1;
    const QList<QJsonObject> first = runSecurity(home.root(), {"--json"}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    const QList<QJsonObject> about = findingsAbout(first, agent);
    ASSERT_EQ(about.size(), 1);
    EXPECT_EQ(about[0].value("severity").toString(), "critical");
    EXPECT_EQ(about[0].value("detail").toString(),
              "LaunchAgent 'com.example.agent' references a missing binary at /nonexistent/tovlin-test/bin.");
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.last().contains("findings"));

    // The finding's signature string is passed to --ignore. The next run no longer lists the
    // agent, so the ignore persists between runs.
    runSecurity(home.root(), {"--ignore", about[0].value("signature").toString()}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(findingsAbout(runSecurity(home.root(), {"--json"}, &exitCode), agent).isEmpty());
}

TEST(SecurityCommand, UsageErrorsExitWithTwo)
{
    TempTree home;
    int exitCode = -1;
    runSecurity(home.root(), {"--bogus"}, &exitCode);
    EXPECT_EQ(exitCode, 2);
    // --ignore without its value is a usage error, like an unknown option.
    runSecurity(home.root(), {"--ignore"}, &exitCode);
    EXPECT_EQ(exitCode, 2);
}
