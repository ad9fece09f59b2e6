/*
 * Checks DefaultsDatabase, a key-value store kept as a property list file at a standard path under
 * a home folder. Tests write through one instance and read through another, run writers side by
 * side in one process and across threads, and kill a separate writer process mid-write. They then
 * look at what plist::readFile and the folder listing find on disk: values with their types, no
 * temporary file left, unusable files set aside, links written through, unchanged files not
 * rewritten, and unsavable writes thrown as FileError.
 */
#include "DefaultsDatabase.h"
#include "FileError.h"
#include "PropertyList.h"
#include "TempTree.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// The store's path for a home folder inside the temporary tree; nothing on that path exists until
// the store writes, so it must create the folders itself.
QString prefsFile(const TempTree& tree) { return DefaultsDatabase::standardPath(tree.path(QStringLiteral("home"))); }

// Lists every file in the folder holding path, hidden ones too, sorted by name, so a temporary
// file left beside the store shows up as an extra entry.
QStringList filesBeside(const QString& path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

// The inner block ends the writing instance before a second one opens the file, so every value has
// to be on disk by then. Five keys are set and one removed, which leaves four.
TEST(DefaultsDatabase, StoresEachTypeAndAnotherInstanceReadsIt)
{
    TempTree tree;
    const QString path = prefsFile(tree);
    EXPECT_TRUE(path.endsWith(QLatin1String("/Library/Preferences/com.tovlinsoft.tovlin.plist")));
    const QDateTime date = QDateTime::fromSecsSinceEpoch(1765500000, Qt::UTC);
    {
        DefaultsDatabase defaults(path);  // the folders do not exist yet
        defaults.setObject(QStringLiteral("date"), date);
        // 9,000,000,000,000 is far beyond 32 bits; reading it back as LongLong shows integers keep
        // their width and type.
        defaults.setObject(QStringLiteral("big"), qint64(9'000'000'000'000LL));
        defaults.setObject(QStringLiteral("flag"), true);
        defaults.setObject(QStringLiteral("list"), QVariantList{QStringLiteral("b"), QStringLiteral("a")});
        defaults.setObject(QStringLiteral("gone"), QStringLiteral("x"));
        defaults.removeObject(QStringLiteral("gone"));
    }
    DefaultsDatabase reopened(path);
    EXPECT_EQ(reopened.object(QStringLiteral("date")).toDateTime(), date);
    EXPECT_EQ(reopened.object(QStringLiteral("big")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(reopened.object(QStringLiteral("big")).toLongLong(), 9'000'000'000'000LL);
    EXPECT_EQ(reopened.object(QStringLiteral("flag")).typeId(), QMetaType::Bool);
    EXPECT_EQ(reopened.object(QStringLiteral("list")).toList(), (QVariantList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_FALSE(reopened.object(QStringLiteral("gone")).isValid());
    // What is on disk is a plain property list, with no temporary file left beside it.
    EXPECT_EQ(plist::readFile(path).toMap().size(), 4);
    EXPECT_EQ(filesBeside(path), QStringList{QStringLiteral("com.tovlinsoft.tovlin.plist")});
}

// The folder name holds characters plist::toXml refuses, which the last check shows by expecting
// PropertyListError. The store still saves and reads it back, without setting the file aside. Tab
// and newline in "plain" must also come back unchanged.
TEST(DefaultsDatabase, TextXmlCannotCarryIsKeptInTheBinaryForm)
{
    TempTree tree;
    const QString path = prefsFile(tree);
    const QString folder = QStringLiteral("/home/u/odd\x08name\x1b[31m");
    {
        DefaultsDatabase defaults(path);
        defaults.setObject(QStringLiteral("plain"), QStringLiteral("a\tb\nc"));
        defaults.setObject(QStringLiteral("folders"), QVariantList{folder});
    }
    DefaultsDatabase reopened(path);
    EXPECT_EQ(reopened.object(QStringLiteral("folders")).toList(), QVariantList{folder});
    EXPECT_EQ(reopened.object(QStringLiteral("plain")).toString(), QStringLiteral("a\tb\nc"));
    EXPECT_FALSE(reopened.setAsidePath());  // nothing was found unreadable
    EXPECT_THROW(plist::toXml(QVariantMap{{QStringLiteral("k"), folder}}), plist::PropertyListError);
}

// Two instances on one path each keep a copy in memory. first does not see b until reload, yet
// second's write kept a, so a write must combine with what is on disk rather than replace it with
// its own copy.
TEST(DefaultsDatabase, WritersKeepEachOthersKeysAndReloadShowsThem)
{
    TempTree tree;
    const QString path = prefsFile(tree);
    DefaultsDatabase first(path);
    DefaultsDatabase second(path);
    first.setObject(QStringLiteral("a"), qint64(1));
    second.setObject(QStringLiteral("b"), qint64(2));

    EXPECT_FALSE(first.object(QStringLiteral("b")).isValid());
    first.reload();
    EXPECT_EQ(first.object(QStringLiteral("b")).toLongLong(), 2);
    // A fresh instance lists both keys, a before b.
    EXPECT_EQ(DefaultsDatabase(path).dictionary().keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// Three unusable contents: text that is no property list, XML cut off inside a dict, and a valid
// list whose top level is not a dictionary. In each the store starts empty and moves the old
// bytes, unchanged, to a file named after path plus ".corrupt-", reported by setAsidePath. A later
// write then makes a readable file again.
TEST(DefaultsDatabase, AnUnusableFileIsKeptAsideAndTheStoreStartsEmpty)
{
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"garbage", QByteArrayLiteral("this is not a property list")},
        {"truncated", QByteArrayLiteral("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>")},
        {"array at the top", plist::toXml(QVariantList{QStringLiteral("x")})},
    };
    // Each case gets its own tree, so one case's file or aside copy never reaches the next.
    for (const auto& c : cases) {
        TempTree tree;
        const QString path = prefsFile(tree);
        // Written at the very path prefsFile gives, before any instance opens it.
        tree.writeFile(QStringLiteral("home/Library/Preferences/com.tovlinsoft.tovlin.plist"), c.content);

        DefaultsDatabase defaults(path);
        EXPECT_TRUE(defaults.dictionary().isEmpty()) << c.what;
        ASSERT_TRUE(defaults.setAsidePath()) << c.what;
        EXPECT_TRUE(defaults.setAsidePath()->startsWith(path + QStringLiteral(".corrupt-"))) << c.what;
        QFile aside(*defaults.setAsidePath());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(aside.readAll(), c.content) << c.what;

        defaults.setObject(QStringLiteral("k"), true);
        EXPECT_EQ(DefaultsDatabase(path).object(QStringLiteral("k")), QVariant(true)) << c.what;
    }
}

// Four threads write 25 distinct keys each, 100 in all. Two share one instance, so one instance is
// used from several threads at once; two have their own, so separate writers to one file must not
// drop each other's keys. All 100 keys on disk and a single file in the folder show no write lost
// a key or left a temporary file.
TEST(DefaultsDatabase, ConcurrentWritersNeverCorruptTheFile)
{
    TempTree tree;
    const QString path = prefsFile(tree);
    DefaultsDatabase shared(path);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // Two threads share one instance, two have their own.
            DefaultsDatabase own(path);
            DefaultsDatabase& defaults = t < 2 ? shared : own;
            for (int i = 0; i < 25; ++i)
                defaults.setObject(QStringLiteral("t%1-%2").arg(t).arg(i), qint64(i));
        });
    }
    for (auto& thread : threads)
        thread.join();
    const QVariantMap stored = plist::readFile(path).toMap();
    EXPECT_EQ(stored.size(), 100);
    EXPECT_EQ(filesBeside(path).size(), 1);
}

// Starts the writer program, waits for its first output, kills it 0 to 39 ms later and opens the
// file, for up to 3 seconds or 40 kills. More than 5 kills are needed for the test to mean
// anything.
TEST(DefaultsDatabase, AWriterKilledMidWriteLeavesAWholeFile)
{
    TempTree tree;
    const QString path = prefsFile(tree);
    QElapsedTimer clock;
    clock.start();
    int kills = 0;
    while (clock.elapsed() < 3000 && kills < 40) {
        QProcess writer;
        // TOVLIN_DEFAULTS_WRITER names the writer program, which gets the store's path as its only
        // argument.
        writer.start(QStringLiteral(TOVLIN_DEFAULTS_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted());
        // The writer prints only after its first whole round is stored, so each kill lands after a
        // complete file exists.
        ASSERT_TRUE(writer.waitForReadyRead(10000));
        QThread::msleep(QRandomGenerator::global()->bounded(40));
        writer.kill();
        writer.waitForFinished();
        ++kills;

        DefaultsDatabase defaults(path);
        // A file that parses leaves nothing set aside; any set-aside path here means a torn write.
        ASSERT_FALSE(defaults.setAsidePath()) << "torn file after kill " << kills;
        // A kill between creating the temporary file and renaming it leaves it behind;
        // the next write clears it away.
        defaults.setObject(QStringLiteral("checked"), true);
        ASSERT_EQ(filesBeside(path), QStringList{QFileInfo(path).fileName()}) << "after kill " << kills;
        const QVariantList blob = defaults.object(QStringLiteral("blob")).toList();
        // Every round writes 2000 entries, so a shorter list means a partial value.
        ASSERT_EQ(blob.size(), 2000) << "after kill " << kills;
        EXPECT_TRUE(blob.last().toString().startsWith(QLatin1String("entry 1999 of round ")));
        // The file holds one writer's whole state: its blob and round agree.
        const qint64 round = defaults.object(QStringLiteral("round")).toLongLong();
        const QString lastEntry = blob.last().toString();
        EXPECT_TRUE(lastEntry == QStringLiteral("entry 1999 of round %1").arg(round) ||
                    lastEntry == QStringLiteral("entry 1999 of round %1").arg(round + 1))
            << qPrintable(lastEntry) << " with round " << round;
    }
    EXPECT_GT(kills, 5);
}

// The store path is a link to a file that does not exist yet in another folder. Writes must go to
// the target and keep the link: the link stays a link, the target holds both keys, and no
// temporary file is left beside the target.
TEST(DefaultsDatabase, AFileThatIsALinkIsWrittenThroughToItsTarget)
{
    TempTree tree;
    const QString target = tree.path(QStringLiteral("dotfiles/tovlin.plist"));
    tree.makeDir(QStringLiteral("dotfiles"));
    const QString path = prefsFile(tree);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);

    DefaultsDatabase(path).setObject(QStringLiteral("a"), qint64(1));  // the target does not exist yet
    DefaultsDatabase(path).setObject(QStringLiteral("b"), qint64(2));

    EXPECT_TRUE(QFileInfo(path).isSymLink());
    const QVariantMap stored = plist::readFile(target).toMap();
    EXPECT_EQ(stored.value(QStringLiteral("a")), QVariant(qint64(1)));
    EXPECT_EQ(stored.value(QStringLiteral("b")), QVariant(qint64(2)));
    EXPECT_EQ(filesBeside(target), QStringList{QStringLiteral("tovlin.plist")});
}

// modify runs its function on the values on disk at that moment, not on the instance's copy:
// second opened before first stored "a", yet its appended "b" follows "a". Afterwards, a no-op
// modify and a setObject of the value already there must leave the same inode, so neither replaced
// the file.
TEST(DefaultsDatabase, ModifyChangesWhatIsOnDiskNowAndWritesOnlyAChange)
{
    TempTree tree;
    const QString path = prefsFile(tree);
    DefaultsDatabase first(path);
    DefaultsDatabase second(path);
    first.setObject(QStringLiteral("list"), QVariantList{QStringLiteral("a")});
    // second loaded before "a" was stored; its change still starts from "a".
    second.modify([](QVariantMap& values) {
        QVariantList list = values.value(QStringLiteral("list")).toList();
        list << QStringLiteral("b");
        values.insert(QStringLiteral("list"), list);
    });
    EXPECT_EQ(plist::readFile(path).toMap().value(QStringLiteral("list")),
              QVariant(QVariantList{QStringLiteral("a"), QStringLiteral("b")}));

    // Both structs start zeroed, so a failed stat leaves equal inode numbers rather than stack
    // leftovers.
    struct stat before {}, after {};
    ::stat(QFile::encodeName(path).constData(), &before);
    first.modify([](QVariantMap&) {});
    first.setObject(QStringLiteral("list"), QVariantList{QStringLiteral("a"), QStringLiteral("b")});
    ::stat(QFile::encodeName(path).constData(), &after);
    EXPECT_EQ(before.st_ino, after.st_ino) << "the file was rewritten without a change";
}

// A one-byte file sits at home/Library, so the preferences folder cannot be made. setObject throws
// FileError, yet the instance still returns the new value.
TEST(DefaultsDatabase, AWriteThatCannotBeSavedThrowsAndKeepsTheValueForThisRun)
{
    TempTree tree;
    // A file where the preferences folder should be: nothing can be created below it.
    tree.writeFile(QStringLiteral("home/Library"), 1);
    DefaultsDatabase defaults(prefsFile(tree));
    EXPECT_THROW(defaults.setObject(QStringLiteral("k"), true), FileError);
    EXPECT_EQ(defaults.object(QStringLiteral("k")), QVariant(true));
}
