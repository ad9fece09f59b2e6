/*
 * Runs the real command-line program's stats command end to end. The figures are the host's own,
 * so the JSON frames it prints are checked against ranges any machine should meet, not against
 * fixed values. expectSoundFrame is shared by the single-shot test and the watch test. The last
 * test checks that unknown arguments give exit code 2 and no output.
 */
#include "CliProcess.h"
#include "TempTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <signal.h>

// tovlin-cli stats reads the machine's own kernel figures (read-only); its home, and so
// the disk it measures, is a temporary folder.

namespace {

using tovlin::test::CliRun;
using tovlin::test::TempTree;

// Checks ranges rather than values. Every core load and the average lie in [0, 1], and the GPU
// figure is null or a fraction. Used memory is at most total, pressure is one of three names, and
// disk used plus free equals total. The defaults of -1 and 2 make a missing or non-numeric load
// fail the range checks.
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
    // The long timeout leaves time for the gap between the two CPU readings that one frame needs.
    const CliRun run = tovlin::test::runCli({"stats", "--json"}, {.home = home.root(), .layout = {}, .timeoutMs = 20000});
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    ASSERT_EQ(run.lines().size(), 1);
    expectSoundFrame(run.lines().front());
}

TEST(StatsCommand, WatchPrintsFramesUntilInterrupted)
{
    TempTree home;
    QProcess process;
    tovlin::test::startCli(process, home.root(), {"stats", "--watch", "--json"}, /*layout=*/{});
    QList<QByteArray> lines;
    // Keeps reading until at least two whole lines have arrived or 20 s pass with no data.
    while (lines.size() < 2 && process.waitForReadyRead(20000)) {
        while (process.canReadLine())
            lines << process.readLine().trimmed();
    }
    ASSERT_GE(lines.size(), 2);
    for (const QByteArray& line : lines)
        expectSoundFrame(line);
    ::kill(pid_t(process.processId()), SIGINT);
    // 130 is 128 plus SIGINT's number, 2, the usual status for a program ended by Ctrl-C.
    EXPECT_EQ(tovlin::test::finishProgram(process, 10000).exitCode, 130);
}

TEST(StatsCommand, UnknownArgumentsAreRefused)
{
    TempTree home;
    for (const QStringList& arguments : {QStringList{"stats", "--bogus"}, QStringList{"stats", "now"}}) {
        const CliRun run = tovlin::test::runCli(home.root(), arguments, /*layout=*/{});
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        // The refusal comes before any frame is written.
        EXPECT_TRUE(run.output.isEmpty());
    }
}

}  // namespace
