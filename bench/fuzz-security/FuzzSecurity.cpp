// Feeds one input to both file-reading checks: as a launch-item property list (XML or
// binary, through the bounded property-list reader) and as an extension manifest (JSON).
// Any crash, sanitizer report, leak or hang is a fault; a finding or its absence is not.
#include "MalwareScanner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Every program path counts as unsigned, so the checks go through every rule without
// reading whatever file a mutated plist names.
class UnsignedEverywhere final : public tovlin::CodeSignatureValidator {
public:
    std::optional<int> validate(const QString&, unsigned) const override { return tovlin::codesignstatus::unsignedCode; }
};

struct Harness {
    QTemporaryDir dir;
    QString plistPath = dir.path() + QStringLiteral("/com.example.agent.plist");
    QString extension = dir.path() + QStringLiteral("/aapbdbdomjkkjkaonfhkkikfgjllceb");
    QString manifest = extension + QStringLiteral("/manifest.json");
    tovlin::MalwareScanner scanner{{dir.path(), tovlin::SystemPaths{}, std::make_shared<UnsignedEverywhere>()}};
    Harness() { QDir(dir.path()).mkpath(extension); }
};

void write(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    write(harness.plistPath, data, size);
    (void)harness.scanner.checkLaunchItem(harness.plistPath, tovlin::ThreatCategory::launchAgent, true);
    write(harness.manifest, data, size);
    (void)harness.scanner.checkExtensionManifest(harness.manifest, harness.extension);
    return 0;
}
