/*
 * Checks application discovery against folders built in a temporary tree: finding top-level .app
 * bundles, reading a bundle identifier out of Info.plist, taking the vendor piece of an
 * identifier, and collecting the leftover files that belong to an application, each with a
 * category and a reason. makeBundle and infoPlist lay out bundles with XML or binary plists.
 * appFor builds an AppInfo from just a name and an optional identifier. relative() turns the found
 * paths into rows relative to the tree root so they can be compared with expected tables.
 * findRelatedFiles is always handed a home folder and a system folder inside the tree.
 */
#include "AppDiscovery.h"
#include "PropertyList.h"
#include "TempTree.h"

#include <QVariantMap>

#include <ostream>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// Declared inside Qt's namespace so that googletest finds it by argument-dependent lookup and
// prints a QString in failure messages as quoted text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// CFBundleName is always present, so leaving out the identifier through an invalid QVariant still
// gives a well-formed dictionary. Any other QVariant is stored as it is, which lets a test plant a
// non-string identifier.
QByteArray infoPlist(const QVariant& identifier, bool binary = false)
{
    QVariantMap map{{QStringLiteral("CFBundleName"), QStringLiteral("x")}};
    if (identifier.isValid())
        map.insert(QStringLiteral("CFBundleIdentifier"), identifier);
    return binary ? plist::toBinary(map) : plist::toXml(map);
}

// A bundle with an Info.plist (when id is given) and an executable of execBytes bytes.
void makeBundle(const TempTree& tree, const QString& relative, const QVariant& id = {}, qint64 execBytes = 0,
                bool binary = false)
{
    // The executable is written even at 0 bytes, so every bundle has at least one file. The
    // Info.plist is added only for a valid id.
    tree.writeFile(relative + QStringLiteral("/Contents/MacOS/main"), execBytes);
    if (id.isValid())
        tree.writeFile(relative + QStringLiteral("/Contents/Info.plist"), infoPlist(id, binary));
}

AppInfo appFor(const QString& name, std::optional<QString> bundleID)
{
    AppInfo app;
    // Each call gets a fresh random id and a url under /Applications that is never created on
    // disk.
    app.id = QUuid::createUuid();
    app.name = name;
    app.url = QUrl::fromLocalFile(QStringLiteral("/Applications/") + name + QStringLiteral(".app"));
    app.bundleID = std::move(bundleID);
    return app;
}

// (path relative to the fixture root, category) of each related file, in order.
std::vector<std::pair<QString, QString>> relative(const TempTree& tree, const QList<RelatedFile>& files)
{
    std::vector<std::pair<QString, QString>> out;
    for (const RelatedFile& file : files)
        out.emplace_back(file.path().mid(tree.root().size() + 1), file.category);
    return out;
}

}  // namespace

// The missing folder between the other two is skipped, sys is read before home, and only bundles
// directly inside each folder whose name ends in .app, in that exact case, are kept.
TEST(ScanApplications, FindsTopLevelBundlesOfBothFoldersSortedCaseInsensitively)
{
    TempTree tree;
    makeBundle(tree, QStringLiteral("sys/Zeta.app"), QStringLiteral("com.z.zeta"), 1000);
    makeBundle(tree, QStringLiteral("sys/alpha.app"), QStringLiteral("com.a.alpha"));
    makeBundle(tree, QStringLiteral("sys/Utilities/Inner.app"), QStringLiteral("com.u.inner"));
    makeBundle(tree, QStringLiteral("sys/Foo.APP"), QStringLiteral("com.f.foo"));
    makeBundle(tree, QStringLiteral("sys/.Hidden.app"), QStringLiteral("com.h.hidden"));
    tree.writeFile(QStringLiteral("sys/readme.txt"), 10);
    makeBundle(tree, QStringLiteral("home/Beta.app"), QStringLiteral("com.b.beta"), 0, /*binary=*/true);
    // This bundle has no Info.plist, so it is still listed but has no identifier.
    makeBundle(tree, QStringLiteral("home/alpha.app"));  // no Info.plist

    const QList<AppInfo> apps = scanApplications(
        {tree.path(QStringLiteral("sys")), tree.path(QStringLiteral("missing")), tree.path(QStringLiteral("home"))});

    QStringList names;
    // .Hidden is left out only for the name check and still counts in the five below.
    for (const AppInfo& app : apps) {
        if (app.name != QLatin1String(".Hidden"))
            names << app.name;
    }
    // Byte order would put "Beta" and "Zeta" before "alpha"; equal names keep scan order.
    EXPECT_EQ(names, (QStringList{"alpha", "alpha", "Beta", "Zeta"}));
    // The five are Zeta, alpha and .Hidden from sys, and Beta and alpha from home.
    // Utilities/Inner.app sits one level down, Foo.APP has the suffix in the wrong case, and
    // readme.txt is not a bundle.
    ASSERT_EQ(apps.size(), 5);  // hidden entries are included, Utilities and Foo.APP are not

    const auto find = [&](const QString& path) {
        for (const AppInfo& app : apps) {
            if (app.path() == tree.path(path))
                return app;
        }
        ADD_FAILURE() << "not found: " << path.toStdString();
        return AppInfo{};
    };
    const AppInfo sysAlpha = find(QStringLiteral("sys/alpha.app"));
    const AppInfo homeAlpha = find(QStringLiteral("home/alpha.app"));
    // The two alphas compare equal by name, so sys coming before home shows that the sort keeps
    // scan order.
    EXPECT_LT(apps.indexOf(sysAlpha), apps.indexOf(homeAlpha));
    EXPECT_EQ(sysAlpha.bundleID, QStringLiteral("com.a.alpha"));
    EXPECT_EQ(homeAlpha.bundleID, std::nullopt);
    // Beta's Info.plist is binary and is read just as the XML ones are.
    EXPECT_EQ(find(QStringLiteral("home/Beta.app")).bundleID, QStringLiteral("com.b.beta"));

    const AppInfo zeta = find(QStringLiteral("sys/Zeta.app"));
    // A bundle's size is the bytes of its files: the 1000-byte executable plus the XML Info.plist
    // exactly as infoPlist produced it.
    EXPECT_EQ(zeta.size, 1000 + infoPlist(QStringLiteral("com.z.zeta")).size());
    EXPECT_NE(zeta.id, sysAlpha.id);
}

// The Applications entry is a link to real, and the bundle is reported under the link's path, not
// the resolved one.
TEST(ScanApplications, FollowsALinkedApplicationsFolder)
{
    TempTree tree;
    makeBundle(tree, QStringLiteral("real/Linked.app"), QStringLiteral("com.l.linked"));
    tree.symlink(tree.path(QStringLiteral("real")), QStringLiteral("Applications"));

    const QList<AppInfo> apps = scanApplications({tree.path(QStringLiteral("Applications"))});
    ASSERT_EQ(apps.size(), 1);
    EXPECT_EQ(apps.first().path(), tree.path(QStringLiteral("Applications/Linked.app")));
}

TEST(ReadBundleID, ReadsOnlyAStringIdentifierFromAWellFormedInfoPlist)
{
    // Only a dictionary root holding a string CFBundleIdentifier yields a value. A number, a
    // missing key, an array root, truncated XML and 5000 unclosed nested arrays all give nullopt.
    const struct {
        const char* label;
        QByteArray content;  // empty: no Info.plist
        std::optional<QString> expected;
    } cases[] = {
        {"xml", infoPlist(QStringLiteral("com.example.xml")), QStringLiteral("com.example.xml")},
        {"binary", infoPlist(QStringLiteral("com.example.bin"), true), QStringLiteral("com.example.bin")},
        {"missing", {}, std::nullopt},
        {"not a string", infoPlist(qint64(42)), std::nullopt},
        {"no identifier", infoPlist({}), std::nullopt},
        {"array root", plist::toXml(QVariantList{QStringLiteral("com.example.arr")}), std::nullopt},
        {"malformed", QByteArray("<?xml version=\"1.0\"?><plist><dict><key>CFBundle"), std::nullopt},
        {"deeply nested", QByteArray("<plist>") + QByteArray("<array>").repeated(5000) + QByteArray("</plist>"),
         std::nullopt},
    };
    // Each case gets a fresh tree with X.app/Contents present, so only the Info.plist varies, and
    // empty content means no Info.plist is written at all.
    for (const auto& c : cases) {
        TempTree tree;
        tree.makeDir(QStringLiteral("X.app/Contents"));
        if (!c.content.isEmpty())
            tree.writeFile(QStringLiteral("X.app/Contents/Info.plist"), c.content);
        EXPECT_EQ(readBundleID(tree.path(QStringLiteral("X.app"))), c.expected) << c.label;
    }
}

TEST(VendorComponent, IsTheSecondNonEmptyPieceOfThreeOrMore)
{
    const std::pair<QString, std::optional<QString>> cases[] = {
        {QStringLiteral("com.example.foo"), QStringLiteral("example")},
        {QStringLiteral("com..Example.foo"), QStringLiteral("Example")},
        {QStringLiteral("a.b.c.d"), QStringLiteral("b")},
        {QStringLiteral("com.example"), std::nullopt},
        {QStringLiteral(".com.example."), std::nullopt},
        {QString(), std::nullopt},
    };
    // The identifier is split on dots with empty pieces dropped, at least three pieces are needed,
    // and the second is returned with its case kept. So com..Example.foo gives Example, while
    // .com.example. leaves only com and example, which is too few.
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(vendorComponent(id), expected) << id.toStdString();
}

TEST(FindRelatedFiles, CollectsEveryRuleInOrderOnceEach)
{
    TempTree tree;
    // Besides the files that must be found, the tree holds near misses that must not be. These are
    // com.example.foobar and Com.example.foo in Group Containers, Unrelated/other, a container
    // whose folder name is not a UUID, one registered for another identifier, and a WebKit link
    // that points at nothing.
    const QString B = QStringLiteral("com.example.foo");
    tree.writeFile(QStringLiteral("home/Library/Preferences/com.example.foo.plist"), 300);
    tree.writeFile(QStringLiteral("home/Library/Caches/com.example.foo/cache.db"), 500);
    tree.writeFile(QStringLiteral("home/Library/Application Support/com.example.foo/a"), 7);
    tree.writeFile(QStringLiteral("home/Library/Application Support/Foo 2/b"), 11);
    tree.makeDir(QStringLiteral("home/Library/Application Support/foo"));
    tree.makeDir(QStringLiteral("home/Library/Application Support/Example/Foo 2"));
    tree.makeDir(QStringLiteral("home/Library/Application Support/Other/COM.EXAMPLE.FOO"));
    tree.makeDir(QStringLiteral("home/Library/Application Support/Unrelated/other"));
    tree.makeDir(QStringLiteral("home/Library/Group Containers/ABCDE12345.com.example.foo"));
    tree.makeDir(QStringLiteral("home/Library/Group Containers/com.example.foo.shared"));
    tree.makeDir(QStringLiteral("home/Library/Group Containers/com.example.foobar"));
    tree.makeDir(QStringLiteral("home/Library/Group Containers/Com.example.foo"));
    const QString uuid = QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    const QByteArray meta = plist::toBinary(QVariantMap{{QStringLiteral("MCMMetadataIdentifier"), B}});
    // A container folder counts when its name is a UUID and its metadata plist names the bundle
    // identifier. The same metadata under not-a-uuid is passed over.
    tree.writeFile(QStringLiteral("home/Library/Containers/") + uuid + QStringLiteral("/.com.apple.containermanagerd.metadata.plist"), meta);
    tree.writeFile(QStringLiteral("home/Library/Containers/not-a-uuid/.com.apple.containermanagerd.metadata.plist"), meta);
    tree.writeFile(
        QStringLiteral("home/Library/Containers/11111111-2222-3333-4444-555555555555/.com.apple.containermanagerd.metadata.plist"),
        plist::toXml(QVariantMap{{QStringLiteral("MCMMetadataIdentifier"), QStringLiteral("com.example.other")}}));
    tree.writeFile(QStringLiteral("home/Library/LaunchAgents/com.example.foo.plist"), 40);
    tree.writeFile(QStringLiteral("home/Library/Logs/Foo 2/log.txt"), 13);
    tree.writeFile(QStringLiteral("outside/target.savedState"), 5);
    // The saved state is a link to a file outside Library, and it is listed under the link's own
    // path.
    tree.symlink(tree.path(QStringLiteral("outside/target.savedState")),
                 QStringLiteral("home/Library/Saved Application State/com.example.foo.savedState"));
    tree.symlink(tree.path(QStringLiteral("outside/nothing")), QStringLiteral("home/Library/WebKit/com.example.foo"));
    tree.writeFile(QStringLiteral("sys/LaunchDaemons/com.example.foo.plist"), 9);
    tree.writeFile(QStringLiteral("sys/PrivilegedHelperTools/com.example.foo.helper"), 9);

    const QList<RelatedFile> files = findRelatedFiles(
        appFor(QStringLiteral("Foo 2"), B), {tree.path(QStringLiteral("home")), tree.path(QStringLiteral("sys"))});

    using Row = std::pair<QString, QString>;
    // The first nine rows come from fixed paths in a set order, and the rest come from listing
    // folders.
    const std::vector<Row> expected = {
        {"home/Library/Preferences/com.example.foo.plist", "Preferences"},
        {"home/Library/Caches/com.example.foo", "Caches"},
        {"home/Library/Application Support/com.example.foo", "App Support"},
        {"home/Library/Application Support/Foo 2", "App Support"},
        {"home/Library/Logs/Foo 2", "Logs"},
        {"home/Library/Saved Application State/com.example.foo.savedState", "Saved State"},  // a link to a file
        {"home/Library/LaunchAgents/com.example.foo.plist", "Launch Agent"},
        {"sys/LaunchDaemons/com.example.foo.plist", "Launch Daemon"},
        {"sys/PrivilegedHelperTools/com.example.foo.helper", "Privileged Helper"},
        {"home/Library/Group Containers/ABCDE12345.com.example.foo", "Group Containers"},
        {"home/Library/Group Containers/com.example.foo.shared", "Group Containers"},
        {"home/Library/Application Support/foo", "App Support"},
        {"home/Library/Application Support/Example", "App Support"},  // the vendor, lower-cased
        {"home/Library/Application Support/Example/Foo 2", "App Support"},
        {"home/Library/Application Support/Other/COM.EXAMPLE.FOO", "App Support"},
        {"home/Library/Containers/" + uuid, "Containers"},
    };
    // Listing order within a folder is the file system's; compare the listed rules as sets
    // and the fixed ones in order.
    std::vector<Row> actual = relative(tree, files);
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    // The size assertion above guarantees at least nine rows, so comparing the first nine cannot
    // run past the end.
    EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + 9, actual.begin()));
    // Copies the rows from index from onward and sorts them, so two tails compare equal whatever
    // order the listing gave.
    auto sortedTail = [](std::vector<Row> rows, size_t from) {
        std::vector<Row> tail(rows.begin() + from, rows.end());
        std::sort(tail.begin(), tail.end());
        return tail;
    };
    // Group containers come before the Application Support listing, which precedes containers.
    EXPECT_EQ(sortedTail(actual, 9), sortedTail(expected, 9));
    EXPECT_EQ(actual[9].second, "Group Containers");
    EXPECT_EQ(actual[10].second, "Group Containers");
    EXPECT_EQ(actual.back(), expected.back());

    for (const RelatedFile& file : files) {
        // Caches is reported as the folder and sized by what lies below it, the 500-byte cache.db.
        // The Preferences plist is a single file and is sized 0.
        if (file.path().endsWith(QLatin1String("Caches/com.example.foo"))) {
            EXPECT_EQ(file.size, 500);
        } else if (file.path().endsWith(QLatin1String("Preferences/com.example.foo.plist"))) {
            EXPECT_EQ(file.size, 0);  // a single file has nothing below it
        }
    }
}

// Each found path is mapped to the text describeReason gives, so the rule behind every match is
// checked, not just the match. In Application Support, matches such as Com.Example.Foo ignore
// case, while Com.example.foo in Group Containers was not found in the test above.
TEST(FindRelatedFiles, EachFileSaysWhichRuleFoundIt)
{
    TempTree tree;
    tree.writeFile(QStringLiteral("home/Library/Preferences/com.example.foo.plist"), 1);
    tree.makeDir(QStringLiteral("home/Library/Logs/Foo 2"));
    tree.makeDir(QStringLiteral("home/Library/Application Support/Foo 2"));
    tree.makeDir(QStringLiteral("home/Library/Application Support/foo"));
    tree.makeDir(QStringLiteral("home/Library/Application Support/Example/Foo 2"));
    tree.makeDir(QStringLiteral("home/Library/Application Support/Other/COM.EXAMPLE.FOO"));
    tree.makeDir(QStringLiteral("home/Library/Application Support/Com.Example.Foo"));
    tree.makeDir(QStringLiteral("home/Library/Group Containers/ABCDE12345.com.example.foo"));
    const QString uuid = QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    tree.writeFile(QStringLiteral("home/Library/Containers/") + uuid + QStringLiteral("/.com.apple.containermanagerd.metadata.plist"),
                   plist::toXml(QVariantMap{{QStringLiteral("MCMMetadataIdentifier"), QStringLiteral("com.example.foo")}}));
    tree.writeFile(QStringLiteral("sys/LaunchDaemons/com.example.foo.plist"), 1);

    std::map<QString, QString> reasons;  // relative path → reason
    for (const RelatedFile& file : findRelatedFiles(appFor(QStringLiteral("Foo 2"), QStringLiteral("com.example.foo")),
                                                    {tree.path(QStringLiteral("home")), tree.path(QStringLiteral("sys"))}))
        reasons[file.path().mid(tree.root().size() + 1)] = describeReason(file.reason);

    const std::map<QString, QString> expected = {
        {"home/Library/Preferences/com.example.foo.plist", "bundle identifier in Preferences"},
        {"home/Library/Logs/Foo 2", "application name in Logs"},
        {"home/Library/Application Support/Foo 2", "application name in Application Support"},
        {"home/Library/Application Support/foo", "application name without digits in Application Support"},
        {"home/Library/Application Support/Example", "vendor folder in Application Support"},
        {"home/Library/Application Support/Example/Foo 2", "application name in Application Support/Example"},
        {"home/Library/Application Support/Other/COM.EXAMPLE.FOO", "bundle identifier in Application Support/Other"},
        {"home/Library/Application Support/Com.Example.Foo", "bundle identifier in Application Support"},
        {"home/Library/Group Containers/ABCDE12345.com.example.foo", "group container for com.example.foo"},
        {"home/Library/Containers/" + uuid, "container registered for com.example.foo"},
        // The system Library is named as the system's, wherever the search was pointed.
        {"sys/LaunchDaemons/com.example.foo.plist", "bundle identifier in /Library/LaunchDaemons"},
    };
    EXPECT_EQ(reasons, expected);

    // With a helper identifier, the Caches folder named after the identifier minus .helper is
    // reported with that base identifier in its reason.
    tree.makeDir(QStringLiteral("home/Library/Caches/com.example.foo"));
    const QList<RelatedFile> helperFiles =
        findRelatedFiles(appFor(QStringLiteral("Foo Helper"), QStringLiteral("com.example.foo.helper")),
                         {tree.path(QStringLiteral("home")), tree.path(QStringLiteral("sys"))});
    const auto caches = std::find_if(helperFiles.begin(), helperFiles.end(), [](const RelatedFile& file) {
        return file.path().endsWith(QLatin1String("Caches/com.example.foo"));
    });
    ASSERT_NE(caches, helperFiles.end());
    EXPECT_EQ(describeReason(caches->reason), "base identifier com.example.foo in Caches");
}

// The helper's own identifier is tried first and finds only Caches/com.example.foo.helper. Then
// com.example.foo, the identifier without .helper, is tried through Preferences, Application
// Support and Caches in that order.
TEST(FindRelatedFiles, HelperIdentifierAddsTheBaseIdentifierCandidates)
{
    TempTree tree;
    tree.writeFile(QStringLiteral("home/Library/Preferences/com.example.foo.plist"), 1);
    tree.makeDir(QStringLiteral("home/Library/Application Support/com.example.foo"));
    tree.makeDir(QStringLiteral("home/Library/Caches/com.example.foo"));
    tree.makeDir(QStringLiteral("home/Library/Caches/com.example.foo.helper"));

    const QList<RelatedFile> files =
        findRelatedFiles(appFor(QStringLiteral("Foo Helper"), QStringLiteral("com.example.foo.helper")),
                         {tree.path(QStringLiteral("home")), tree.path(QStringLiteral("sys"))});

    const std::vector<std::pair<QString, QString>> expected = {
        {"home/Library/Caches/com.example.foo.helper", "Caches"},
        {"home/Library/Preferences/com.example.foo.plist", "Preferences"},
        {"home/Library/Application Support/com.example.foo", "App Support"},
        {"home/Library/Caches/com.example.foo", "Caches"},
    };
    EXPECT_EQ(relative(tree, files), expected);
}

// Names with a slash or containing "..", and identifiers that are "..", ".", empty, absent, a
// path, or end in NUL, must each give no files. This holds even though the tree holds files those
// values would reach once joined onto the Library folders.
TEST(FindRelatedFiles, UntrustedNameOrIdentifierYieldsNothing)
{
    TempTree tree;
    // What a crafted name or identifier would reach: the Library folders themselves.
    tree.writeFile(QStringLiteral("home/Library/Caches/other/file"), 10);
    tree.writeFile(QStringLiteral("home/Library/Application Support/other/file"), 10);
    tree.writeFile(QStringLiteral("home/Library/Preferences/.plist"), 10);
    tree.writeFile(QStringLiteral("home/Library/Logs/x"), 10);
    tree.makeDir(QStringLiteral("home/Library/Application Support/a/b"));

    const std::pair<QString, std::optional<QString>> cases[] = {
        {QStringLiteral("a/b"), QStringLiteral("com.example.foo")},
        {QStringLiteral(".."), QStringLiteral("com.example.foo")},
        {QStringLiteral("x..y"), QStringLiteral("com.example.foo")},
        {QStringLiteral("Foo"), QStringLiteral("..")},
        {QStringLiteral("Foo"), QStringLiteral(".")},
        {QStringLiteral("Foo"), QString()},
        {QStringLiteral("Foo"), QStringLiteral("other/../..")},
        {QStringLiteral("Foo"), QStringLiteral("com.example.foo") + QChar(0)},
        {QStringLiteral("Foo"), std::nullopt},
    };
    for (const auto& [name, id] : cases) {
        const QList<RelatedFile> files =
            findRelatedFiles(appFor(name, id), {tree.path(QStringLiteral("home")), tree.path(QStringLiteral("sys"))});
        EXPECT_TRUE(files.isEmpty()) << name.toStdString() << " / " << id.value_or(QStringLiteral("<none>")).toStdString()
                                     << ": " << (files.isEmpty() ? "" : files.first().path().toStdString());
    }

    // ".helper" passes the guard but leaves an empty base identifier: no base candidates,
    // so neither "Preferences/.plist" nor the Application Support or Caches folder itself.
    const QList<RelatedFile> files = findRelatedFiles(
        appFor(QStringLiteral("Foo"), QStringLiteral(".helper")), {tree.path(QStringLiteral("home")), tree.path(QStringLiteral("sys"))});
    EXPECT_TRUE(files.isEmpty()) << files.first().path().toStdString();
}

// Application Support holds only a link, Elsewhere, to a folder that contains Foo. Nothing is
// found, so the search does not follow that link.
TEST(FindRelatedFiles, DoesNotEnterALinkedApplicationSupportFolder)
{
    TempTree tree;
    tree.makeDir(QStringLiteral("elsewhere/Foo"));
    tree.makeDir(QStringLiteral("home/Library/Application Support"));
    tree.symlink(tree.path(QStringLiteral("elsewhere")), QStringLiteral("home/Library/Application Support/Elsewhere"));

    const QList<RelatedFile> files = findRelatedFiles(
        appFor(QStringLiteral("Foo"), QStringLiteral("com.vendor.foo")), {tree.path(QStringLiteral("home")), tree.path(QStringLiteral("sys"))});
    EXPECT_TRUE(files.isEmpty()) << files.first().path().toStdString();
}
