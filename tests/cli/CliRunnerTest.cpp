#include "CliProcess.h"
#include "TempTree.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using tovlin::test::CliRun;
using tovlin::test::CliSetup;
using tovlin::test::runProgram;

// The runner every command-line test uses must never turn a hang or a crash into an exit
// status a test could expect.

TEST(CliRunner, AProgramThatOutlivesItsTimeLimitFailsTheTest)
{
    CliRun run;
    EXPECT_NONFATAL_FAILURE(run = runProgram("/bin/sleep", {"30"}, CliSetup{.timeoutMs = 200}),
                            "did not finish within 200 ms");
    EXPECT_EQ(run.exitCode, -1);
}

TEST(CliRunner, AProgramThatCrashesFailsTheTest)
{
    CliRun run;
    EXPECT_NONFATAL_FAILURE(run = runProgram("/bin/sh", {"-c", "kill -SEGV $$"}, CliSetup{}), "crashed");
    EXPECT_EQ(run.exitCode, -1);
}

TEST(CliRunner, GivesTheExitStatusOutputAndInput)
{
    tovlin::test::TempTree home;
    const CliRun run = runProgram("/bin/sh", {"-c", "echo \"$HOME\"; cat; echo oops >&2; exit 3"},
                                  CliSetup{.home = home.root(), .input = "typed\n"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.lines(), (QList<QByteArray>{home.root().toUtf8(), "typed"}));
    EXPECT_EQ(run.error, "oops\n");
}
