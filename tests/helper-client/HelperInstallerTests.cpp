#include "HelperInstaller.h"
#include "TempTree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

// Prefixes the body with a shell line and makes the file readable, writable and executable by its
// owner only.
QString script(const TempTree& tree, const QString& name, const QByteArray& body)
{
    const QString path = tree.writeFile(name, QByteArray("#!/bin/sh\n") + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A helper shipped with the application, a pkexec that takes its time to answer with
// pkexecStatus, and a launchctl that knows the job once the installer has run.
HelperInstallation slowInstallation(const TempTree& tree, int pkexecStatus)
{
    HelperInstallation paths;
    paths.bundledFolder = tree.makeDir(QStringLiteral("app/helper"));
    paths.unitFolder = tree.makeDir(QStringLiteral("etc/systemd/system"));
    tree.writeFile(QStringLiteral("app/helper/com.tovlinsoft.tovlin.helper.socket"), QByteArray("[Socket]\n"));
    script(tree, QStringLiteral("app/helper/tovlin-helper-install"), "exit 0\n");
    const QString marker = tree.path(QStringLiteral("registered"));
    paths.systemctl = script(tree, QStringLiteral("systemctl"), "echo disabled\n");
    // The 0.6 s sleep keeps the attempt running long enough to check that install() returns first
    // and the event loop keeps turning.
    paths.pkexec = script(tree, QStringLiteral("pkexec"),
                          "sleep 0.6\n"
                          + (pkexecStatus == 0 ? "touch '" + marker.toUtf8() + "'\n" : QByteArray())
                          + "exit " + QByteArray::number(pkexecStatus) + "\n");
    // The launchctl stub exits 0 only once the marker exists, so the job counts as known only
    // after a successful pkexec.
    paths.launchctl = script(tree, QStringLiteral("launchctl"), "test -e '" + marker.toUtf8() + "'\n");
    return paths;
}

}  // namespace

TEST(HelperInstaller, RegistersOffTheMainThreadAndWordsFailuresForTheScreen)
{
    struct Case {
        const char* name;
        int pkexecStatus;
        HelperInstaller::MessageStyle style;
        bool installed;
        QString message;
    };
    // Statuses 126 and 127 both give the same not-allowed message, worded for each screen.
    const std::vector<Case> cases = {
        {"installed", 0, HelperInstaller::MessageStyle::settingsScreen, true, QString()},
        {"refused, settings screen", 126, HelperInstaller::MessageStyle::settingsScreen, false,
         QStringLiteral("The helper was not allowed to be installed. (domain=SMAppServiceErrorDomain code=2)")},
        {"refused, module screen", 127, HelperInstaller::MessageStyle::moduleScreen, false, QStringLiteral("The helper was not allowed to be installed. code=2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        HelperInstaller installer(slowInstallation(tree, c.pkexecStatus), c.style);
        QSignalSpy refreshed(&installer, &HelperInstaller::refreshed);

        // The main thread keeps turning while the password request is open.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &installer, [&ticks] { ++ticks; });
        ticker.start(20);
        QElapsedTimer clock;
        clock.start();
        installer.install();
        // install() must come back well before the stub's 0.6 s sleep ends.
        EXPECT_LT(clock.elapsed(), 200);
        EXPECT_TRUE(installer.isInstalling());
        installer.install();  // a second press while one runs changes nothing

        ASSERT_TRUE(QTest::qWaitFor([&] { return !installer.isInstalling(); }, 10000));
        // At a 20 ms interval, more than 10 ticks means the timer kept firing for over 200 ms
        // while the attempt ran.
        EXPECT_GT(ticks, 10);
        EXPECT_EQ(installer.isInstalled(), c.installed);
        EXPECT_EQ(installer.errorMessage(), c.message);
        // The status is asked again after the attempt.
        ASSERT_TRUE(refreshed.wait(5000) || refreshed.count() > 0);
        EXPECT_EQ(installer.isInstalled(), c.installed);
    }
}

TEST(HelperInstaller, NextAttemptClearsTheLastFailure)
{
    TempTree tree;
    HelperInstallation paths = slowInstallation(tree, 126);
    HelperInstaller installer(paths, HelperInstaller::MessageStyle::settingsScreen);
    installer.install();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !installer.isInstalling(); }, 10000));
    ASSERT_FALSE(installer.errorMessage().isEmpty());

    // Now the helper is missing from the application: a not-found failure replaces it.
    QFile::remove(paths.bundledFolder + QStringLiteral("/tovlin-helper-install"));
    QSignalSpy errors(&installer, &HelperInstaller::errorMessageChanged);
    installer.install();
    // The old message is cleared within install() itself, before the new attempt finishes.
    EXPECT_TRUE(installer.errorMessage().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !installer.isInstalling(); }, 10000));
    EXPECT_TRUE(installer.errorMessage().endsWith(QStringLiteral("code=1)")));
    // Two changes in total: the clearing, then the new failure message.
    EXPECT_EQ(errors.count(), 2);  // cleared, then the new failure
}
