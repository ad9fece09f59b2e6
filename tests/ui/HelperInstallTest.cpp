// Installing the helper from a screen, with the real registration: a pkexec that takes
// its time, an installer and a launchctl written as scripts. The window keeps turning
// while the password request is open, and the failure keeps its domain and code.
#include "FixtureWorld.h"
#include "HelperRegistration.h"
#include "Permissions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tovlin::ui::test {
namespace {

class Scripts {
public:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString write(const QString& name, const QByteArray& body) const
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(body);
        out.close();
        return file;
    }

    QString script(const QString& name, const QByteArray& body) const
    {
        const QString file = write(name, "#!/bin/sh\n" + body);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }

private:
    QTemporaryDir m_dir;
};

// A helper shipped with the application, a pkexec that answers pkexecStatus after a
// while, and a launchctl that knows the job once the installer has run.
HelperInstallation slowInstallation(const Scripts& scripts, int pkexecStatus)
{
    HelperInstallation paths;
    paths.bundledFolder = scripts.path(QStringLiteral("app/helper"));
    paths.unitFolder = scripts.path(QStringLiteral("etc/systemd/system"));
    QDir().mkpath(paths.unitFolder);
    scripts.write(QStringLiteral("app/helper/com.tovlinsoft.tovlin.helper.socket"), "[Socket]\n");
    scripts.script(QStringLiteral("app/helper/tovlin-helper-install"), "exit 0\n");
    const QByteArray marker = scripts.path(QStringLiteral("registered")).toUtf8();
    paths.systemctl = scripts.script(QStringLiteral("systemctl"), "echo disabled\n");
    paths.pkexec = scripts.script(QStringLiteral("pkexec"), "sleep 0.6\n"
                                      + (pkexecStatus == 0 ? "touch '" + marker + "'\n" : QByteArray())
                                      + "exit " + QByteArray::number(pkexecStatus) + "\n");
    paths.launchctl = scripts.script(QStringLiteral("launchctl"), "test -e '" + marker + "'\n");
    return paths;
}

Permissions::Environment environmentOf(const HelperInstallation& installation)
{
    Permissions::Environment environment;
    environment.helperInstalledProbe = [installation] { return helperInstalled(installation); };
    environment.registerHelper = [installation] { registerHelper(installation); };
    environment.installedLocation = true;
    return environment;
}

bool settled(const Permissions& permissions)
{
    return QTest::qWaitFor([&] { return !permissions.helperInstalling() && !permissions.refreshing(); }, 10000);
}

TEST(HelperInstall, RegistersOffTheMainThreadAndKeepsTheFailuresDomainAndCode)
{
    struct Case {
        const char* name;
        int pkexecStatus;
        bool installed;
        QString failure;
        QString moduleScreenText;
    };
    const Case cases[] = {
        {"installed", 0, true, QString(), QString()},
        {"dismissed", 126, false,
         QStringLiteral("The helper was not allowed to be installed. (domain=SMAppServiceErrorDomain code=2)"),
         qtTrId("modulescan.error.helper.notAllowed")},
        {"installer failed", 12, false,
         QStringLiteral("The helper installer failed with status 12. (domain=SMAppServiceErrorDomain code=3)"),
         QStringLiteral("The helper installer failed with status 12. (domain=SMAppServiceErrorDomain code=3)")},
    };
    fixture::FixtureWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scripts scripts;
        Permissions permissions(environmentOf(slowInstallation(scripts, c.pkexecStatus)), world.scanStore());

        // The main thread keeps turning while the password request is open.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        QElapsedTimer clock;
        clock.start();
        permissions.installHelper();
        EXPECT_LT(clock.elapsed(), 200);
        EXPECT_TRUE(permissions.helperInstalling());
        permissions.installHelper();  // a second press while one runs changes nothing

        ASSERT_TRUE(settled(permissions));
        EXPECT_GT(ticks, 10);
        // The status was asked again after the attempt.
        EXPECT_EQ(permissions.helperInstalled(), c.installed);
        EXPECT_EQ(permissions.helperFailure(), c.failure);
        EXPECT_EQ(permissions.helperError(), c.moduleScreenText);
    }
}

TEST(HelperInstall, TheNextAttemptClearsTheLastFailure)
{
    fixture::FixtureWorld world;
    Scripts scripts;
    const HelperInstallation installation = slowInstallation(scripts, 126);
    Permissions permissions(environmentOf(installation), world.scanStore());
    permissions.installHelper();
    ASSERT_TRUE(settled(permissions));
    ASSERT_FALSE(permissions.helperFailure().isEmpty());

    // Now the application lacks the helper's installer: a not-found failure replaces it.
    QFile::remove(installation.bundledFolder + QStringLiteral("/tovlin-helper-install"));
    permissions.installHelper();
    EXPECT_TRUE(permissions.helperFailure().isEmpty());
    ASSERT_TRUE(settled(permissions));
    EXPECT_EQ(permissions.helperFailure(),
              QStringLiteral("The helper was not found in the application. (domain=SMAppServiceErrorDomain code=1)"));
    EXPECT_EQ(permissions.helperError(), qtTrId("modulescan.error.helper.notFound"));
}

}  // namespace
}  // namespace tovlin::ui::test
