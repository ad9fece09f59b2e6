#include "PhotoLibrary.h"
#include "CliProcess.h"
#include "TempTree.h"

#include <gtest/gtest.h>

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

QString status(const CliRun& run) { return run.lines.isEmpty() ? QString() : run.lines.first().value("status").toString(); }

}  // namespace

TEST(PhotosAccessCommand, SetsTheAnswerTheScanHonours)
{
    TempTree home;
    PhotoLibrary library(PhotoLibrary::defaultLibraryPath(home.root()), PhotoLibrary::defaultAuthorizationPath(home.root()));
    PhotoLibrary::create(library.libraryPath());
    const QString shot = library.importAsset({PhotoMediaType::image, photosubtype::screenshot, 0, 2880, 1800,
                                              QDateTime::currentDateTimeUtc(),
                                              {{PhotoResourceType::photo, home.writeFile("a.png", 700)}}});
    library.importAsset({PhotoMediaType::image, photosubtype::screenshot, 0, 640, 480, std::nullopt,
                         {{PhotoResourceType::photo, home.writeFile("b.png", 300)}}});

    EXPECT_EQ(status(cli(home.root(), {"photos-access", "--json"})), "notDetermined");
    CliRun scan = cli(home.root(), {"scan", "photoLibrary", "--json"});
    EXPECT_EQ(scan.exitCode, 1);
    ASSERT_EQ(scan.lines.size(), 1);
    EXPECT_TRUE(scan.lines[0].value("error").toString().startsWith("Photos access is required to scan your library."));

    EXPECT_EQ(status(cli(home.root(), {"photos-access", "grant", "--json"})), "authorized");
    scan = cli(home.root(), {"scan", "photoLibrary", "--json"});
    ASSERT_EQ(scan.exitCode, 0) << scan.error.toStdString();
    ASSERT_EQ(scan.lines.size(), 3);
    EXPECT_TRUE(scan.lines[0].value("path").toString().startsWith("photos://"));
    EXPECT_TRUE(scan.lines[0].value("name").toString().startsWith(QString::fromUtf8("Screenshot  2880\u00D71800  ")));
    EXPECT_EQ(scan.lines[2].value("totalSize").toInteger(), 1000);

    EXPECT_EQ(status(cli(home.root(), {"photos-access", "limit", shot, "--json"})), "limited");
    scan = cli(home.root(), {"scan", "photoLibrary", "--json"});
    ASSERT_EQ(scan.lines.size(), 2);
    EXPECT_EQ(scan.lines[1].value("totalSize").toInteger(), 700);

    EXPECT_EQ(status(cli(home.root(), {"photos-access", "deny", "--json"})), "denied");
    EXPECT_EQ(cli(home.root(), {"scan", "photoLibrary"}).exitCode, 1);
    EXPECT_EQ(status(cli(home.root(), {"photos-access", "reset", "--json"})), "notDetermined");
}

TEST(PhotosAccessCommand, BadWordsAreUsageErrorsAndChangeNothing)
{
    TempTree home;
    cli(home.root(), {"photos-access", "grant"});
    for (const QStringList& words : {QStringList{"photos-access", "allow"}, QStringList{"photos-access", "grant", "x"},
                                     QStringList{"photos-access", "reset", "now"}}) {
        const CliRun run = cli(home.root(), words);
        EXPECT_EQ(run.exitCode, 2) << words.join(' ').toStdString();
        EXPECT_TRUE(run.error.contains("usage:"));
    }
    EXPECT_EQ(status(cli(home.root(), {"photos-access", "--json"})), "authorized");
}
