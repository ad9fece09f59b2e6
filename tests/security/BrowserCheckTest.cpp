/*
 * Tests the browser checks of MalwareScanner: the homepage trust rule, homepage findings for
 * Chrome, Safari and Firefox, tolerance of malformed Chrome preferences, Firefox profile
 * containment, extension permission scoring, and the Chromium, Firefox and Safari extension scans.
 * Each test builds a throwaway home with SecurityHome, writes preference, manifest or
 * property-list files into it through tree.writeFile or writePlist, then calls one scanner()
 * method and compares the returned ThreatFinding values. Paths given to tree.writeFile are
 * relative to the fixture tree, so home files carry a "home/" prefix, while homePath returns the
 * same location as an absolute path.
 */
#include "SecurityFixtures.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// Relative to the fake home; tests prepend "home/" when writing through tree and pass the bare
// constant to homePath, and both name the same file.
const QString kChromePrefs = QStringLiteral("Library/Application Support/Google/Chrome/Default/Preferences");
const QString kChromeExtensions = QStringLiteral("Library/Application Support/Google/Chrome/Default/Extensions");
const QString kProfiles = QStringLiteral("Library/Application Support/Firefox/Profiles");

// Serialises with QJsonDocument::toJson, so the scanner is fed indented JSON text rather than a
// compact form.
QByteArray json(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

// An undefined name leaves the "name" key out entirely, which is how a nameless manifest is built;
// host_permissions is written only when hosts is non-empty, so most cases have no such key at all.
QJsonObject manifest(const QJsonValue& name, const QStringList& permissions, const QStringList& hosts = {})
{
    QJsonObject m;
    if (!name.isUndefined())
        m.insert(QStringLiteral("name"), name);
    m.insert(QStringLiteral("permissions"), QJsonArray::fromStringList(permissions));
    if (!hosts.isEmpty())
        m.insert(QStringLiteral("host_permissions"), QJsonArray::fromStringList(hosts));
    return m;
}

}  // namespace

// The expected values show that only http and https URLs with a host count, that the host compares
// case-insensitively, and that a trusted domain must match at a dot boundary, so "evilgoogle.com"
// and "google.com.evil.example" are both rejected.
TEST(BrowserCheck, TrustedHomepages)
{
    const struct {
        const char* url;
        bool trusted;
    } cases[] = {
        {"https://www.google.com/", true},
        {"https://news.GOOGLE.com", true},
        {"http://duckduckgo.com", true},
        {"https://search.yahoo.com/?q=1", true},
        {"https://evilgoogle.com", false},
        {"https://google.com.evil.example", false},
        {"www.google.com", false},  // no scheme, no host
        {"about:blank", false},
        {"chrome://newtab", false},
        {"", false},
        {"https://", false},
        {"http://exa mple.com", false},
    };
    // Streaming the URL into the failure message names the case that failed, since the table has
    // no other label.
    for (const auto& c : cases)
        EXPECT_EQ(MalwareScanner::isTrustedHomepage(QString::fromUtf8(c.url)), c.trusted) << c.url;
}

// One untrusted value per source, checked in a fixed order: Chrome homepage, Chrome startup URLs,
// Safari, then Firefox profiles. Bing as a startup URL and apple.com as a Firefox homepage are
// expected to produce nothing.
TEST(BrowserCheck, ChromeSafariAndFirefoxHomepages)
{
    SecurityHome home;
    // writeFile returns the absolute path, which is what affectedPath must point at.
    const QString prefs = home.tree.writeFile(
        QStringLiteral("home/") + kChromePrefs,
        json({{QStringLiteral("homepage"), QStringLiteral("http://Search.Example/?q=1")},
              {QStringLiteral("session"),
               QJsonObject{{QStringLiteral("startup_urls"),
                            QJsonArray{QStringLiteral("https://www.bing.com"), QStringLiteral("https://first.bad"),
                                       QStringLiteral("https://second.bad")}}}}}));
    // writePlist takes an absolute path, unlike tree.writeFile, hence homePath here.
    const QString safari = home.writePlist(home.homePath(QStringLiteral("Library/Preferences/com.apple.Safari.plist")),
                                           {{QStringLiteral("HomePage"), QStringLiteral("https://hijack.example")}});
    // The extra spaces after the comma and the leading comment line must not stop the pref from
    // being found; the pipe-joined value stays untrusted even though its second half is a trusted
    // site.
    const QString ffPrefs = home.tree.writeFile(
        QStringLiteral("home/") + kProfiles + QStringLiteral("/abc.default/prefs.js"),
        "// comment\nuser_pref(\"browser.startup.homepage\",   \"https://ff.bad|https://www.google.com\");\n");
    home.tree.writeFile(QStringLiteral("home/") + kProfiles + QStringLiteral("/good.default/prefs.js"),
                        "user_pref(\"browser.startup.homepage\", \"https://www.apple.com\");\n");

    const auto findings = home.scanner().checkBrowserHomepages();
    ASSERT_EQ(findings.size(), 4u);
    EXPECT_EQ(findings[0].title, QStringLiteral("Suspicious Chrome homepage"));
    // The detail keeps the URL exactly as written, mixed case included.
    EXPECT_EQ(findings[0].detail, QStringLiteral("Chrome homepage is set to 'http://Search.Example/?q=1'."));
    EXPECT_EQ(findings[0].affectedPath, QUrl::fromLocalFile(prefs));
    EXPECT_EQ(findings[0].remediationHint,
              QStringLiteral("In Chrome: Settings \u2192 On startup \u2192 Change homepage to a trusted site."));
    EXPECT_EQ(findings[1].title, QStringLiteral("Suspicious Chrome startup URL"));
    EXPECT_EQ(findings[1].detail, QStringLiteral("Chrome opens 'https://first.bad' on startup."));
    EXPECT_EQ(findings[2].title, QStringLiteral("Suspicious Safari homepage"));
    EXPECT_EQ(findings[2].affectedPath, QUrl::fromLocalFile(safari));
    EXPECT_EQ(findings[2].remediationHint, QStringLiteral("In Safari: Preferences \u2192 General \u2192 Homepage."));
    // The pipe-separated Firefox value is quoted whole rather than split into its parts.
    EXPECT_EQ(findings[3].detail, QStringLiteral("Firefox homepage is set to 'https://ff.bad|https://www.google.com'."));
    EXPECT_EQ(findings[3].affectedPath, QUrl::fromLocalFile(ffPrefs));
    // Every homepage finding shares this severity and category, and none can be fixed
    // automatically.
    for (const ThreatFinding& f : findings) {
        EXPECT_EQ(f.severity, ThreatSeverity::warning);
        EXPECT_EQ(f.category, ThreatCategory::browserHomepage);
        EXPECT_FALSE(f.canRemediate);
    }
}

TEST(BrowserCheck, ChromePreferenceShapes)
{
    const struct {
        const char* name;
        QByteArray prefs;
        QStringList titles;
    } cases[] = {
        {"empty homepage is nothing", json({{QStringLiteral("homepage"), QString()}}), {}},
        {"empty startup entry is untrusted",
         json({{QStringLiteral("session"), QJsonObject{{QStringLiteral("startup_urls"), QJsonArray{QString()}}}}}),
         {QStringLiteral("Suspicious Chrome startup URL")}},
        {"trusted sub-domain", json({{QStringLiteral("homepage"), QStringLiteral("https://mail.google.com")}}), {}},
        {"homepage of the wrong type", json({{QStringLiteral("homepage"), 7}}), {}},
        {"startup urls with a non-string",
         json({{QStringLiteral("session"),
                QJsonObject{{QStringLiteral("startup_urls"), QJsonArray{QStringLiteral("https://bad.example"), 1}}}}}),
         {}},
        {"session not an object", json({{QStringLiteral("session"), QJsonArray{}}}), {}},
        {"top level array", "[\"https://bad.example\"]", {}},
        {"not JSON", "\xff\xfe{homepage", {}},
        {"truncated", "{\"homepage\": \"https://bad.example", {}},
    };
    // A fresh SecurityHome per case keeps one case's Preferences file from being seen by the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SecurityHome home;
        home.tree.writeFile(QStringLiteral("home/") + kChromePrefs, c.prefs);
        QStringList titles;
        for (const ThreatFinding& f : home.scanner().checkBrowserHomepages())
            titles << f.title;
        EXPECT_EQ(titles, c.titles);
    }
}

// A profile that leads out of the Profiles folder is not read, and unreadable or
// non-UTF-8 prefs are passed over.
TEST(BrowserCheck, FirefoxProfilesStayInsideTheirFolder)
{
    SecurityHome home;
    const QByteArray bad = "user_pref(\"browser.startup.homepage\", \"https://bad.example\");\n";
    // Written outside the home, so it is reachable only through the "escape" link.
    home.tree.writeFile(QStringLiteral("outside/prefs.js"), bad);
    home.tree.makeDir(QStringLiteral("home/") + kProfiles);
    // This link resolves outside the Profiles folder, so its prefs.js must not be read.
    home.tree.symlink(home.tree.path(QStringLiteral("outside")), QStringLiteral("home/") + kProfiles + QStringLiteral("/escape"));
    // A link pointing at itself; resolving it must not loop or fail the scan.
    home.tree.symlink(home.homePath(kProfiles + QStringLiteral("/loop")), QStringLiteral("home/") + kProfiles + QStringLiteral("/loop"));
    // The 0xE9 byte is not valid UTF-8, so this whole file is skipped even though its second line
    // holds the bad homepage.
    home.tree.writeFile(QStringLiteral("home/") + kProfiles + QStringLiteral("/latin1/prefs.js"),
                        "// caf\xe9\n" + bad);
    home.tree.writeFile(QStringLiteral("home/") + kProfiles + QStringLiteral("/inside/prefs.js"), bad);
    // "alias" resolves to a folder still inside Profiles, so it is read, and the same file is
    // reported a second time under the alias path.
    home.tree.symlink(home.homePath(kProfiles + QStringLiteral("/inside")),
                      QStringLiteral("home/") + kProfiles + QStringLiteral("/alias"));

    QStringList paths;
    for (const ThreatFinding& f : home.scanner().checkBrowserHomepages())
        paths << f.affectedPath->toLocalFile();
    // Sorted because the order in which profile folders are listed is not part of the expectation.
    paths.sort();
    EXPECT_EQ(paths, (QStringList{home.homePath(kProfiles + QStringLiteral("/alias/prefs.js")),
                                  home.homePath(kProfiles + QStringLiteral("/inside/prefs.js"))}));
}

// The expected scores show permissions and hosts counted together (case seven puts webRequest in
// hosts), matching case-sensitively ("Cookies" and "<ALL_URLS>" score 0), and webRequest raising
// the first case from 70 to 100. Scores of 0 and 10 give no finding, 20 gives info, 70 gives
// warning, and 80 or more gives critical; the detail text stays the same at every level.
TEST(BrowserCheck, PermissionScoreAndLevels)
{
    const struct {
        QStringList permissions;
        QStringList hosts;
        int score;
        const char* title;  // empty: no finding
        std::optional<ThreatSeverity> severity;
    } cases[] = {
        {{QStringLiteral("tabs"), QStringLiteral("storage"), QStringLiteral("cookies")}, {QStringLiteral("<all_urls>")}, 70,
         "Broad permissions: Ext", ThreatSeverity::warning},
        {{QStringLiteral("tabs"), QStringLiteral("storage"), QStringLiteral("cookies"), QStringLiteral("webRequest")},
         {QStringLiteral("<all_urls>")}, 100, "Dangerous permissions: Ext", ThreatSeverity::critical},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")}, {}, 10, "",
         std::nullopt},
        {{QStringLiteral("cookies")}, {}, 20, "Notable permissions: Ext", ThreatSeverity::info},
        {{QStringLiteral("*://*/*"), QStringLiteral("https://*/*"), QStringLiteral("webRequestBlocking"),
          QStringLiteral("webRequest")},
         {}, 80, "Dangerous permissions: Ext", ThreatSeverity::critical},
        {{QStringLiteral("Cookies"), QStringLiteral("<ALL_URLS>")}, {}, 0, "", std::nullopt},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("cookies")},
         {QStringLiteral("http://*/*"), QStringLiteral("webRequest")}, 110, "Dangerous permissions: Ext",
         ThreatSeverity::critical},
    };
    // One home for all cases; the manifest is overwritten at the same path on each pass.
    SecurityHome home;
    for (const auto& c : cases) {
        EXPECT_EQ(MalwareScanner::permissionScore(c.permissions, c.hosts), c.score) << c.permissions.join(u',').toStdString();
        const QString file = home.tree.writeFile(QStringLiteral("ext/Ext/1.0/manifest.json"),
                                                 json(manifest(QStringLiteral("Ext"), c.permissions, c.hosts)));
        // The second argument is the extension's own folder, the parent of the version folder
        // holding the manifest.
        const auto finding = home.scanner().checkExtensionManifest(file, home.tree.path(QStringLiteral("ext/Ext")));
        ASSERT_EQ(finding.has_value(), c.severity.has_value()) << c.score;
        if (finding) {
            EXPECT_EQ(finding->title, QString::fromUtf8(c.title));
            EXPECT_EQ(finding->severity, *c.severity);
            EXPECT_EQ(finding->detail, QStringLiteral("Extension 'Ext' requests broad host access."));
        }
    }
}

// Expectations: a known ID is reported even with no name or permissions; a version folder with no
// manifest counts as orphaned; a non-string name falls back to the folder name "typed"; broken
// JSON and a link leading outside the Extensions folder give nothing.
TEST(BrowserCheck, ChromiumAndFirefoxExtensions)
{
    SecurityHome home;
    const QString malicious = QStringLiteral("aapbdbdomjkkjkaonfhkkikfgjllcleb");
    const QString chrome = QStringLiteral("home/") + kChromeExtensions + QLatin1Char('/');
    home.tree.writeFile(chrome + malicious + QStringLiteral("/1.0/manifest.json"), json(manifest(QJsonValue(), {})));
    home.tree.makeDir(chrome + QStringLiteral("orphanid/2.1"));
    // "permissions" is a bare string here rather than an array, so the "Broad permissions" finding
    // can come only from host_permissions.
    home.tree.writeFile(chrome + QStringLiteral("typed/1/manifest.json"),
                        json({{QStringLiteral("name"), 5},
                              {QStringLiteral("permissions"), QStringLiteral("<all_urls>")},
                              {QStringLiteral("host_permissions"), QJsonArray{QStringLiteral("<all_urls>")}}}));
    home.tree.writeFile(chrome + QStringLiteral("broken/1/manifest.json"), "{\"name\": ");
    home.tree.writeFile(QStringLiteral("elsewhere/9/manifest.json"),
                        json(manifest(QStringLiteral("Outside"), {QStringLiteral("<all_urls>")})));
    home.tree.symlink(home.tree.path(QStringLiteral("elsewhere")), chrome + QStringLiteral("escaped"));
    const QString ff = QStringLiteral("home/") + kProfiles + QStringLiteral("/p1.default/extensions/");
    // A packed .xpi is not a folder with a manifest, so it is reported as orphaned under its file
    // name.
    home.tree.writeFile(ff + QStringLiteral("packed@example.xpi"), QByteArray("PK"));
    // The localisation placeholder is expected to be used literally as the name.
    home.tree.writeFile(ff + QStringLiteral("unpacked@example/manifest.json"),
                        json(manifest(QStringLiteral("__MSG_name__"), {QStringLiteral("cookies")})));

    QStringList titles;
    for (const ThreatFinding& f : home.scanner().checkBrowserExtensions()) {
        titles << f.title;
        EXPECT_EQ(f.category, ThreatCategory::browserExtension);
        EXPECT_EQ(f.remediationHint, QStringLiteral("Review and remove in your browser's extension manager."));
        EXPECT_FALSE(f.canRemediate);
        if (f.title.startsWith(QLatin1String("Known"))) {
            // The known-ID finding points at the extension's ID folder, not at its version folder
            // or manifest.
            EXPECT_EQ(f.affectedPath, QUrl::fromLocalFile(home.tree.path(chrome + malicious)));
        }
    }
    // Chrome findings precede Firefox ones, so the last two belong to Firefox; each group is
    // sorted because order within a group is not fixed.
    QStringList chromeTitles = titles.mid(0, titles.size() - 2);
    chromeTitles.sort();
    EXPECT_EQ(chromeTitles, (QStringList{QStringLiteral("Broad permissions: typed"),
                                         QStringLiteral("Known malicious extension: ") + malicious,
                                         QStringLiteral("Orphaned extension: orphanid")}));
    QStringList firefoxTitles = titles.mid(titles.size() - 2);
    firefoxTitles.sort();
    EXPECT_EQ(firefoxTitles, (QStringList{QStringLiteral("Notable permissions: __MSG_name__"),
                                          QStringLiteral("Orphaned extension: packed@example.xpi")}));
}

// Only entries whose Bundle Identifier is known are reported. The title uses Archive File Name
// when it is a string and falls back to the identifier when it is not, as in the fourth entry
// whose name is 3; an entry with no identifier is skipped.
TEST(BrowserCheck, SafariExtensions)
{
    SecurityHome home;
    const QString file = home.homePath(QStringLiteral("Library/Safari/Extensions/Extensions.plist"));
    const QString bad = QStringLiteral("odfafepnkmbhccpbejgmiehpchacaeak");
    home.writePlist(file, {{QStringLiteral("Enabled Extensions"),
                            QVariantList{
                                QVariantMap{{QStringLiteral("Bundle Identifier"), bad},
                                            {QStringLiteral("Archive File Name"), QStringLiteral("Shopper.safariextz")}},
                                QVariantMap{{QStringLiteral("Bundle Identifier"), QStringLiteral("com.good")}},
                                QVariantMap{{QStringLiteral("Archive File Name"), QStringLiteral("x")}},
                                QVariantMap{{QStringLiteral("Bundle Identifier"), bad}, {QStringLiteral("Archive File Name"), 3}},
                            }}});
    const auto findings = home.scanner().checkSafariExtensions();
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].title, QStringLiteral("Known malicious extension: Shopper.safariextz"));
    EXPECT_EQ(findings[0].detail,
              QStringLiteral("Safari extension 'Shopper.safariextz' matches a known malicious extension ID."));
    EXPECT_EQ(findings[0].severity, ThreatSeverity::critical);
    EXPECT_EQ(findings[0].affectedPath, QUrl::fromLocalFile(file));
    EXPECT_EQ(findings[1].title, QStringLiteral("Known malicious extension: ") + bad);

    // One element of the wrong type spoils the whole array.
    home.writePlist(file, {{QStringLiteral("Enabled Extensions"),
                            QVariantList{QVariantMap{{QStringLiteral("Bundle Identifier"), bad}}, QStringLiteral("x")}}});
    // The first element alone would match, yet the non-map element makes the check return nothing.
    EXPECT_TRUE(home.scanner().checkSafariExtensions().empty());
}
