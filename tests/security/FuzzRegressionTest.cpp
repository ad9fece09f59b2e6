#include "SecurityFixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>

using namespace tovlin;
using namespace tovlin::test;

// Replays every input kept from fuzzing (the seeds and each crasher found) through the two
// checks that read hostile files. Each must come back, quickly, whatever it returns.
TEST(FuzzRegression, SavedInputsReplay)
{
    const QDir saved(QStringLiteral(TOVLIN_FUZZ_REGRESSIONS));
    const QStringList names = saved.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    SecurityHome home;
    const MalwareScanner scanner = home.scanner();
    const QString extension = home.tree.makeDir(QStringLiteral("ext/abc"));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(saved.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString plist = home.tree.writeFile(QStringLiteral("agents/item.plist"), bytes);
        const QString manifest = home.tree.writeFile(QStringLiteral("ext/abc/manifest.json"), bytes);
        QElapsedTimer timer;
        timer.start();
        (void)scanner.checkLaunchItem(plist, ThreatCategory::launchAgent, true);
        (void)scanner.checkExtensionManifest(manifest, extension);
        EXPECT_LT(timer.elapsed(), 5000);
    }
}
