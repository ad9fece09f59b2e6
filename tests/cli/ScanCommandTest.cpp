#include "CliProcess.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QFile>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using tovlin::test::TempTree;

namespace {

struct CliRun {
    int exitCode = -1;
    QList<QByteArray> lines;
    QByteArray error;
};

CliRun runCli(const QString& home, const QStringList& arguments)
{
    const tovlin::test::CliOutput output = tovlin::test::runWithHome(TOVLIN_CLI_PATH, home, arguments, 60000);
    CliRun run;
    run.exitCode = output.exitCode;
    run.lines = output.standardOutput.split('\n');
    run.lines.removeAll(QByteArray());
    // Docker's items depend on the machine (a real Docker may be installed); leave them out.
    run.lines.removeIf([](const QByteArray& line) { return line.contains("docker://"); });
    run.error = output.standardError;
    return run;
}

}  // namespace

TEST(ScanCommand, JsonLinesPerItemThenASummary)
{
    TempTree home;
    home.writeFile(".npm/_cacache/a", 300);
    home.writeFile("Library/Caches/pip-tools/b", 5000);
    const CliRun run = runCli(home.root(), {"scan", "devCache", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    ASSERT_EQ(run.lines.size(), 3);
    const QJsonObject first = QJsonDocument::fromJson(run.lines[0]).object();
    EXPECT_EQ(first.value("module").toString(), "devCache");
    EXPECT_EQ(first.value("name").toString(), "npm cache");
    EXPECT_EQ(first.value("path").toString(), home.path(".npm/_cacache"));
    EXPECT_EQ(first.value("size").toInteger(), 300);
    EXPECT_FALSE(first.value("id").toString().isEmpty());
    const QJsonObject summary = QJsonDocument::fromJson(run.lines[2]).object();
    EXPECT_GE(summary.value("items").toInteger(), 2);
    EXPECT_TRUE(summary.value("error").isNull());
}

TEST(ScanCommand, HumanOutputEndsWithATotal)
{
    TempTree home;
    home.writeFile(".npm/_cacache/a", 1500);
    const CliRun run = runCli(home.root(), {"scan", "devCache"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 2);
    EXPECT_TRUE(run.lines[0].contains("npm cache"));
    EXPECT_TRUE(run.lines.last().startsWith("Total: "));
}

TEST(ScanCommand, UsageErrorsExitWithTwo)
{
    TempTree home;
    for (const QStringList& arguments : {QStringList{"scan", "Junk"}, QStringList{"scan"}, QStringList{"frobnicate"},
                                         QStringList{"scan", "appUninstaller"}}) {
        const CliRun run = runCli(home.root(), arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.error.isEmpty());
    }
    EXPECT_TRUE(runCli(home.root(), {"scan", "Junk"}).error.contains("devCache"));
}

TEST(ModulesCommand, ListsTheTenModules)
{
    TempTree home;
    const CliRun run = runCli(home.root(), {"modules", "--json"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 10);
    const QJsonObject uninstaller = QJsonDocument::fromJson(run.lines[2]).object();
    EXPECT_EQ(uninstaller.value("id").toString(), "appUninstaller");
    EXPECT_EQ(uninstaller.value("permissions").toArray().size(), 2);
}

TEST(ScanCommand, ANameThatIsNotUtf8IsShownEscapedAndCanBeCleaned)
{
    TempTree home;
    home.makeDir("Library/Caches");
    const QByteArray folder = QFile::encodeName(home.path("Library/Caches")) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const int fd = ::open((folder + "/data").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "12345", 5), 5);
    ::close(fd);

    const CliRun scan = runCli(home.root(), {"scan", "junk", "--json"});
    ASSERT_EQ(scan.exitCode, 0) << scan.error.toStdString();
    ASSERT_EQ(scan.lines.size(), 2);
    QJsonParseError parseError;
    const QJsonObject item = QJsonDocument::fromJson(scan.lines[0], &parseError).object();
    EXPECT_EQ(parseError.error, QJsonParseError::NoError);
    EXPECT_EQ(item.value("path").toString(), home.path("Library/Caches") + "/caf\\xe9");
    EXPECT_EQ(item.value("size").toInteger(), 5);

    const CliRun clean = runCli(home.root(), {"clean", "junk", "--yes", "--json"});
    EXPECT_EQ(clean.exitCode, 0) << clean.error.toStdString();
    EXPECT_NE(::access(folder.constData(), F_OK), 0);
}

// Every command pays for each library the program loads before it starts: the network
// library (and the Kerberos and proxy libraries it brings) has no business there, since
// the helper is reached through a local socket of our own.
TEST(ScanCommand, TheProgramLoadsNoNetworkLibrary)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_TRACE_LOADED_OBJECTS", "1");  // the dynamic loader lists what it loads, and stops
    process.setProcessEnvironment(environment);
    process.start(TOVLIN_CLI_PATH, QStringList());
    ASSERT_TRUE(process.waitForFinished(30000));
    const QByteArray loaded = process.readAllStandardOutput();
    ASSERT_TRUE(loaded.contains("libQt6Core")) << loaded.constData();
    EXPECT_FALSE(loaded.contains("libQt6Network")) << loaded.constData();
    EXPECT_FALSE(loaded.contains("libgssapi")) << loaded.constData();
}
