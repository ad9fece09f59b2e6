/*
 * Finds installed application bundles and the files an application leaves behind in the user's and
 * system's Library folders. scanApplications lists each given folder, following a linked folder,
 * keeps the entries ending in ".app", reads each bundle's identifier, measures its size and sorts
 * the results by name. findRelatedFiles first builds candidate paths from the bundle identifier
 * and the name in fixed places, then adds entries found by listing Group Containers, Application
 * Support and Containers. It drops repeated paths and paths that do not exist, then measures what
 * remains. Each candidate carries a RelatedFileReason, which describeReason turns into text.
 */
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
#include <tuple>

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
    // statEntry looks at the path itself, not at a link's target. A missing path gives no entry
    // and is returned unchanged.
    const auto entry = statEntry(path);
    if (entry && entry->isSymbolicLink())
        return QFileInfo(path).canonicalFilePath();
    return path;
}

std::vector<FileEntry> directEntries(const QString& dir)
{
    // Attributes are not read, since only names and paths are used. A listing error yields no
    // entries, so a missing or unreadable folder adds nothing.
    ListOptions options;
    options.withAttributes = false;
    ListResult listing = listDirectory(dir, options);
    if (listing.error)
        return {};
    return std::move(listing.entries);
}

// Checks for the 8-4-4-4-12 layout: exactly 36 characters, hyphens at indexes 8, 13, 18 and 23,
// and hexadecimal digits in either case everywhere else.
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
    // Any exception from reading or parsing the metadata, a root that is not a dictionary, or an
    // identifier that is not a string all give nullopt.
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

// Strips only ASCII digits, so "Logic Pro 2" becomes "Logic Pro ", which findRelatedFiles then
// trims and lowercases to "logic pro".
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
    RelatedFileReason reason;
};

// Keeps candidates in the order they are added and does not remove repeats; findRelatedFiles does
// that, keeping the first one.
class CandidateList {
public:
    // Adds folder + "/" + name when it stays strictly inside folder: whatever built name,
    // a candidate never names the folder itself, its parent or anything outside it.
    void add(const QString& folder, const QString& name, const QString& category, RelatedFileReason reason)
    {
        if (!isSafePathComponent(name))
            return;
        const QString path = joinPath(folder, name);
        // Run on the joined path as a second check after the name test; a failed check drops the
        // candidate silently.
        if (path == folder || !isSameOrInside(path, folder))
            return;
        m_items.push_back({path, category, std::move(reason)});
    }
    // An entry of a listing of folder, already a direct child.
    void addListed(const QString& path, const QString& category, RelatedFileReason reason)
    {
        m_items.push_back({path, category, std::move(reason)});
    }
    const std::vector<Candidate>& items() const { return m_items; }

private:
    std::vector<Candidate> m_items;
};

using Rule = RelatedFileReason::Rule;

RelatedFileReason because(Rule rule, QString place, QString subject = {})
{
    return {rule, std::move(place), std::move(subject)};
}

}  // namespace

// For example, rule baseIdentifier with subject "com.x" and place "Caches" gives "base identifier
// com.x in Caches". The group and container rules use only the subject; a rule not listed gives an
// empty string.
QString describeReason(const RelatedFileReason& reason)
{
    switch (reason.rule) {
    case Rule::bundleIdentifier: return QStringLiteral("bundle identifier in %1").arg(reason.place);
    case Rule::applicationName: return QStringLiteral("application name in %1").arg(reason.place);
    case Rule::baseIdentifier: return QStringLiteral("base identifier %1 in %2").arg(reason.subject, reason.place);
    case Rule::nameWithoutDigits: return QStringLiteral("application name without digits in %1").arg(reason.place);
    case Rule::vendorFolder: return QStringLiteral("vendor folder in %1").arg(reason.place);
    case Rule::groupContainer: return QStringLiteral("group container for %1").arg(reason.subject);
    case Rule::containerMetadata: return QStringLiteral("container registered for %1").arg(reason.subject);
    }
    return {};
}

bool isSafePathComponent(const QString& text)
{
    // Also rejects any text containing "..", so "a..b" fails too, as well as any slash and any NUL
    // character.
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(".."))
        return false;
    return !text.contains(QLatin1Char('/')) && !text.contains(QLatin1String("..")) && !text.contains(QChar(0));
}

std::optional<QString> readBundleID(const QString& bundlePath)
{
    // A missing or unreadable Info.plist, a root that is not a dictionary, or a missing or
    // non-string CFBundleIdentifier give nullopt, and the app is still listed, without an
    // identifier.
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
    // Empty pieces are skipped, so "com.vendor.app" and "com..vendor.app" both give "vendor". An
    // identifier with fewer than three pieces, such as "com.vendor", has none.
    const QStringList pieces = bundleID.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return std::nullopt;
    return pieces.at(1);
}

QList<AppInfo> scanApplications(const QStringList& folders, std::stop_token stop)
{
    QList<AppInfo> apps;
    for (const QString& folder : folders) {
        // A folder that is missing even after following links is skipped rather than treated as an
        // error.
        if (!existsFollowingLinks(folder))
            continue;
        for (const FileEntry& entry : directEntries(listablePath(folder))) {
            // The extension test is case-sensitive: "Foo.APP" is not an application.
            if (!entry.name.endsWith(kAppExtension) || entry.name.size() == kAppExtension.size())
                continue;
            // The path is joined to the folder as given, not to the listed target, so a linked
            // Applications folder keeps its own path in the URL.
            const QString path = joinPath(folder, entry.name);
            AppInfo app;
            // A fresh UUID on every scan, so IDs do not carry over from one scan to the next.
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
    // Case-insensitive, locale-aware comparison; the stable sort keeps folder order for names that
    // compare equal.
    std::stable_sort(apps.begin(), apps.end(),
                     [&collator](const AppInfo& a, const AppInfo& b) { return collator.compare(a.name, b.name) < 0; });
    return apps;
}

QList<RelatedFile> findRelatedFiles(const AppInfo& app, const RelatedFileRoots& roots, std::stop_token stop)
{
    // Without a bundle identifier nothing is looked for, not even the places named after the
    // application name.
    if (!app.bundleID)
        return {};
    const QString& B = *app.bundleID;
    const QString& N = app.name;
    // Both come from the bundle (its file name, its Info.plist) and end up in paths that
    // are removed for good: ".." or a slash would reach outside the folders below.
    if (!isSafePathComponent(B) || !isSafePathComponent(N))
        return {};

    std::optional<QString> baseID;
    // The first matching suffix wins: "com.x.helper" gives the base "com.x".
    for (const QString& suffix : kHelperSuffixes) {
        if (B.endsWith(suffix)) {
            baseID = B.chopped(suffix.size());
            break;
        }
    }
    // Catches a base that is empty or unsafe once the suffix is cut off, for example B =
    // ".helper", which would give an empty base.
    if (baseID && !isSafePathComponent(*baseID))
        baseID.reset();
    const std::optional<QString> vendor = vendorComponent(B);
    // The key used for the name-without-digits match in Application Support, for example "logic
    // pro" for "Logic Pro 2".
    const QString nameKey = removingDigits(N).trimmed().toLower();

    const QString library = joinPath(roots.home, QStringLiteral("Library"));
    const QString systemLibrary = QStringLiteral("/Library");
    CandidateList candidates;
    // A place inside the user's Library, named the same way in the reason.
    auto inHome = [&](const QString& place, const QString& name, const QString& category, Rule rule) {
        candidates.add(joinPath(library, place), name, category, because(rule, place));
    };
    // A place inside the system's Library (relocatable for tests, shown as the system's).
    auto inSystem = [&](const QString& place, const QString& name, const QString& category) {
        candidates.add(joinPath(roots.systemLibrary, place), name, category,
                       because(Rule::bundleIdentifier, joinPath(systemLibrary, place)));
    };
    const QString preferences = QStringLiteral("Preferences");
    const QString caches = QStringLiteral("Caches");
    const QString appSupport = QStringLiteral("Application Support");
    const QString logs = QStringLiteral("Logs");
    const QString helperTools = QStringLiteral("PrivilegedHelperTools");

    // The order of these calls decides which reason survives for a path found twice. For example,
    // when N equals B, Application Support/N repeats the bundle identifier entry and the earlier
    // bundleIdentifier reason is the one kept.
    inHome(preferences, B + QStringLiteral(".plist"), relatedcategory::preferences, Rule::bundleIdentifier);
    inHome(preferences, B + QStringLiteral(".LSSharedFileList.plist"), relatedcategory::preferences, Rule::bundleIdentifier);
    inHome(QStringLiteral("Preferences/ByHost"), B, relatedcategory::preferences, Rule::bundleIdentifier);
    inHome(caches, B, relatedcategory::caches, Rule::bundleIdentifier);
    inHome(appSupport, B, relatedcategory::appSupport, Rule::bundleIdentifier);
    inHome(appSupport, N, relatedcategory::appSupport, Rule::applicationName);
    inHome(QStringLiteral("Application Scripts"), B, relatedcategory::appScripts, Rule::bundleIdentifier);
    inHome(QStringLiteral("Containers"), B, relatedcategory::containers, Rule::bundleIdentifier);
    inHome(QStringLiteral("HTTPStorages"), B, relatedcategory::httpStorage, Rule::bundleIdentifier);
    inHome(logs, N, relatedcategory::logs, Rule::applicationName);
    inHome(logs, B, relatedcategory::logs, Rule::bundleIdentifier);
    inHome(QStringLiteral("Saved Application State"), B + QStringLiteral(".savedState"), relatedcategory::savedState,
           Rule::bundleIdentifier);
    inHome(QStringLiteral("LaunchAgents"), B + QStringLiteral(".plist"), relatedcategory::launchAgent, Rule::bundleIdentifier);
    inHome(QStringLiteral("WebKit"), B, relatedcategory::webKit, Rule::bundleIdentifier);
    inSystem(QStringLiteral("LaunchDaemons"), B + QStringLiteral(".plist"), relatedcategory::launchDaemon);
    inSystem(helperTools, B, relatedcategory::privilegedHelper);
    inSystem(helperTools, B + QStringLiteral(".helper"), relatedcategory::privilegedHelper);

    if (baseID) {
        // Only three places are tried for the base identifier, each with the base as the reason's
        // subject.
        for (const auto& [place, name, category] : {
                 std::tuple{preferences, *baseID + QStringLiteral(".plist"), relatedcategory::preferences},
                 std::tuple{appSupport, *baseID, relatedcategory::appSupport},
                 std::tuple{caches, *baseID, relatedcategory::caches},
             }) {
            candidates.add(joinPath(library, place), name, category, because(Rule::baseIdentifier, place, *baseID));
        }
    }

    const QString dotB = QLatin1Char('.') + B;
    const QString bDot = B + QLatin1Char('.');
    for (const FileEntry& entry : directEntries(joinPath(library, QStringLiteral("Group Containers")))) {
        // Matches the bare identifier, a prefix before a dot such as "group.com.x" for B =
        // "com.x", or an identifier followed by a dot and more.
        if (entry.name == B || entry.name.endsWith(dotB) || entry.name.startsWith(bDot))
            candidates.addListed(entry.path, relatedcategory::groupContainers, because(Rule::groupContainer, {}, B));
    }

    const QString lowerN = N.toLower();
    const QString lowerB = B.toLower();
    for (const FileEntry& entry : directEntries(joinPath(library, appSupport))) {
        const QString e = entry.name.toLower();
        std::optional<Rule> rule;
        // Compared case-insensitively against the name, the identifier and the key without digits,
        // in that order; only the first matching rule is recorded. The vendor piece is compared as
        // it stands.
        if (e == lowerN)
            rule = Rule::applicationName;
        else if (e == lowerB)
            rule = Rule::bundleIdentifier;
        else if (e == nameKey)
            rule = Rule::nameWithoutDigits;
        else if (vendor && e == *vendor)
            rule = Rule::vendorFolder;
        if (rule)
            candidates.addListed(entry.path, relatedcategory::appSupport, because(*rule, appSupport));
        // A folder reached through a link is not entered: what lies below it is not
        // inside Application Support, and removing it would reach wherever the link points.
        const QString place = joinPath(appSupport, entry.name);
        // Each entry is also listed one level down. For a plain file the listing fails and adds
        // nothing, and an entry that already matched is still looked into.
        for (const FileEntry& inner : directEntries(entry.path)) {
            const QString s = inner.name.toLower();
            if (s == lowerB)
                candidates.addListed(inner.path, relatedcategory::appSupport, because(Rule::bundleIdentifier, place));
            else if (s == lowerN)
                candidates.addListed(inner.path, relatedcategory::appSupport, because(Rule::applicationName, place));
        }
    }

    for (const FileEntry& entry : directEntries(joinPath(library, QStringLiteral("Containers")))) {
        if (!isUuidString(entry.name))
            continue;
        // A missing or unreadable metadata file gives nullopt, which never equals B, so that
        // container is skipped.
        if (containerIdentifier(entry.path) == B)
            candidates.addListed(entry.path, relatedcategory::containers, because(Rule::containerMetadata, {}, B));
    }

    QList<RelatedFile> files;
    QSet<QString> seen;
    for (const Candidate& candidate : candidates.items()) {
        if (seen.contains(candidate.path))
            continue;
        // The path is marked as seen before the existence test, so a later repeat is skipped
        // whether or not the path exists.
        seen.insert(candidate.path);
        // A path that is missing, or a link whose target is missing, is dropped.
        if (!existsFollowingLinks(candidate.path))
            continue;
        RelatedFile file;
        // A fresh UUID on every call; the removal selects files by these IDs, so they hold only
        // for the plan built from this call.
        file.id = QUuid::createUuid();
        file.url = QUrl::fromLocalFile(candidate.path);
        file.size = itemSize(candidate.path, stop);
        file.category = candidate.category;
        file.reason = candidate.reason;
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace tovlin
