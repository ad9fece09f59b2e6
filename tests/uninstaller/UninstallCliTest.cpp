/*
 * Runs the command-line program end to end in a temporary home. The apps command must list the
 * bundles under the home's Applications folder as JSON. The uninstall command must refuse without
 * confirmation and fail for an unknown name. With --yes it must remove the bundle and the matching
 * leftovers while keeping unrelated ones. The local runCli wraps the shared runner and parses
 * stdout into one JSON object per line.
 */
#include "CliProcess.h"
#include "PropertyList.h"
#include "TempTree.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

#include <gtest/gtest.h>

using tovlin::test::TempTree;

namespace {

// The result of one run. objects holds only lines that parsed to a non-empty object with either no
// path or a path inside the test home.
struct CliRun {
    int exitCode = -1;
    QList<QJsonObject> objects;  // stdout's JSON lines
    QByteArray output;
    QByteArray error;
};

// Runs tovlin-cli with HOME in the fixture and stdin not a terminal. The system-wide
// application folder is not under the test's control, so only what lies in the
// fixture's home is looked at.
CliRun runCli(const TempTree& home, const QStringList& arguments)
{
    const tovlin::test::CliRun finished = tovlin::test::runCli(home.root(), arguments, /*layout=*/{});
    CliRun run{finished.exitCode, {}, finished.output, finished.error};
    // A line that is not a JSON object gives an empty object and is skipped. That includes the
    // empty piece after the final newline.
    for (const QByteArray& line : run.output.split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        const QString path = object.value("path").toString();
        // Objects with a path outside the home are dropped, so counts depend only on the fixture.
        // Objects without a path, like the last summary, stay.
        if (!object.isEmpty() && (path.isEmpty() || path.startsWith(home.root())))
            run.objects << object;
    }
    return run;
}

// Writes an executable of the given byte count and an Info.plist holding only the bundle
// identifier.
void makeApp(const TempTree& home, const QString& name, const QString& bundleID, qint64 bytes)
{
    const QString bundle = "Applications/" + name + ".app";
    home.writeFile(bundle + "/Contents/MacOS/" + name, bytes);
    home.writeFile(bundle + "/Contents/Info.plist", tovlin::plist::toXml(QVariantMap{{"CFBundleIdentifier", bundleID}}));
}

}  // namespace

TEST(AppsCommand, ListsTheApplicationsOfTheHomeFolder)
{
    TempTree home;
    makeApp(home, "Foo", "com.example.foo", 5000);
    // This bundle has no Info.plist. It is still listed, with a null bundleID, and sorts before
    // Foo.
    home.writeFile("Applications/Bare.app/Contents/x", 10);

    const CliRun run = runCli(home, {"apps", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    ASSERT_EQ(run.objects.size(), 2);
    EXPECT_EQ(run.objects[0].value("name").toString(), "Bare");
    EXPECT_TRUE(run.objects[0].value("bundleID").isNull());
    EXPECT_EQ(run.objects[1].value("name").toString(), "Foo");
    EXPECT_EQ(run.objects[1].value("bundleID").toString(), "com.example.foo");
    // The check is greater than, not equal: the reported size covers more than the 5000-byte
    // executable.
    EXPECT_GT(run.objects[1].value("size").toInteger(), 5000);
    EXPECT_EQ(run.objects[1].value("path").toString(), home.path("Applications/Foo.app"));
}

TEST(UninstallCommand, RemovesTheApplicationWithItsLeftoversOnlyWhenConfirmed)
{
    TempTree home;
    makeApp(home, "Foo", "com.example.foo", 5000);
    home.writeFile("Library/Caches/com.example.foo/c", 300);
    home.writeFile("Library/Preferences/com.example.foo.plist", 10);
    home.writeFile("Library/Caches/com.example.other/c", 10);

    // Without a terminal and without --yes nothing happens.
    CliRun run = runCli(home, {"uninstall", "Foo"});
    // Exit code 2 marks the missing confirmation, distinct from the 1 of an unknown application
    // below.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(QDir(home.path("Applications/Foo.app")).exists());

    run = runCli(home, {"uninstall", "Nope", "--yes"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.error.isEmpty());

    run = runCli(home, {"uninstall", "Foo", "--yes", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    // Three removed items followed by a summary object with freed and error.
    ASSERT_EQ(run.objects.size(), 4);
    // Items come out as the application first, then Preferences, then Caches, which is not the
    // order the files were written.
    EXPECT_EQ(run.objects[0].value("category").toString(), "Application");
    EXPECT_EQ(run.objects[1].value("category").toString(), "Preferences");
    EXPECT_EQ(run.objects[1].value("reason").toString(), "bundle identifier in Preferences");
    EXPECT_EQ(run.objects[2].value("category").toString(), "Caches");
    EXPECT_EQ(run.objects[2].value("size").toInteger(), 300);
    const qint64 appSize = run.objects[0].value("size").toInteger();
    // The sum is appSize + 300, so the 10-byte preferences file adds nothing to freed.
    EXPECT_EQ(run.objects[3].value("freed").toInteger(), appSize + 300);
    EXPECT_TRUE(run.objects[3].value("error").isNull());
    EXPECT_FALSE(QDir(home.path("Applications/Foo.app")).exists());
    EXPECT_FALSE(QDir(home.path("Library/Caches/com.example.foo")).exists());
    EXPECT_FALSE(QFile::exists(home.path("Library/Preferences/com.example.foo.plist")));
    // A cache folder for a different identifier survives, so matching is by the exact identifier.
    EXPECT_TRUE(QDir(home.path("Library/Caches/com.example.other")).exists());
}
