/*
 * Runs /bin/sh scripts as child processes to test two calls: runCLI, which yields standard output
 * as text or nothing, and runProcess, which reports how the child ended through
 * ProcessOutput::End. The tests cover output read while the child runs, failures to start or to
 * decode, cancellation through a std::stop_token with a kill grace period, and time and output
 * limits.
 */
#include "ProcessRunner.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <thread>

using namespace tovlin;
using tovlin::test::TempTree;

TEST(RunCLI, ReturnsStandardOutputAndIgnoresStandardError)
{
    // Exit status 3 still yields text, so a nonzero exit alone does not make runCLI fail, and only
    // the line written to standard output comes back.
    const auto text = runCLI("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"});
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "out\n");
}

TEST(RunCLI, DrainsALargeOutputWhileTheChildRuns)
{
    // 4 MB is far beyond a pipe's buffer: a runner that reads only at exit would hang.
    const auto text = runCLI("/bin/sh", {"-c", "head -c 4000000 /dev/zero | tr '\\0' a; echo"});
    ASSERT_TRUE(text);
    // 4,000,000 bytes of 'a' from tr plus the newline from echo gives 4,000,001.
    EXPECT_EQ(text->size(), 4000001);
}

TEST(RunCLI, GivesNoTextWhenTheChildCannotStartOrPrintsInvalidUtf8)
{
    TempTree tree;
    EXPECT_FALSE(runCLI(tree.path("no-such-tool"), {}));
    const QString notExecutable = tree.writeFile("plain", QByteArray("#!/bin/sh\necho hi\n"));
    EXPECT_FALSE(runCLI(notExecutable, {}));
    // The bytes 0xFF 0xFE are never valid UTF-8, so decoding fails and runCLI gives nothing.
    EXPECT_FALSE(runCLI("/bin/sh", {"-c", "printf '\\377\\376'"}));
}

TEST(RunProcess, CancellationStopsTheChildAndWhatItStarted)
{
    TempTree tree;
    const QString marker = tree.path("grandchild-alive");
    std::stop_source stop;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The stop request arrives about 300 ms in, while the shell is still waiting on its
        // 30-second grandchild.
        stop.request_stop();
    });
    QElapsedTimer clock;
    clock.start();
    // The shell ignores SIGTERM and waits on a grandchild; only the group kill ends both.
    const auto output = runProcess("/bin/sh", {"-c", "trap '' TERM; (sleep 30; touch '" + marker + "') & wait"},
                                   {.stop = stop.get_token(), .killGrace = std::chrono::milliseconds(200)});
    canceller.join();
    ASSERT_TRUE(output);
    EXPECT_EQ(output->end, ProcessOutput::End::cancelled);
    // Finishing within 5 seconds shows the child was stopped after the request and the 200 ms
    // grace, not after its 30-second sleep.
    EXPECT_LT(clock.elapsed(), 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(RunProcess, ATimeLimitAndAnOutputLimitStopTheChild)
{
    const struct {
        const char* script;
        ProcessOptions options;
        ProcessOutput::End end;
    } cases[] = {
        {"sleep 30", {.timeLimit = std::chrono::milliseconds(200)}, ProcessOutput::End::timedOut},
        {"yes", {.maxOutputBytes = 100000}, ProcessOutput::End::outputLimit},
        {"echo done", {.timeLimit = std::chrono::milliseconds(10000)}, ProcessOutput::End::exited},
    };
    // Each case gets its own clock. The third case checks that a limit the script never reaches
    // still ends with End::exited.
    for (const auto& c : cases) {
        QElapsedTimer clock;
        clock.start();
        const auto output = runProcess("/bin/sh", {"-c", c.script}, c.options);
        ASSERT_TRUE(output) << c.script;
        EXPECT_EQ(output->end, c.end) << c.script;
        EXPECT_LT(clock.elapsed(), 10000) << c.script;
    }
    // A time limit that stops the child makes runCLI give no text.
    EXPECT_FALSE(runCLI("/bin/sh", {"-c", "sleep 30"}, {.timeLimit = std::chrono::milliseconds(100)}));
}
