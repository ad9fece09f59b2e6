#include "ProcessRunner.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tovlin;
using tovlin::test::TempTree;

TEST(RunCLI, ReturnsStandardOutputAndIgnoresStandardError)
{
    const auto text = runCLI("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"});
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "out\n");
}

TEST(RunCLI, DrainsALargeOutputWhileTheChildRuns)
{
    // 4 MB is far beyond a pipe's buffer: a runner that reads only at exit would hang.
    const auto text = runCLI("/bin/sh", {"-c", "head -c 4000000 /dev/zero | tr '\\0' a; echo"});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 4000001);
}

TEST(RunCLI, GivesNoTextWhenTheChildCannotStartOrPrintsInvalidUtf8)
{
    TempTree tree;
    EXPECT_FALSE(runCLI(tree.path("no-such-tool"), {}));
    const QString notExecutable = tree.writeFile("plain", QByteArray("#!/bin/sh\necho hi\n"));
    EXPECT_FALSE(runCLI(notExecutable, {}));
    EXPECT_FALSE(runCLI("/bin/sh", {"-c", "printf '\\377\\376'"}));
}
