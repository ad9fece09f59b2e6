#include "CliProcess.h"
#include "PropertyList.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <vector>

using tovlin::test::CliRun;
using tovlin::test::runCli;
using tovlin::test::TempTree;

namespace {

QVariantMap storedDefaults(const TempTree& home)
{
    return tovlin::plist::readFile(home.path("Library/Preferences/com.tovlinsoft.tovlin.plist")).toMap();
}

}  // namespace

TEST(CleanCommand, WithoutATerminalOrYesNothingIsScannedOrRemoved)
{
    TempTree home;
    const QString image = home.writeFile("Downloads/a.dmg", 3000);
    const CliRun run = runCli(home.root(), {"clean", "dmg", "--json"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(image));
    EXPECT_FALSE(QFileInfo::exists(home.path("Library/Preferences/com.tovlinsoft.tovlin.plist")));
}

TEST(CleanCommand, YesTrashesEverythingFoundAndReportsIt)
{
    TempTree home;
    const QString image = home.writeFile("Downloads/a.dmg", 3000);
    const CliRun run = runCli(home.root(), {"clean", "dmg", "--yes", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();

    const QJsonObject report = QJsonDocument::fromJson(run.output.trimmed()).object();
    EXPECT_EQ(report.value("module").toString(), "dmg");
    EXPECT_EQ(report.value("freed").toInteger(), 3000);
    EXPECT_EQ(report.value("failed").toInteger(), 0);
    const QJsonArray deleted = report.value("deleted").toArray();
    ASSERT_EQ(deleted.size(), 1);
    const QJsonObject record = deleted[0].toObject();
    EXPECT_EQ(record.value("name").toString(), "a.dmg");
    EXPECT_EQ(record.value("original").toString(), image);
    EXPECT_EQ(record.value("trash").toString(), home.path(".Trash/a.dmg"));
    EXPECT_EQ(record.value("size").toInteger(), 3000);
    EXPECT_FALSE(record.value("id").toString().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(image));
    EXPECT_TRUE(QFileInfo::exists(home.path(".Trash/a.dmg")));

    // The totals land where the application keeps them.
    const QVariantMap defaults = storedDefaults(home);
    EXPECT_EQ(defaults.value("lastFreedSize"), QVariant(qint64(3000)));
    EXPECT_EQ(defaults.value("lastScanTotalSize"), QVariant(qint64(3000)));
    EXPECT_EQ(defaults.value("lastScanDate").typeId(), QMetaType::QDateTime);
}

TEST(CleanCommand, SimultaneousExclusionsAreAllKept)
{
    TempTree home;
    std::vector<std::unique_ptr<QProcess>> processes;
    QStringList folders;
    for (int i = 0; i < 20; ++i) {
        folders << home.makeDir(QStringLiteral("f%1").arg(i));
        auto process = std::make_unique<QProcess>();
        tovlin::test::startCli(*process, home.root(), {"exclude", "add", folders.last()});
        processes.push_back(std::move(process));
    }
    for (auto& process : processes)
        EXPECT_EQ(tovlin::test::finishProgram(*process, 60000).exitCode, 0);
    QStringList listed = QString::fromUtf8(runCli(home.root(), {"exclude", "list"}).output).split('\n', Qt::SkipEmptyParts);
    listed.sort();
    folders.sort();
    EXPECT_EQ(listed, folders);
}

TEST(CleanCommand, SettingsThatCannotBeSavedOrReadAreReported)
{
    TempTree home;
    const QString folder = home.makeDir("Projects");
    home.writeFile("Library", 1);  // no preferences folder can be made below a file
    const CliRun failed = runCli(home.root(), {"exclude", "add", folder});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.error.contains("could not be saved")) << failed.error.toStdString();
    EXPECT_TRUE(failed.output.isEmpty());

    // A damaged file is set aside and the user is told; listing writes nothing back.
    TempTree other;
    const QString prefs = other.writeFile("Library/Preferences/com.tovlinsoft.tovlin.plist", QByteArray("<plist>damaged"));
    const CliRun listed = runCli(other.root(), {"exclude", "list"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_TRUE(listed.error.contains("kept as")) << listed.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(prefs));
}

TEST(CleanCommand, ExcludedFoldersAreEditedAndHonoured)
{
    TempTree home;
    const QString kept = home.writeFile("Downloads/keep/k.dmg", 100);
    const QString removed = home.writeFile("Downloads/r.dmg", 200);
    const QString folder = home.path("Downloads/keep");

    EXPECT_EQ(runCli(home.root(), {"exclude", "add", folder}).exitCode, 0);
    EXPECT_EQ(runCli(home.root(), {"exclude", "add", folder + "/"}).exitCode, 0);  // already listed
    EXPECT_EQ(runCli(home.root(), {"exclude", "add", home.path("missing")}).exitCode, 2);
    EXPECT_EQ(runCli(home.root(), {"exclude", "list"}).output, (folder + "\n").toUtf8());

    const CliRun clean = runCli(home.root(), {"clean", "dmg", "--yes", "--json"});
    ASSERT_EQ(clean.exitCode, 0) << clean.error.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(clean.output.trimmed()).object().value("freed").toInteger(), 200);
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_FALSE(QFileInfo::exists(removed));

    EXPECT_EQ(runCli(home.root(), {"exclude", "remove", folder}).exitCode, 0);
    EXPECT_EQ(runCli(home.root(), {"exclude", "remove", folder}).exitCode, 1);
    EXPECT_TRUE(runCli(home.root(), {"exclude", "list"}).output.isEmpty());
    EXPECT_EQ(storedDefaults(home).value("excludedFolders"), QVariant(QVariantList()));
}
