/*
 * Tests PathRules and the resolvePath and isTrashPath functions it is checked alongside. The
 * production table is judged on plain strings. The other tests build temporary trees with
 * absolute, relative and looping links. They show that judging uses the resolved path, that
 * resolution stops after a step budget, and that the trash check compares resolved paths. Each
 * test is table-driven, so a new case is one more entry.
 */
#include "PathRules.h"
#include "TempTree.h"

#include <gtest/gtest.h>

using namespace tovlin::helper;
using tovlin::test::TempTree;

// The fixed production table, judged as path strings (none of these exist here, or they
// resolve to themselves).
TEST(PathRules, ProductionTable)
{
    // The table shows that /Applications itself is refused with or without a trailing slash while
    // items below it pass, that matching is case sensitive, and that relative and empty paths are
    // refused.
    const PathRules rules = PathRules::production();
    const std::vector<std::pair<const char*, bool>> cases = {
        {"/Applications/Foo.app", true},
        {"/Applications/Foo.app/Contents/MacOS/Foo", true},
        {"/Applications/./Foo.app", true},
        {"/Applications", false},
        {"/Applications/", false},
        {"/Applications/../System/Library/Foo", false},
        {"/Applications/../etc/passwd", false},
        {"/Applications/Foo.app/../../usr/lib/x", false},
        {"/Library/LaunchDaemons/com.example.plist", true},
        {"/Library/PrivilegedHelperTools/com.example.helper", true},
        {"/Library/Caches/com.example", true},
        {"/Library/LaunchAgents/com.example.plist", false},
        {"/Users/alice/Library/Caches/com.example", false},
        {"/home/alice/Library/Caches/com.example", false},
        {"/applications/Foo.app", false},
        {"/System/Applications/Foo.app", false},
        {"/usr/local/bin/x", false},
        {"/etc/hosts", false},
        {"Applications/Foo.app", false},
        {"", false},
    };
    // The path is streamed into the failure message so each mismatch names its case.
    for (const auto& [path, allowed] : cases)
        EXPECT_EQ(rules.isAllowed(QString::fromUtf8(path)), allowed) << path;
}

TEST(PathRules, LinksAreResolvedBeforeJudging)
{
    TempTree tree;
    const QString root = tree.root();
    tree.makeDir(QStringLiteral("Library/Caches/real"));
    tree.makeDir(QStringLiteral("System/secret"));
    tree.makeDir(QStringLiteral("elsewhere"));
    tree.makeDir(QStringLiteral("Applications"));
    // One link leads from outside into Caches; the next two lead out of Applications into System,
    // one by absolute and one by relative target.
    tree.symlink(tree.path(QStringLiteral("Library/Caches/real")), QStringLiteral("elsewhere/into-caches"));
    tree.symlink(tree.path(QStringLiteral("System/secret")), QStringLiteral("Applications/out"));
    // A relative target is resolved from the link's own folder, so ../System from Applications
    // reaches root/System.
    tree.symlink(QStringLiteral("../System"), QStringLiteral("Applications/relative-out"));
    // loop-a and loop-b point at each other, so resolution through them never reaches a final
    // path, and the table expects refusal.
    tree.symlink(QStringLiteral("loop-b"), QStringLiteral("Applications/loop-a"));
    tree.symlink(QStringLiteral("loop-a"), QStringLiteral("Applications/loop-b"));
    // The first list names root/System/ and the second names root/Applications/ and
    // root/Library/Caches/. The cases show that paths resolving below the first are refused and
    // those below the second are accepted.
    const PathRules rules{{root + QStringLiteral("/System/")},
                          {root + QStringLiteral("/Applications/"), root + QStringLiteral("/Library/Caches/")}};

    const std::vector<std::pair<QString, bool>> cases = {
        // reached through a link from outside, resolving below an allowed prefix
        {root + QStringLiteral("/elsewhere/into-caches/item"), true},
        // starts in an allowed folder but resolves into a denied one
        {root + QStringLiteral("/Applications/out/file"), false},
        {root + QStringLiteral("/Applications/relative-out/secret"), false},
        {root + QStringLiteral("/Applications/../System/secret"), false},
        {root + QStringLiteral("/Applications/loop-a/x"), false},
        // a missing item still has a resolved path below its prefix
        {root + QStringLiteral("/Applications/Missing.app/Contents"), true},
        // ".." out of a missing folder lands on existing ones again, whose links count
        {root + QStringLiteral("/Applications/Missing/../out/file"), false},
        {root + QStringLiteral("/Applications/Missing/Deeper/../../out/file"), false},
        {root + QStringLiteral("/Applications/Missing/../relative-out/secret"), false},
        {root + QStringLiteral("/Applications/Missing/./../out"), false},
        {root + QStringLiteral("/Applications/Missing/../loop-a/x"), false},
        {root + QStringLiteral("/Applications/Missing/../../System/secret"), false},
        {root + QStringLiteral("/elsewhere/Missing/../into-caches/item"), true},
        {root + QStringLiteral("/Applications/Missing/Deeper/../Other.app"), true},
    };
    for (const auto& [path, allowed] : cases)
        EXPECT_EQ(rules.isAllowed(path), allowed) << qPrintable(path);

    // into-caches resolves to Library/Caches/real before '..' is applied, so '..' climbs to
    // Library/Caches, and x/y are appended even though neither exists.
    EXPECT_EQ(resolvePath(root + QStringLiteral("/elsewhere/into-caches/../x/./y")),
              root + QStringLiteral("/Library/Caches/x/y"));
}

// A short path that links make expensive is cut off after a bounded number of lookups,
// and says it was the budget, not a loop or a rule.
TEST(PathRules, ResolutionWorkIsBounded)
{
    TempTree tree;
    tree.makeDir(QStringLiteral("Applications/d"));
    QByteArray target;
    // Appends "d/../" while one more would stay under 4000 bytes: 799 repetitions, 3995 bytes.
    // Each traversal of s walks 1598 components and ends back in Applications.
    while (target.size() + 5 < 4000)
        target += "d/../";
    tree.symlink(QString::fromLatin1(target), QStringLiteral("Applications/s"));
    QString path = tree.path(QStringLiteral("Applications"));
    // Thirty chained s components repeat that walk thirty times, about 48,000 components, while
    // the path stays short.
    for (int i = 0; i < 30; ++i)
        path += QStringLiteral("/s");
    path += QStringLiteral("/d");

    // resolvePath spends from this counter, which is why it is reset before the second call and
    // checked to still be above zero afterwards.
    qint64 budget = kMaxResolutionSteps;
    const Resolution expensive = resolvePath(path, budget);
    EXPECT_FALSE(expensive.path.has_value());
    EXPECT_TRUE(expensive.overBudget);

    // The same links, few enough, still resolve.
    budget = kMaxResolutionSteps;
    // Two traversals of s, about 3200 components, fit in the budget and end at Applications/d.
    const Resolution cheap = resolvePath(tree.path(QStringLiteral("Applications/s/s/d")), budget);
    EXPECT_EQ(cheap.path, tree.path(QStringLiteral("Applications/d")));
    EXPECT_FALSE(cheap.overBudget);
    EXPECT_GT(budget, 0);
}

// Only the .Trash folder directly inside home is accepted, also when reached through a link to
// home or given with a trailing slash. Another folder's .Trash, anything inside .Trash, and home
// itself are refused.
TEST(PathRules, TrashRuleComparesResolvedPaths)
{
    TempTree tree;
    tree.makeDir(QStringLiteral("home/.Trash"));
    tree.makeDir(QStringLiteral("other/.Trash"));
    tree.symlink(tree.path(QStringLiteral("home")), QStringLiteral("home-link"));
    const QString home = tree.path(QStringLiteral("home"));
    EXPECT_TRUE(isTrashPath(home + QStringLiteral("/.Trash"), home));
    EXPECT_TRUE(isTrashPath(tree.path(QStringLiteral("home-link/.Trash")), home));
    EXPECT_TRUE(isTrashPath(home + QStringLiteral("/.Trash/"), home));
    EXPECT_FALSE(isTrashPath(tree.path(QStringLiteral("other/.Trash")), home));
    EXPECT_FALSE(isTrashPath(home + QStringLiteral("/.Trash/inner"), home));
    EXPECT_FALSE(isTrashPath(home, home));
}
