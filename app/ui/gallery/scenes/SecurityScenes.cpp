// The security scan screen in each of its states, over the real security store and a
// scripted scanner.
#include "AppContext.h"
#include "Gallery.h"
#include "Navigation.h"
#include "SecurityStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tovlin::ui::gallery {
namespace {

// Builds one ThreatFinding from its parts. An empty path leaves affectedPath at its default and an
// empty hint leaves remediationHint at its default, so callers can leave out either one.
ThreatFinding finding(ThreatSeverity severity, ThreatCategory category, const QString& title, const QString& detail,
                      const QString& path = {}, bool canRemediate = false, const QString& hint = {})
{
    ThreatFinding f;
    f.severity = severity;
    f.category = category;
    f.title = title;
    f.detail = detail;
    // The configuration profile and DNS findings pass an empty path, so they carry no affected
    // location at all rather than an empty URL.
    if (!path.isEmpty())
        f.affectedPath = QUrl::fromLocalFile(path);
    f.canRemediate = canRemediate;
    if (!hint.isEmpty())
        f.remediationHint = hint;
    return f;
}

// Findings of every severity and category, some with long paths, in the order a scan
// could report them.
std::vector<ThreatFinding> sampleFindings(const QString& home)
{
    // The launch agent path is built under the fixture home, so the file it names is only there if
    // a scene creates it.
    const QString agents = home + QStringLiteral("/Library/LaunchAgents/");
    return {
        finding(ThreatSeverity::critical, ThreatCategory::launchAgent, "Suspicious agent: com.searchbaron.update",
                "Runs a program from a hidden folder every time you log in.",
                agents + "com.searchbaron.update.plist", true),
        finding(ThreatSeverity::warning, ThreatCategory::launchDaemon, "Unsigned daemon: com.vpnhelper.tunneld",
                "The program this daemon starts is not signed.",
                "/Library/LaunchDaemons/com.vpnhelper.tunneld.plist", false,
                "Remove the daemon's property list from /Library/LaunchDaemons with administrator rights."),
        finding(ThreatSeverity::info, ThreatCategory::appSignature, "Signature problem: Legacy Tool",
                "The application's signature could not be verified (badResource).",
                "/Applications/Utilities and Tools/Vendor Applications/Legacy Tool With A Rather Long Name.app", false,
                "Download the application again from its developer."),
        finding(ThreatSeverity::critical, ThreatCategory::browserExtension, "Unknown extension: Quick Coupons",
                "A browser extension that can read and change every page you visit.",
                home + "/.config/chromium/Default/Extensions/abcdefghijklmnopabcdefghijklmnop/1.4.2_0/manifest.json", false,
                "Open the browser's extension settings and remove Quick Coupons."),
        finding(ThreatSeverity::warning, ThreatCategory::browserHomepage, "Homepage changed",
                "The browser's start page points to a search site known for adware.",
                home + "/.config/chromium/Default/Preferences", false,
                "Open the browser's settings and set the start page you want."),
        finding(ThreatSeverity::warning, ThreatCategory::configProfile, "Unknown Organization Profile",
                "A configuration profile from an organization you may not know is installed.", {}, false,
                "Open the profiles settings and remove the profile if you did not install it."),
        finding(ThreatSeverity::info, ThreatCategory::behavioralAnomaly, "Non-standard DNS resolver",
                "Your network uses a DNS server that is not a well-known public or local one.", {}, false,
                "Check the DNS servers in your network settings and remove any you do not recognise."),
    };
}

void showSecurity(const Stage& stage) { stage.world.context().navigation()->showSecurity(); }

// Starts a scan and polls the store at most 500 times with settle(10) until it reaches kind. If it
// never gets there, the loop simply ends and the scene goes on in whatever state the store is in.
// The final settle(200) lets the screen catch up with the last state change.
void scanTo(const Stage& stage, SecurityStore::StateKind kind)
{
    stage.world.securityStore().startScan();
    for (int i = 0; i < 500 && stage.world.securityStore().stateKind() != kind; ++i)
        stage.settle(10);
    stage.settle(200);
}

const SceneList scenes({
    {"security-idle", [](const Stage& stage) { showSecurity(stage); }},
    {"security-idle-lastScan",
     [](const Stage& stage) {
         showSecurity(stage);
         auto& scanner = stage.world.securityScanner();
         // Only the first two sample findings are kept. After the next line both of them are
         // warnings, so this scene shows no critical finding.
         scanner.findings = sampleFindings(stage.world.home());
         scanner.findings.resize(2);
         scanner.findings[0].severity = ThreatSeverity::warning;
         // hold is set before startScan, as in security-scanning. The scan is started and then
         // cancelled after settle(300); that cancelled scan is what this scene adds over
         // security-idle.
         scanner.hold = true;
         stage.world.securityStore().startScan();
         stage.settle(300);
         stage.world.securityStore().cancelScan();
     }},
    {"security-scanning",
     [](const Stage& stage) {
         showSecurity(stage);
         stage.world.securityScanner().findings = sampleFindings(stage.world.home());
         stage.world.securityScanner().hold = true;
         stage.world.securityStore().startScan();
         // With hold set the scan does not finish, so the picture is taken while the scan is still
         // under way.
         stage.settle(300);
     }},
    {"security-results",
     [](const Stage& stage) {
         showSecurity(stage);
         stage.world.securityScanner().findings = sampleFindings(stage.world.home());
         scanTo(stage, SecurityStore::StateKind::results);
     }},
    {"security-results-selected",
     [](const Stage& stage) {
         showSecurity(stage);
         stage.world.securityScanner().findings = sampleFindings(stage.world.home());
         scanTo(stage, SecurityStore::StateKind::results);
         const auto& findings = stage.world.securityStore().findings();
         // Indexes 1 and 4 need at least five findings in the store; the seven sample findings
         // give that. The IDs are read from the store, not from the scanner's list, because the
         // store's findings carry the IDs it selects by.
         stage.world.securityStore().setSelectedFindingIDs({findings[1].id, findings[4].id});
         stage.settle(200);
     }},
    {"security-noThreats",
     [](const Stage& stage) {
         showSecurity(stage);
         // No findings are given to the scanner here, unlike the results scenes.
         scanTo(stage, SecurityStore::StateKind::results);
     }},
    {"security-hintSheet",
     [](const Stage& stage) {
         showSecurity(stage);
         stage.world.securityScanner().findings = sampleFindings(stage.world.home());
         scanTo(stage, SecurityStore::StateKind::results);
         // The DNS finding: the last row of the list.
         QObject* model = stage.find(QStringLiteral("findingsModel"));
         // The row index is count minus one, counted after the scan has reached results so that
         // the list is complete.
         const int last = model->property("count").toInt() - 1;
         QObject* sheet = stage.find(QStringLiteral("remediationSheet"));
         QVariantMap content;
         // The model's invokable sheet(int) fills content with the map the remediation sheet
         // displays. It is assigned to the sheet's finding property before the sheet is opened, so
         // the sheet shows the finding's content as soon as it appears.
         QMetaObject::invokeMethod(model, "sheet", Q_RETURN_ARG(QVariantMap, content), Q_ARG(int, last));
         sheet->setProperty("finding", content);
         stage.open(QStringLiteral("remediationSheet"));
     }},
    {"security-trashFailed",
     [](const Stage& stage) {
         showSecurity(stage);
         // The agent's file is not there, so moving it to the Trash fails.
         stage.world.securityScanner().findings = sampleFindings(stage.world.home());
         scanTo(stage, SecurityStore::StateKind::results);
         SecurityStore& store = stage.world.securityStore();
         // The first finding in the store is remediated; settle(500) gives the failed move to the
         // Trash time to reach the screen.
         store.remediate(store.findings().front().id);
         stage.settle(500);
     }},
});

}  // namespace
}  // namespace tovlin::ui::gallery
