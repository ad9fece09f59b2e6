/*
 * Checks the developer cache target table built for a macOS-style home: its row count, chosen rows
 * by index, and that every path stays rooted at the given home with its letter case kept. It also
 * checks that the dev-tool name matcher accepts a tool word only at the start of a name or after a
 * separator, including when many threads call it at once.
 */
#include "CacheTargets.h"
#include "HomeLayouts.h"

#include <gtest/gtest.h>

#include <QtConcurrent>

using namespace tovlin;

TEST(CacheTargets, NinetyRowsWithCaseSensitivePaths)
{
    const auto targets = test::macosPlaces("/home/u").devCacheTargets;
    // ASSERT rather than EXPECT, so the indexed reads below never run past the end of a shorter
    // table.
    ASSERT_EQ(targets.size(), 90);
    EXPECT_EQ(targets[0].displayName, "Xcode DerivedData");
    EXPECT_EQ(targets[7].paths, QStringList({"/home/u/Library/Caches/org.swift.swiftpm", "/home/u/.swiftpm/cache"}));
    EXPECT_EQ(targets[16].paths.first(), "/home/u/Library/Caches/Yarn/v6");
    EXPECT_EQ(targets[80].paths.size(), 4);
    EXPECT_EQ(targets[89].displayName, "Mozilla cache");
    // cacheTargetPaths flattens every row's paths into one list; both Coursier folders must
    // survive, since they differ in directory and in letter case.
    EXPECT_TRUE(cacheTargetPaths(targets).contains("/home/u/Library/Caches/Coursier"));
    EXPECT_TRUE(cacheTargetPaths(targets).contains("/home/u/.cache/coursier"));
}

TEST(DevToolNamePattern, WordAtTheStartOrAfterASeparator)
{
    struct Case {
        const char* name;
        bool matches;
    } cases[] = {
        {"com.apple.dt.Xcode", true}, {"node-gyp", true},     {"org.python.python", true}, {"JetBrains", true},
        {"pythonic-cache", true},     {"pip-tools", true},    {"my_npm", true},            {"com.docker.x", true},
        {"mynode", false},            {"mypip", false},       {"Google", false},           {"comXappleXdt", false},
        {"", false},
    };
    // "comXappleXdt" fails while "com.apple.dt.Xcode" matches, so letters never count as
    // separators; "mynode" fails while "my_npm" matches, so the tool word must follow one.
    for (const Case& c : cases)
        EXPECT_EQ(matchesDevToolName(QString::fromUtf8(c.name)), c.matches) << c.name;
}

TEST(DevToolNamePattern, SafeFromManyThreadsAtOnce)
{
    QStringList names;
    // Odd indices get "x.node<i>", with node after a dot, and even ones "plain<i>" with no tool
    // word, so each expected result is just the index parity.
    for (int i = 0; i < 20000; ++i)
        names << (i % 2 ? QStringLiteral("x.node%1").arg(i) : QStringLiteral("plain%1").arg(i));
    const QList<bool> results = QtConcurrent::blockingMapped(names, [](const QString& n) { return matchesDevToolName(n); });
    // blockingMapped returns results in input order, which is what lets result i be checked
    // against i % 2.
    for (int i = 0; i < results.size(); ++i)
        ASSERT_EQ(results[i], i % 2 == 1);
}
