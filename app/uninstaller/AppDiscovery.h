#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>
#include <stop_token>

namespace tovlin {

// One installed application.
struct AppInfo {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl url MEMBER url)
    Q_PROPERTY(QString bundleIdentifier READ bundleIdentifier)
    Q_PROPERTY(qint64 size MEMBER size)

public:
    QUuid id;                         // fresh for every scan
    QString name;                     // bundle file name without ".app"
    QUrl url;                         // the bundle
    std::optional<QString> bundleID;  // CFBundleIdentifier; none when unreadable
    qint64 size = 0;                  // itemSize of the bundle

    QString path() const { return url.toLocalFile(); }
    QString bundleIdentifier() const { return bundleID.value_or(QString()); }
    friend bool operator==(const AppInfo&, const AppInfo&) = default;
};

// Why a file was taken for a leftover: the rule of the search that matched it, so the
// user can judge the match before removing it for good.
struct RelatedFileReason {
    enum class Rule {
        bundleIdentifier,   // named after the bundle identifier, in place
        applicationName,    // named after the application, in place
        baseIdentifier,     // named after subject, the identifier without its helper ending
        nameWithoutDigits,  // named after the application's name without its digits
        vendorFolder,       // the folder of the identifier's vendor (subject)
        groupContainer,     // a group container shared under the identifier (subject)
        containerMetadata,  // a sandbox container whose metadata names the identifier (subject)
    };
    Rule rule = Rule::bundleIdentifier;
    QString place;    // the folder searched: inside the user's Library ("Caches",
                      // "Application Support/Example") or absolute ("/Library/LaunchDaemons")
    QString subject;  // what matched, for the rules that name it

    friend bool operator==(const RelatedFileReason&, const RelatedFileReason&) = default;
};

// The reason in plain English, as the command line prints it: "bundle identifier in
// Caches", "vendor folder in Application Support", "group container for com.example.foo".
QString describeReason(const RelatedFileReason& reason);

// One file or folder left behind by an application.
struct RelatedFile {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QUrl url MEMBER url)
    Q_PROPERTY(qint64 size MEMBER size)
    Q_PROPERTY(QString category MEMBER category)

public:
    QUuid id;          // fresh for every search
    QUrl url;
    qint64 size = 0;   // itemSize of the item
    QString category;  // one of the names in relatedcategory, shown unchanged
    RelatedFileReason reason;

    QString path() const { return url.toLocalFile(); }
    friend bool operator==(const RelatedFile&, const RelatedFile&) = default;
};

// What the review shows and the removal works on.
struct UninstallPlan {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(tovlin::AppInfo app MEMBER app)
    Q_PROPERTY(QList<tovlin::RelatedFile> relatedFiles MEMBER relatedFiles)

public:
    QUuid id;  // fresh for every search
    AppInfo app;
    QList<RelatedFile> relatedFiles;  // in the order findRelatedFiles produced them

    friend bool operator==(const UninstallPlan&, const UninstallPlan&) = default;
};

namespace relatedcategory {
inline const QString preferences = QStringLiteral("Preferences");
inline const QString caches = QStringLiteral("Caches");
inline const QString appSupport = QStringLiteral("App Support");
inline const QString appScripts = QStringLiteral("App Scripts");
inline const QString containers = QStringLiteral("Containers");
inline const QString groupContainers = QStringLiteral("Group Containers");
inline const QString httpStorage = QStringLiteral("HTTP Storage");
inline const QString logs = QStringLiteral("Logs");
inline const QString savedState = QStringLiteral("Saved State");
inline const QString launchAgent = QStringLiteral("Launch Agent");
inline const QString webKit = QStringLiteral("WebKit");
inline const QString launchDaemon = QStringLiteral("Launch Daemon");
inline const QString privilegedHelper = QStringLiteral("Privileged Helper");
}  // namespace relatedcategory

// Where related files are looked for: the user's home (its Library) and the
// system-wide Library folder.
struct RelatedFileRoots {
    QString home;
    QString systemLibrary;
};

// The applications directly inside the given folders (no descent into subfolders),
// each read and measured, sorted by name with the locale's case-insensitive order;
// equal names keep their scan order. A missing or unreadable folder contributes
// nothing. A requested stop cuts the measuring short.
QList<AppInfo> scanApplications(const QStringList& folders, std::stop_token stop = {});

// CFBundleIdentifier of the bundle's Contents/Info.plist (XML or binary), or none.
std::optional<QString> readBundleID(const QString& bundlePath);

// The second dot-separated piece of an identifier with at least three pieces
// ("com.example.foo" → "example"), or none.
std::optional<QString> vendorComponent(const QString& bundleID);

// The files and folders the application left in the user's and the system's Library,
// each with its category, in rule order, each path once, only those that exist
// (following links), each measured. Nothing for an application without a usable
// identifier or name.
QList<RelatedFile> findRelatedFiles(const AppInfo& app, const RelatedFileRoots& roots, std::stop_token stop = {});

// True when text can be used as one path component built from untrusted input: not
// empty, not "." or "..", and holding no "/", no ".." and no NUL.
bool isSafePathComponent(const QString& text);

}  // namespace tovlin

Q_DECLARE_METATYPE(tovlin::AppInfo)
Q_DECLARE_METATYPE(tovlin::RelatedFile)
Q_DECLARE_METATYPE(tovlin::UninstallPlan)
