#include "TempTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <signal.h>

// tovlin-cli stats reads the machine's own kernel figures (read-only); its home, and so
// the disk it measures, is a temporary folder.

namespace {

using tovlin::test::TempTree;

void startCli(QProcess& process, const QString& home, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    process.setProcessEnvironment(environment);
    process.start(TOVLIN_CLI_PATH, arguments);
    ASSERT_TRUE(process.waitForStarted(10000));
}

void expectSoundFrame(const QByteArray& line)
{
    const QJsonObject frame = QJsonDocument::fromJson(line).object();
    const QJsonArray cores = frame.value("cpuCores").toArray();
    ASSERT_FALSE(cores.isEmpty()) << line.toStdString();
    for (const QJsonValue& load : cores) {
        EXPECT_GE(load.toDouble(-1), 0.0);
        EXPECT_LE(load.toDouble(2), 1.0);
    }
    const double average = frame.value("cpuAverage").toDouble(-1);
    EXPECT_GE(average, 0.0);
    EXPECT_LE(average, 1.0);
    const QJsonValue gpu = frame.value("gpuUsage");
    EXPECT_TRUE(gpu.isNull() || (gpu.toDouble() >= 0 && gpu.toDouble() <= 1)) << line.toStdString();

    const QJsonObject memory = frame.value("memory").toObject();
    EXPECT_GT(memory.value("totalBytes").toInteger(), 0);
    EXPECT_LE(memory.value("usedBytes").toInteger(), memory.value("totalBytes").toInteger());
    EXPECT_TRUE(QStringList({"normal", "elevated", "high"}).contains(memory.value("pressure").toString()));

    const QJsonObject disk = frame.value("disk").toObject();
    EXPECT_GT(disk.value("total").toInteger(), 0);
    EXPECT_EQ(disk.value("used").toInteger() + disk.value("free").toInteger(), disk.value("total").toInteger());
}

TEST(StatsCommand, OneFrameOnceTwoCPUReadingsExist)
{
    TempTree home;
    QProcess process;
    startCli(process, home.root(), {"stats", "--json"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    lines.removeAll(QByteArray());
    ASSERT_EQ(lines.size(), 1);
    expectSoundFrame(lines.front());
}

TEST(StatsCommand, WatchPrintsFramesUntilInterrupted)
{
    TempTree home;
    QProcess process;
    startCli(process, home.root(), {"stats", "--watch", "--json"});
    QList<QByteArray> lines;
    while (lines.size() < 2 && process.waitForReadyRead(20000)) {
        while (process.canReadLine())
            lines << process.readLine().trimmed();
    }
    ASSERT_GE(lines.size(), 2);
    for (const QByteArray& line : lines)
        expectSoundFrame(line);
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
}

TEST(StatsCommand, UnknownArgumentsAreRefused)
{
    TempTree home;
    for (const QStringList& arguments : {QStringList{"stats", "--bogus"}, QStringList{"stats", "now"}}) {
        QProcess process;
        startCli(process, home.root(), arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
}

}  // namespace
