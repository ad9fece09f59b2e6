// The security scan reads files any program of the user may have written, and the output
// of two system tools. Each input is planted in every place of a temporary home folder
// where the scan reads such a file, and the scan's checks run over it.
#include "FuzzTargets.h"
#include "MalwareScanner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tovlin;

namespace tovlin::fuzz {

namespace {

// Every program counts as unsigned, so the checks go through every rule without reading
// whatever file a mutated property list names.
class UnsignedEverywhere final : public CodeSignatureValidator {
public:
    std::optional<int> validate(const QString&, unsigned) const override { return codesignstatus::unsignedCode; }
};

void write(const QString& path, const uint8_t* data, size_t size)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
}

struct Home {
    QTemporaryDir dir;
    QString path(const char* relative) const { return dir.filePath(QString::fromUtf8(relative)); }
    QString input = path("input");

    MalwareScanner scanner(SystemPaths paths = {}) const
    {
        return MalwareScanner({dir.path(), std::move(paths), std::make_shared<UnsignedEverywhere>()});
    }
};

Home& home()
{
    static Home instance;
    return instance;
}

}  // namespace

int securityFiles(const uint8_t* data, size_t size)
{
    Home& h = home();
    static const char* const places[] = {
        "Library/LaunchAgents/com.example.agent.plist",
        "Library/Application Support/Google/Chrome/Default/Preferences",
        "Library/Application Support/Google/Chrome/Default/Extensions/aapbdbdomjkkjkaonfhkkikfgjllceb/1.0/manifest.json",
        "Library/Application Support/Firefox/Profiles/p.default/prefs.js",
        "Library/Preferences/com.apple.Safari.plist",
        "Library/Safari/Extensions/Extensions.plist",
        "hosts",
    };
    for (const char* place : places)
        write(h.path(place), data, size);
    static const MalwareScanner scanner = h.scanner();
    (void)scanner.checkLaunchItem(h.path(places[0]), ThreatCategory::launchAgent, true);
    (void)scanner.checkBrowserHomepages();
    (void)scanner.checkBrowserExtensions();
    (void)scanner.checkSafariExtensions();
    (void)scanner.checkHostsFile(h.path("hosts"));
    return 0;
}

int systemToolOutput(const uint8_t* data, size_t size)
{
    Home& h = home();
    // Stand-ins for the two tools that print the planted output whatever they are asked.
    static const MalwareScanner scanner = [&h] {
        SystemPaths paths;
        for (const char* name : {"profiles", "scutil"}) {
            const QString tool = h.path(name);
            static const char script[] = "#!/bin/sh\nexec cat \"$(dirname \"$0\")/input\"\n";
            write(tool, reinterpret_cast<const uint8_t*>(script), sizeof script - 1);
            QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
        }
        paths.profilesTool = h.path("profiles");
        paths.scutilTool = h.path("scutil");
        return h.scanner(paths);
    }();
    write(h.input, data, size);
    (void)scanner.checkConfigurationProfiles();
    (void)scanner.checkDNSResolvers();
    return 0;
}

}  // namespace tovlin::fuzz
