#include "CliProcess.h"
#include "TempTree.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using tovlin::test::CliOutput;
using tovlin::test::TempTree;

namespace {

CliOutput run(const QString& home, const QStringList& arguments, const QString& layout = QStringLiteral("linux"))
{
    return tovlin::test::runWithHome(TOVLIN_CLI_PATH, home, arguments, 60000, layout);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// What a clean moved to the desktop's Trash is listed and put back by a later process,
// never over something that took its place.
TEST(RestoreCommand, ACleanOfAnotherProcessIsListedAndPutBack)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    const QString shot = tree.writeFile("home/Pictures/Screenshot from 2024-05-01 10-00-00.png", QByteArray("0123456789"));

    CliOutput clean = run(home, {"clean", "screenshots", "--yes"});
    ASSERT_EQ(clean.exitCode, 0) << clean.standardError.constData();
    ASSERT_FALSE(QFileInfo::exists(shot));
    const QString info = home + "/.local/share/Trash/info/Screenshot from 2024-05-01 10-00-00.png.trashinfo";
    EXPECT_TRUE(QFileInfo::exists(info));

    CliOutput listed = run(home, {"restore", "--list", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.standardError.constData();
    const QList<QByteArray> lines = listed.standardOutput.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject item = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(item.value("original").toString(), shot);
    EXPECT_EQ(item.value("size").toInteger(), 10);
    EXPECT_FALSE(item.value("deletedAt").toString().isEmpty());
    const QString id = item.value("id").toString();

    tree.writeFile("home/Pictures/Screenshot from 2024-05-01 10-00-00.png", QByteArray("newer"));
    CliOutput refused = run(home, {"restore", id});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.standardError.contains("already exists")) << refused.standardError.constData();
    EXPECT_EQ(readAll(shot), "newer");
    QFile::remove(shot);

    CliOutput restored = run(home, {"restore", id});
    EXPECT_EQ(restored.exitCode, 0) << restored.standardError.constData();
    EXPECT_EQ(readAll(shot), "0123456789");
    EXPECT_FALSE(QFileInfo::exists(info));

    EXPECT_EQ(run(home, {"restore", id}).exitCode, 1);  // nothing left under that name
    EXPECT_EQ(run(home, {"restore", "--all"}).exitCode, 0);
    EXPECT_EQ(run(home, {"restore"}).exitCode, 2);
}

// A name that is not UTF-8 is listed escaped, and that escaped id puts back the very bytes.
TEST(RestoreCommand, ANameThatIsNotUtf8IsListedEscapedAndPutBack)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    const QByteArray original = QFile::encodeName(tree.makeDir("home/Documents")) + "/caf\xe9.txt";
    const QByteArray trash = QFile::encodeName(home) + "/.local/share/Trash";
    tree.makeDir("home/.local/share/Trash/files");
    tree.makeDir("home/.local/share/Trash/info");
    const int item = ::open((trash + "/files/caf\xe9.txt").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(item, 0);
    ASSERT_EQ(::write(item, "abc", 3), 3);
    ::close(item);
    const QByteArray record = "[Trash Info]\nPath=" + original.toPercentEncoding("/") + "\nDeletionDate=2024-05-01T10:00:00\n";
    const int info = ::open((trash + "/info/caf\xe9.txt.trashinfo").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(info, 0);
    ASSERT_EQ(::write(info, record.constData(), size_t(record.size())), record.size());
    ::close(info);

    CliOutput listed = run(home, {"restore", "--list", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.standardError.constData();
    const QJsonObject listedItem = QJsonDocument::fromJson(listed.standardOutput.split('\n').first()).object();
    EXPECT_EQ(listedItem.value("id").toString(), QStringLiteral("caf\\xe9.txt"));
    EXPECT_TRUE(listedItem.value("original").toString().endsWith(QStringLiteral("/Documents/caf\\xe9.txt")));

    CliOutput restored = run(home, {"restore", listedItem.value("id").toString()});
    EXPECT_EQ(restored.exitCode, 0) << restored.standardError.constData();
    struct stat st;
    ASSERT_EQ(::lstat(original.constData(), &st), 0);
    EXPECT_EQ(st.st_size, 3);
    ::unlink(original.constData());  // the temporary folder's own cleanup reads names as UTF-8
}

TEST(HomeLayoutOption, OverridesTheVariableAnywhereOnTheLineAndBadValuesAreUsageErrors)
{
    TempTree tree;
    const QString home = tree.makeDir("home");
    CliOutput bad = run(home, {"restore", "--list"}, "bogus");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.standardError.contains("'bogus'")) << bad.standardError.constData();

    EXPECT_EQ(run(home, {"--home-layout", "macos", "restore", "--list"}, "bogus").exitCode, 0);
    EXPECT_EQ(run(home, {"restore", "--list", "--home-layout=linux"}, "bogus").exitCode, 0);
    CliOutput badOption = run(home, {"restore", "--list", "--home-layout=windows"});
    EXPECT_EQ(badOption.exitCode, 2);
    EXPECT_TRUE(badOption.standardError.contains("'windows'"));
    EXPECT_EQ(run(home, {"restore", "--list", "--home-layout"}).exitCode, 2);

    // The desktop layout has no mail client's folder: a clear error, exit 1.
    CliOutput mail = run(home, {"scan", "mail"});
    EXPECT_EQ(mail.exitCode, 1);
    EXPECT_TRUE(mail.standardError.contains("No mail client")) << mail.standardError.constData();
}
