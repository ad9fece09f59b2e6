#include "CliProcess.h"
#include "FileOperations.h"
#include "FileRemoval.h"
#include "HomeLayouts.h"
#include "SafeFiles.h"
#include "TempTree.h"
#include "Trash.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <barrier>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tovlin;
using tovlin::test::CliRun;
using tovlin::test::TempTree;

namespace {

constexpr int kItems = 100;
constexpr int kRaceMs = 3000;

int countEntries(int dirFd)
{
    const auto names = listNames(dirFd);
    return names ? int(names->size()) : -1;
}

void emptyFolder(int dirFd)
{
    if (const auto names = listNames(dirFd)) {
        for (const NameEntry& entry : *names)
            removeEntry(dirFd, entry.name);
    }
}

// "Documents/work" in a fixture home, which a second process keeps exchanging with
// "Documents/swap", a link to a canary folder outside the home: the folder items go back
// to is the real folder one moment and a link the next.
class SwappedFolder {
public:
    explicit SwappedFolder(const TempTree& tree)
        : m_work(QFile::encodeName(tree.makeDir("home/Documents/work"))),
          m_swap(QFile::encodeName(tree.symlink(tree.makeDir("canary"), "home/Documents/swap")))
    {
        m_realFd = UniqueFd(::open(m_work.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        m_canaryFd = UniqueFd(::open(QFile::encodeName(tree.path("canary")).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    ~SwappedFolder() { stopSwapping(); }

    QString work() const { return QFile::decodeName(m_work); }
    int real() const { return m_realFd.get(); }
    int canary() const { return m_canaryFd.get(); }

    void startSwapping()
    {
        m_swapper = ::fork();
        if (m_swapper == 0) {
            for (;;)
                ::renameat2(AT_FDCWD, m_work.constData(), AT_FDCWD, m_swap.constData(), RENAME_EXCHANGE);
        }
    }
    // Stops the swapping and puts the real folder back at its name.
    void stopSwapping()
    {
        if (m_swapper <= 0)
            return;
        ::kill(m_swapper, SIGKILL);
        ::waitpid(m_swapper, nullptr, 0);
        m_swapper = -1;
        struct stat st {};
        if (::lstat(m_work.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            ::renameat2(AT_FDCWD, m_work.constData(), AT_FDCWD, m_swap.constData(), RENAME_EXCHANGE);
    }

    // Puts kItems new files in the real folder and moves them to the Trash.
    void trashItems(const Trash& trash, int round) const
    {
        for (int i = 0; i < kItems; ++i) {
            const QByteArray name = "r" + QByteArray::number(round) + "-" + QByteArray::number(i);
            const int fd = ::openat(m_realFd.get(), name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            ::close(fd);
            trash.trashItem(work() + "/" + QString::fromLatin1(name));
        }
    }

private:
    QByteArray m_work;
    QByteArray m_swap;
    UniqueFd m_realFd;
    UniqueFd m_canaryFd;
    pid_t m_swapper = -1;
};

// The restore this program had: the parent folders made by path, then one rename by path.
// Kept to show the race is real.
void naiveRestore(const Trash& trash, const Trash::TrashedItem& item)
{
    createDirectoryWithIntermediates(QFileInfo(item.originalPath).path());
    moveItem(trash.folder() + "/" + item.name, item.originalPath);
}

void removeWhatIsLeft(const Trash& trash)
{
    const ScanRoot files = ScanRoot::capture(trash.folder()).value_or(ScanRoot{});
    for (const Trash::TrashedItem& item : trash.trashedItems())
        trash.removeItem(files, item.path);
}

}  // namespace

// restore --all while the folder the items go back to is swapped for a link, round after
// round: no item ever lands where the link points.
TEST(RestoreRace, ASwappedOriginalFolderNeverRedirectsRestore)
{
    TempTree tree;
    SwappedFolder folder(tree);
    const QString home = tree.path("home");
    const Trash trash(test::linuxPlaces(home).trash);

    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    int restored = 0;
    int refused = 0;
    while (clock.elapsed() < kRaceMs) {
        folder.trashItems(trash, rounds++);
        folder.startSwapping();
        const CliRun run = tovlin::test::runCli(home, {"restore", "--all"}, "linux");
        folder.stopSwapping();
        ASSERT_NE(run.exitCode, -1);
        restored += countEntries(folder.real());
        refused += int(trash.trashedItems().size());
        emptyFolder(folder.real());
        removeWhatIsLeft(trash);
        if (countEntries(folder.canary()) != 0)
            break;
    }
    std::cout << "restore --all against a swapped folder: " << rounds << " rounds of " << kItems << " items, "
              << restored << " put back, " << refused << " refused, " << countEntries(folder.canary())
              << " in the link's target\n";
    EXPECT_GT(restored, 0) << "nothing was ever put back: the race was not exercised";
    EXPECT_GT(refused, 0) << "no restore ever met the link: the race was not exercised";
    EXPECT_EQ(countEntries(folder.canary()), 0);
}

TEST(RestoreRace, NaiveRestoreBySwappedPathLandsInTheLinksTarget)
{
    TempTree tree;
    SwappedFolder folder(tree);
    const Trash trash(test::linuxPlaces(tree.path("home")).trash);

    QElapsedTimer clock;
    clock.start();
    for (int round = 0; clock.elapsed() < kRaceMs && countEntries(folder.canary()) == 0; ++round) {
        folder.trashItems(trash, round);
        folder.startSwapping();
        for (const Trash::TrashedItem& item : trash.trashedItems()) {
            try {
                naiveRestore(trash, item);
            } catch (const FileError&) {
            }
        }
        folder.stopSwapping();
        emptyFolder(folder.real());
        removeWhatIsLeft(trash);
    }
    EXPECT_GT(countEntries(folder.canary()), 0) << "the naive restore was never redirected: the race test could not fail";
}

namespace {

constexpr int kFolders = 40;
constexpr int kFilesPerFolder = 200;

// kFolders folders of kFilesPerFolder files each, moved to the Trash from "Projects".
void trashFolders(const TempTree& tree, const Trash& trash)
{
    for (int i = 0; i < kFolders; ++i) {
        const QString folder = tree.makeDir(QStringLiteral("home/Projects/p%1").arg(i));
        for (int f = 0; f < kFilesPerFolder; ++f)
            tree.writeFile(QStringLiteral("home/Projects/p%1/f%2").arg(i).arg(f), 1);
        trash.trashItem(folder);
    }
}

// Folders reported as put back that are not whole at their place.
int brokenFolders(const TempTree& tree, const QList<int>& putBack)
{
    int broken = 0;
    for (int i : putBack) {
        if (QDir(tree.path(QStringLiteral("home/Projects/p%1").arg(i))).entryList(QDir::Files).size() != kFilesPerFolder)
            ++broken;
    }
    return broken;
}

// Runs emptying and putting back at once: one thread empties the folders from the first,
// the other puts them back from the last, so that the two meet on a folder half-way.
// Returns the folders reported as put back.
QList<int> meetHalfWay(const std::function<void(int)>& empty, const std::function<bool(int)>& putBack)
{
    QList<int> back;
    std::barrier start(2);
    std::thread emptier([&] {
        start.arrive_and_wait();
        for (int i = 0; i < kFolders; ++i)
            empty(i);
    });
    start.arrive_and_wait();
    for (int i = kFolders - 1; i >= 0; --i) {
        if (putBack(i))
            back << i;
    }
    emptier.join();
    return back;
}

}  // namespace

// Putting back and emptying the same Trash at once: every folder reported as put back is
// whole; the emptying never reaches a folder that has left the Trash.
TEST(RestoreRace, EmptyingNeverReachesAFolderPutBack)
{
    constexpr int kRounds = 6;
    int putBack = 0;
    int emptied = 0;
    int broken = 0;
    for (int round = 0; round < kRounds; ++round) {
        TempTree tree;
        const Trash trash(test::linuxPlaces(tree.makeDir("home")).trash);
        trashFolders(tree, trash);
        const ScanRoot files = *ScanRoot::capture(trash.folder());
        const OpenTrash opened = trash.open();
        const QList<int> back = meetHalfWay(
            [&](int i) {
                try {
                    trash.removeItem(files, trash.folder() + QStringLiteral("/p%1").arg(i));
                    ++emptied;
                } catch (const FileError&) {
                }
            },
            [&](int i) {
                try {
                    opened.restore(QStringLiteral("p%1").arg(i));
                    return true;
                } catch (const FileError&) {
                    return false;
                }
            });
        putBack += int(back.size());
        broken += brokenFolders(tree, back);
    }
    std::cout << "restore racing the emptying: " << kRounds << " rounds of " << kFolders << " folders, " << putBack
              << " put back, " << emptied << " emptied, " << broken << " put back broken\n";
    EXPECT_GT(putBack, 0);
    EXPECT_GT(emptied, 0);
    EXPECT_EQ(broken, 0);
}

TEST(RestoreRace, NaiveEmptyingReachesFoldersPutBack)
{
    int broken = 0;
    for (int round = 0; round < 20 && broken == 0; ++round) {
        TempTree tree;
        const Trash trash(test::linuxPlaces(tree.makeDir("home")).trash);
        trashFolders(tree, trash);
        const QList<int> back = meetHalfWay(
            [&](int i) {
                try {
                    removeItem(trash.folder() + QStringLiteral("/p%1").arg(i));
                } catch (const FileError&) {
                }
            },
            [&](int i) {
                try {
                    moveItem(trash.folder() + QStringLiteral("/p%1").arg(i), tree.path(QStringLiteral("home/Projects/p%1").arg(i)));
                    return true;
                } catch (const FileError&) {
                    return false;
                }
            });
        broken += brokenFolders(tree, back);
    }
    EXPECT_GT(broken, 0) << "the naive emptying never reached a folder put back: the race test could not fail";
}

// The same race between two processes: restore --all started while clean trash --yes is
// emptying the Trash.
TEST(RestoreRace, RestoreAllBesideCleanTrashPutsBackOnlyWholeFolders)
{
    constexpr int kRounds = 4;
    int putBack = 0;
    int broken = 0;
    int contested = 0;
    for (int round = 0; round < kRounds; ++round) {
        TempTree tree;
        const QString home = tree.makeDir("home");
        const Trash trash(test::linuxPlaces(home).trash);
        trashFolders(tree, trash);

        QProcess clean;
        tovlin::test::startCli(clean, home, {"clean", "trash", "--yes"}, "linux");
        // Started once the emptying has begun, so that the two overlap.
        QElapsedTimer wait;
        wait.start();
        while (QDir(trash.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() == kFolders
               && clean.state() == QProcess::Running && wait.elapsed() < 10000)
            QThread::usleep(200);
        const CliRun restore = tovlin::test::runCli(home, {"restore", "--all", "--json"}, "linux");
        tovlin::test::finishProgram(clean, 60000);

        QList<int> back;
        for (const QJsonObject& line : restore.jsonLines()) {
            if (line.value("restored").toBool())
                back << QFileInfo(line.value("original").toString()).fileName().mid(1).toInt();
        }
        putBack += int(back.size());
        broken += brokenFolders(tree, back);
        if (!back.isEmpty() && back.size() < kFolders)
            ++contested;
    }
    std::cout << "restore --all beside clean trash --yes: " << kRounds << " rounds, " << contested
              << " contested, " << putBack << " folders put back, " << broken << " broken\n";
    EXPECT_EQ(broken, 0);
}
