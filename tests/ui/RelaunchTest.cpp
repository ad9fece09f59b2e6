// The relaunch command: it waits for the old process, then starts the program, whose
// path may hold a single quote.
#include "Relaunch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

TEST(Relaunch, QuotesEachSingleQuoteAsQuoteBackslashQuoteQuote)
{
    const QString command = relaunchCommand("/opt/Tov'lin/bin/Tovlin", 42);
    EXPECT_TRUE(command.endsWith("exec '/opt/Tov'\\''lin/bin/Tovlin'")) << command.toStdString();
    EXPECT_TRUE(command.contains("kill -0 42")) << command.toStdString();
}

TEST(Relaunch, StartsTheProgramAtAPathWithQuotesOnlyAfterTheOldProcessHasExited)
{
    QTemporaryDir tree;
    const QString marker = tree.filePath("started");
    // A program in a folder whose name holds quotes and a space.
    QDir().mkpath(tree.filePath("it's a \"test\""));
    const QString program = tree.filePath("it's a \"test\"/run'me");
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho started > '" + marker.toUtf8() + "'\n");
    file.close();
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess oldInstance;
    oldInstance.start("sleep", {"30"});
    ASSERT_TRUE(oldInstance.waitForStarted());

    QProcess shell;
    shell.start("/bin/sh", {"-c", relaunchCommand(program, oldInstance.processId())});
    ASSERT_TRUE(shell.waitForStarted());
    QTest::qWait(400);
    EXPECT_FALSE(QFile::exists(marker)) << "started while the old process was still running";

    oldInstance.kill();
    oldInstance.waitForFinished();
    ASSERT_TRUE(shell.waitForFinished(10000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(marker));
}

}  // namespace
}  // namespace tovlin::ui
