/*
 * Exercises the photos-access command end to end against a photo library built in a temporary
 * home. The answer it stores decides whether a photoLibrary scan runs and which assets it sees.
 * The local CliRun keeps the exit code, the parsed JSON lines and the stderr text, and status
 * reads the status field of the first line. Other tests check that bad words leave the answer
 * unchanged. They also check that an answer file that is a FIFO, a device node or a symbolic link
 * is never blocked on, read without end, or written through.
 */
#include "PhotoLibrary.h"
#include "CliProcess.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

struct CliRun {
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString error;
};

CliRun cli(const QString& home, const QStringList& arguments)
{
    const tovlin::test::CliRun output = tovlin::test::runCli(home, arguments);
    return {output.exitCode, output.jsonLines(), QString::fromUtf8(output.error)};
}

// Empty when there is no output, so a command that printed nothing compares unequal to any
// expected status.
QString status(const CliRun& run) { return run.lines.isEmpty() ? QString() : run.lines.first().value("status").toString(); }

}  // namespace

TEST(PhotosAccessCommand, SetsTheAnswerTheScanHonours)
{
    TempTree home;
    // The library and the answer file both sit at their default places under the home, where the
    // command finds them when given only the home.
    PhotoLibrary library(PhotoLibrary::defaultLibraryPath(home.root()), PhotoLibrary::defaultAuthorizationPath(home.root()));
    PhotoLibrary::create(library.libraryPath());
    // Two screenshots of 700 and 300 bytes; the first one's id is kept to limit access to it
    // later, and the second has no creation time.
    const QString shot = library.importAsset({PhotoMediaType::image, photosubtype::screenshot, 0, 2880, 1800,
                                              QDateTime::currentDateTimeUtc(),
                                              {{PhotoResourceType::photo, home.writeFile("a.png", 700)}}});
    library.importAsset({PhotoMediaType::image, photosubtype::screenshot, 0, 640, 480, std::nullopt,
                         {{PhotoResourceType::photo, home.writeFile("b.png", 300)}}});

    EXPECT_EQ(status(cli(home.root(), {"photos-access", "--json"})), "notDetermined");
    CliRun scan = cli(home.root(), {"scan", "photoLibrary", "--json"});
    // With no answer stored, the scan fails with exit 1 and a single error line.
    EXPECT_EQ(scan.exitCode, 1);
    ASSERT_EQ(scan.lines.size(), 1);
    EXPECT_TRUE(scan.lines[0].value("error").toString().startsWith("Photos access is required to scan your library."));

    EXPECT_EQ(status(cli(home.root(), {"photos-access", "grant", "--json"})), "authorized");
    scan = cli(home.root(), {"scan", "photoLibrary", "--json"});
    ASSERT_EQ(scan.exitCode, 0) << scan.error.toStdString();
    // Two asset lines, then a total: 700 + 300 = 1000 bytes.
    ASSERT_EQ(scan.lines.size(), 3);
    EXPECT_TRUE(scan.lines[0].value("path").toString().startsWith("photos://"));
    EXPECT_TRUE(scan.lines[0].value("name").toString().startsWith(QString::fromUtf8("Screenshot  2880\u00D71800  ")));
    EXPECT_EQ(scan.lines[2].value("totalSize").toInteger(), 1000);

    EXPECT_EQ(status(cli(home.root(), {"photos-access", "limit", shot, "--json"})), "limited");
    scan = cli(home.root(), {"scan", "photoLibrary", "--json"});
    // Once access is limited to the first screenshot, the scan sees one asset and a total of 700.
    ASSERT_EQ(scan.lines.size(), 2);
    EXPECT_EQ(scan.lines[1].value("totalSize").toInteger(), 700);

    EXPECT_EQ(status(cli(home.root(), {"photos-access", "deny", "--json"})), "denied");
    EXPECT_EQ(cli(home.root(), {"scan", "photoLibrary"}).exitCode, 1);
    EXPECT_EQ(status(cli(home.root(), {"photos-access", "reset", "--json"})), "notDetermined");
}

TEST(PhotosAccessCommand, BadWordsAreUsageErrorsAndChangeNothing)
{
    TempTree home;
    // Stores a known answer first, so the final check shows the bad commands did not change it.
    cli(home.root(), {"photos-access", "grant"});
    // An unknown word, and extra words after grant or reset, must each be rejected as a usage
    // error with exit 2.
    for (const QStringList& words : {QStringList{"photos-access", "allow"}, QStringList{"photos-access", "grant", "x"},
                                     QStringList{"photos-access", "reset", "now"}}) {
        const CliRun run = cli(home.root(), words);
        EXPECT_EQ(run.exitCode, 2) << words.join(' ').toStdString();
        EXPECT_TRUE(run.error.contains("usage:"));
    }
    EXPECT_EQ(status(cli(home.root(), {"photos-access", "--json"})), "authorized");
}

TEST(PhotosAccessCommand, AnAnswerFileThatIsNoFileIsNotWaitedOnOrReadWithoutEnd)
{
    // A FIFO nobody writes to held the reader forever; an endless device (a node of the
    // kernel's zero device, made in the test's folder) fed it until the process was
    // killed. Both now read as "not asked yet", at once, and answering again replaces them
    // with a file of its own.
    struct Case {
        const char* what;
        mode_t type;
    };
    for (const Case& c : {Case{"a FIFO", S_IFIFO}, Case{"an endless device", S_IFCHR}}) {
        // Making a character device node needs root; without it only the FIFO case runs.
        if (c.type == S_IFCHR && ::geteuid() != 0)
            continue;  // only root makes device nodes
        TempTree home;
        const QString path = PhotoLibrary::defaultAuthorizationPath(home.root());
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_EQ(::mknod(QFile::encodeName(path).constData(), c.type | 0600, c.type == S_IFCHR ? makedev(1, 5) : 0), 0)
            << c.what;
        // The 10-second limit makes a blocking read fail the test rather than hang it.
        const tovlin::test::CliRun run = tovlin::test::runCli({"photos-access", "--json"},
                                                              {.home = home.root(), .timeoutMs = 10000});
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.error.toStdString();
        // Wraps the raw run in the local shape so status can read its first JSON line.
        EXPECT_EQ(status({run.exitCode, run.jsonLines(), {}}), "notDetermined") << c.what;

        EXPECT_EQ(status(cli(home.root(), {"photos-access", "grant", "--json"})), "authorized") << c.what;
        // lstat looks at the entry itself: granting must have replaced the node with a regular
        // file.
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what;
    }
}

TEST(PhotosAccessCommand, AnAnswerIsNeverWrittenThroughALink)
{
    TempTree home;
    const QString victim = home.writeFile("victim", QByteArray("precious"));
    const QString path = PhotoLibrary::defaultAuthorizationPath(home.root());
    QDir().mkpath(QFileInfo(path).path());
    // The answer path is now a link to a file holding 'precious'. Granting must leave that file's
    // bytes unchanged and put an entry of its own at the path.
    ASSERT_TRUE(QFile::link(victim, path));
    EXPECT_EQ(status(cli(home.root(), {"photos-access", "grant", "--json"})), "authorized");
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
}
