// The security scan reads files any program of the user may have written, and the output
// of two system tools. Each input is planted in every place of a temporary home folder
// where the scan reads such a file, in both home layouts, and the scan's checks run over it.
#include "FuzzTargets.h"
#include "HomeLocations.h"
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

    HomeLocations places(HomeLayout layout, const SystemPaths& paths = {}) const
    {
        return HomeLocations::forLayout(layout, dir.path(), paths);
    }
    MalwareScanner scanner(HomeLayout layout, const SystemPaths& paths = {}) const
    {
        return MalwareScanner(SecurityEnvironment::forHome(places(layout, paths), paths,
                                                           std::make_shared<UnsignedEverywhere>()));
    }
};

Home& home()
{
    static Home instance;
    return instance;
}

// Where each layout's scan reads a file others may have written, and the check that reads it.
struct Planted {
    HomeLayout layout;
    MalwareScanner scanner;
    QString launchItem;   // in the first launch-item folder, in that folder's format
    LaunchItemFolder::Format launchItemFormat;
    QStringList files;    // browser settings and extension lists
};

std::vector<Planted> plantedPlaces(const Home& h)
{
    std::vector<Planted> all;
    for (HomeLayout layout : {HomeLayout::macos, HomeLayout::linux}) {
        const HomeLocations places = h.places(layout);
        const LaunchItemFolder& first = places.launchItemFolders.first();
        const QString launchItem = first.path + (first.format == LaunchItemFolder::Format::desktopEntry
                                                     ? QStringLiteral("/example.desktop")
                                                     : QStringLiteral("/com.example.agent.plist"));
        QStringList files = {places.browserProfiles.chromePreferences};
        for (const QString& folder : places.browserProfiles.chromiumExtensionFolders)
            files << folder + QStringLiteral("/aapbdbdomjkkjkaonfhkkikfgjllceb/1.0/manifest.json");
        for (const QString& root : places.browserProfiles.firefoxProfileRoots)
            files << root + QStringLiteral("/p.default/prefs.js");
        for (const QString& safari : {places.browserProfiles.safariPreferences, places.browserProfiles.safariExtensions})
            if (!safari.isEmpty())
                files << safari;
        all.push_back({layout, h.scanner(layout), launchItem, first.format, files});
    }
    return all;
}

}  // namespace

int securityFiles(const uint8_t* data, size_t size)
{
    Home& h = home();
    static const std::vector<Planted> places = plantedPlaces(h);
    write(h.input, data, size);
    for (const Planted& p : places) {
        write(p.launchItem, data, size);
        for (const QString& file : p.files)
            write(file, data, size);
        if (p.launchItemFormat == LaunchItemFolder::Format::desktopEntry)
            (void)p.scanner.checkDesktopEntry(p.launchItem, ThreatCategory::launchAgent, true);
        else
            (void)p.scanner.checkLaunchItem(p.launchItem, ThreatCategory::launchAgent, true);
        (void)p.scanner.checkBrowserHomepages();
        (void)p.scanner.checkBrowserExtensions();
        (void)p.scanner.checkSafariExtensions();
    }
    (void)places.front().scanner.checkHostsFile(h.input);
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
        return h.scanner(HomeLayout::macos, paths);
    }();
    write(h.input, data, size);
    (void)scanner.checkConfigurationProfiles();
    (void)scanner.checkDNSResolvers();
    return 0;
}

}  // namespace tovlin::fuzz
