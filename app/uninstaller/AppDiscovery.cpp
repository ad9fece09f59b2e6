#include "AppDiscovery.h"

#include "FileSystem.h"
#include "ItemSize.h"
#include "PosixPath.h"
#include "PropertyList.h"

#include <QCollator>
#include <QFileInfo>
#include <QSet>
#include <QVariantMap>

#include <algorithm>
#include <array>

namespace tovlin {

namespace {

const QString kAppExtension = QStringLiteral(".app");

// Identifier endings that mark a helper-style bundle, tried in this order.
const std::array<QString, 6> kHelperSuffixes = {
    QStringLiteral(".helper"), QStringLiteral(".agent"),   QStringLiteral(".daemon"),
    QStringLiteral(".xpc"),    QStringLiteral(".service"), QStringLiteral(".launcher"),
};

// The folder to list for path: itself, or what it points to when it is a symbolic link
// (an Applications folder may well be a link; listDirectory never follows one).
QString listablePath(const QString& path)
{
    const auto entry = statEntry(path);
    if (entry && entry->isSymbolicLink())
        return QFileInfo(path).canonicalFilePath();
    return path;
}

std::vector<FileEntry> directEntries(const QString& dir)
{
    ListOptions options;
    options.withAttributes = false;
    ListResult listing = listDirectory(dir, options);
    if (listing.error)
        return {};
    return std::move(listing.entries);
}

bool isUuidString(const QString& text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != QLatin1Char('-'))
                return false;
        } else if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                     || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))) {
            return false;
        }
    }
    return true;
}

std::optional<QString> containerIdentifier(const QString& containerPath)
{
    try {
        const QVariant root =
            plist::readFile(joinPath(containerPath, QStringLiteral(".com.apple.containermanagerd.metadata.plist")));
        if (root.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        const QVariant value = root.toMap().value(QStringLiteral("MCMMetadataIdentifier"));
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
        return value.toString();
    } catch (...) {
        return std::nullopt;
    }
}

QString removingDigits(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            result.append(c);
    }
    return result;
}

struct Candidate {
    QString path;
    QString category;
};

class CandidateList {
public:
    // Adds folder + "/" + name when it stays strictly inside folder: whatever built name,
    // a candidate never names the folder itself, its parent or anything outside it.
    void add(const QString& folder, const QString& name, const QString& category)
    {
        if (!isSafePathComponent(name))
            return;
        const QString path = joinPath(folder, name);
        if (path == folder || !isSameOrInside(path, folder))
            return;
        m_items.push_back({path, category});
    }
    // An entry of a listing of folder, already a direct child.
    void addListed(const QString& path, const QString& category) { m_items.push_back({path, category}); }
    const std::vector<Candidate>& items() const { return m_items; }

private:
    std::vector<Candidate> m_items;
};

}  // namespace

bool isSafePathComponent(const QString& text)
{
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return false;
    return !text.contains(QLatin1Char('/')) && !text.contains(QLatin1String("..")) && !text.contains(QChar(0));
}

std::optional<QString> readBundleID(const QString& bundlePath)
{
    try {
        const QVariant root = plist::readFile(joinPath(bundlePath, QStringLiteral("Contents/Info.plist")));
        if (root.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        const QVariant value = root.toMap().value(QStringLiteral("CFBundleIdentifier"));
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
        return value.toString();
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<QString> vendorComponent(const QString& bundleID)
{
    const QStringList pieces = bundleID.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return std::nullopt;
    return pieces.at(1);
}

QList<AppInfo> scanApplications(const QStringList& folders, std::stop_token stop)
{
    QList<AppInfo> apps;
    for (const QString& folder : folders) {
        if (!existsFollowingLinks(folder))
            continue;
        for (const FileEntry& entry : directEntries(listablePath(folder))) {
            // The extension test is case-sensitive: "Foo.APP" is not an application.
            if (!entry.name.endsWith(kAppExtension) || entry.name.size() == kAppExtension.size())
                continue;
            const QString path = joinPath(folder, entry.name);
            AppInfo app;
            app.id = QUuid::createUuid();
            app.name = entry.name.chopped(kAppExtension.size());
            app.url = QUrl::fromLocalFile(path);
            app.bundleID = readBundleID(path);
            app.size = itemSize(path, stop);
            apps.push_back(std::move(app));
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(),
                     [&collator](const AppInfo& a, const AppInfo& b) { return collator.compare(a.name, b.name) < 0; });
    return apps;
}

QList<RelatedFile> findRelatedFiles(const AppInfo& app, const RelatedFileRoots& roots, std::stop_token stop)
{
    if (!app.bundleID)
        return {};
    const QString& B = *app.bundleID;
    const QString& N = app.name;
    // Both come from the bundle (its file name, its Info.plist) and end up in paths that
    // are removed for good: ".." or a slash would reach outside the folders below.
    if (!isSafePathComponent(B) || !isSafePathComponent(N))
        return {};

    std::optional<QString> baseID;
    for (const QString& suffix : kHelperSuffixes) {
        if (B.endsWith(suffix)) {
            baseID = B.chopped(suffix.size());
            break;
        }
    }
    if (baseID && !isSafePathComponent(*baseID))
        baseID.reset();
    const std::optional<QString> vendor = vendorComponent(B);
    const QString nameKey = removingDigits(N).trimmed().toLower();

    const QString library = joinPath(roots.home, QStringLiteral("Library"));
    auto in = [&library](const char* relative) { return joinPath(library, QString::fromUtf8(relative)); };
    auto inSystem = [&roots](const char* relative) { return joinPath(roots.systemLibrary, QString::fromUtf8(relative)); };
    const QString preferences = in("Preferences");
    const QString caches = in("Caches");
    const QString appSupport = in("Application Support");
    const QString groupContainers = in("Group Containers");
    const QString containers = in("Containers");
    const QString helperTools = inSystem("PrivilegedHelperTools");

    CandidateList candidates;
    candidates.add(preferences, B + QStringLiteral(".plist"), relatedcategory::preferences);
    candidates.add(preferences, B + QStringLiteral(".LSSharedFileList.plist"), relatedcategory::preferences);
    candidates.add(in("Preferences/ByHost"), B, relatedcategory::preferences);
    candidates.add(caches, B, relatedcategory::caches);
    candidates.add(appSupport, B, relatedcategory::appSupport);
    candidates.add(appSupport, N, relatedcategory::appSupport);
    candidates.add(in("Application Scripts"), B, relatedcategory::appScripts);
    candidates.add(containers, B, relatedcategory::containers);
    candidates.add(in("HTTPStorages"), B, relatedcategory::httpStorage);
    candidates.add(in("Logs"), N, relatedcategory::logs);
    candidates.add(in("Logs"), B, relatedcategory::logs);
    candidates.add(in("Saved Application State"), B + QStringLiteral(".savedState"), relatedcategory::savedState);
    candidates.add(in("LaunchAgents"), B + QStringLiteral(".plist"), relatedcategory::launchAgent);
    candidates.add(in("WebKit"), B, relatedcategory::webKit);
    candidates.add(inSystem("LaunchDaemons"), B + QStringLiteral(".plist"), relatedcategory::launchDaemon);
    candidates.add(helperTools, B, relatedcategory::privilegedHelper);
    candidates.add(helperTools, B + QStringLiteral(".helper"), relatedcategory::privilegedHelper);

    if (baseID) {
        candidates.add(preferences, *baseID + QStringLiteral(".plist"), relatedcategory::preferences);
        candidates.add(appSupport, *baseID, relatedcategory::appSupport);
        candidates.add(caches, *baseID, relatedcategory::caches);
    }

    const QString dotB = QLatin1Char('.') + B;
    const QString bDot = B + QLatin1Char('.');
    for (const FileEntry& entry : directEntries(groupContainers)) {
        if (entry.name == B || entry.name.endsWith(dotB) || entry.name.startsWith(bDot))
            candidates.addListed(entry.path, relatedcategory::groupContainers);
    }

    const QString lowerN = N.toLower();
    const QString lowerB = B.toLower();
    for (const FileEntry& entry : directEntries(appSupport)) {
        const QString e = entry.name.toLower();
        if (e == lowerN || e == lowerB || e == nameKey || (vendor && e == *vendor))
            candidates.addListed(entry.path, relatedcategory::appSupport);
        // A folder reached through a link is not entered: what lies below it is not
        // inside Application Support, and removing it would reach wherever the link points.
        for (const FileEntry& inner : directEntries(entry.path)) {
            const QString s = inner.name.toLower();
            if (s == lowerB || s == lowerN)
                candidates.addListed(inner.path, relatedcategory::appSupport);
        }
    }

    for (const FileEntry& entry : directEntries(containers)) {
        if (!isUuidString(entry.name))
            continue;
        if (containerIdentifier(entry.path) == B)
            candidates.addListed(entry.path, relatedcategory::containers);
    }

    QList<RelatedFile> files;
    QSet<QString> seen;
    for (const Candidate& candidate : candidates.items()) {
        if (seen.contains(candidate.path))
            continue;
        seen.insert(candidate.path);
        if (!existsFollowingLinks(candidate.path))
            continue;
        RelatedFile file;
        file.id = QUuid::createUuid();
        file.url = QUrl::fromLocalFile(candidate.path);
        file.size = itemSize(candidate.path, stop);
        file.category = candidate.category;
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace tovlin
