#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

using namespace tovlin::fuzz;

namespace {

struct Saved {
    const char* folder;  // below the fuzz-regressions folder of this directory
    Target target;
};

}  // namespace

// Every input kept from fuzzing, a crasher found then or a seed, goes through its target
// again on every test run: each must come back, quickly, and pass the target's own checks.
TEST(FuzzReplay, SavedInputsPassTheirTargets)
{
    const std::vector<Saved> saved = {
        {"helper-wire", helperWire},         {"property-list", propertyList},
        {"settings-file", settingsFile},     {"docker-output", dockerOutput},
        {"system-tool-output", systemToolOutput}, {"photo-catalogue", photoCatalogue},
        {"security-files", securityFiles},
    };
    for (const Saved& entry : saved) {
        const QDir folder(QStringLiteral(TOVLIN_FUZZ_REGRESSIONS "/") + QString::fromLatin1(entry.folder));
        const QStringList names = folder.entryList(QDir::Files);
        EXPECT_FALSE(names.isEmpty()) << entry.folder << ": no saved inputs";
        for (const QString& name : names) {
            SCOPED_TRACE(std::string(entry.folder) + "/" + name.toStdString());
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QElapsedTimer timer;
            timer.start();
            entry.target(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            EXPECT_LT(timer.elapsed(), 5000);
        }
    }
}
