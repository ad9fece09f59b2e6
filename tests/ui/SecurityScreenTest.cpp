// The security screen over the real security store and a scripted scanner.
#include "AppContext.h"
#include "FindingsModel.h"
#include "Navigation.h"
#include "QmlHarness.h"
#include "SecurityStore.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>

namespace tovlin::ui::test {
namespace {

// Builds a finding for the scripted scanner. The detail is "Detail of " plus the title, and
// affectedPath is set as a file URL only when a path is given, so findings without a path leave it
// unset.
ThreatFinding finding(ThreatSeverity severity, ThreatCategory category, const QString& title,
                      std::optional<QString> path = std::nullopt, bool canRemediate = false,
                      std::optional<QString> hint = std::nullopt)
{
    ThreatFinding f;
    f.severity = severity;
    f.category = category;
    f.title = title;
    f.detail = QStringLiteral("Detail of ") + title;
    if (path)
        f.affectedPath = QUrl::fromLocalFile(*path);
    f.canRemediate = canRemediate;
    f.remediationHint = std::move(hint);
    return f;
}

// Has no SetUp of its own; each test opens the security screen itself, either through scanFinding
// or directly.
class SecurityScreen : public WindowTest {
protected:
    SecurityStore& store() { return world().securityStore(); }
    FindingsModel& findings() { return *qobject_cast<FindingsModel*>(find(QStringLiteral("findingsModel"))); }

    // Opens the security screen and runs a scan that finds list, to its end.
    void scanFinding(std::vector<ThreatFinding> list)
    {
        // Order matters here: the scanner's findings are set before the start button is pressed,
        // because the scan reports whatever list it holds when it runs.
        world().context().navigation()->showSecurity();
        world().securityScanner().findings = std::move(list);
        settle();
        click(QStringLiteral("startScanButton"));
        // Waits for the store to reach results, then settles so that the list's delegates exist
        // before row() asks for them.
        ASSERT_TRUE(waitFor([&] { return store().stateKind() == SecurityStore::StateKind::results; }));
        settle();
    }
    QQuickItem* row(int index)
    {
        auto* list = qobject_cast<QQuickItem*>(find(QStringLiteral("findingList")));
        QQuickItem* item = nullptr;
        // ListView.itemAtIndex is called through the meta-object system; it yields null for an
        // index whose delegate has not been created.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }
    void clickIn(QQuickItem* row, const QString& name)
    {
        auto* item = row->findChild<QQuickItem*>(name);
        ASSERT_TRUE(item && item->isVisible()) << name.toStdString();
        // The click goes to the centre of the child item, mapped to scene coordinates in the main
        // window, the way a person would press it.
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        settle();
    }
    bool rowShows(QQuickItem* row, const QString& name)
    {
        auto* item = row->findChild<QQuickItem*>(name);
        return item && item->isVisible();
    }
};

// The findings arrive as info, critical, warning, critical and must come out as B, D, C, A.
// Severity decides the group, and within the critical group B stays ahead of D as it arrived.
TEST_F(SecurityScreen, FindingsAreGroupedCriticalWarningsInfoInArrivalOrderWithinAGroup)
{
    scanFinding({
        finding(ThreatSeverity::info, ThreatCategory::appSignature, "A info"),
        finding(ThreatSeverity::critical, ThreatCategory::launchDaemon, "B critical"),
        finding(ThreatSeverity::warning, ThreatCategory::browserExtension, "C warning"),
        finding(ThreatSeverity::critical, ThreatCategory::configProfile, "D critical"),
    });
    QStringList titles;
    QStringList sections;
    for (int i = 0; i < findings().count(); ++i) {
        titles << findings().finding(i).title;
        sections << findings().data(findings().index(i), FindingsModel::SectionRole).toString();
    }
    EXPECT_EQ(titles, QStringList({"B critical", "D critical", "C warning", "A info"}));
    EXPECT_EQ(sections, QStringList({"Critical", "Critical", "Warnings", "Info"}));
    // The section headers are drawn in that order, above their rows.
    const qreal critical = qobject_cast<QQuickItem*>(find("section-Critical"))->y();
    const qreal warnings = qobject_cast<QQuickItem*>(find("section-Warnings"))->y();
    const qreal info = qobject_cast<QQuickItem*>(find("section-Info"))->y();
    EXPECT_LT(critical, row(0)->y());
    EXPECT_LT(row(1)->y(), warnings);
    EXPECT_LT(warnings, row(2)->y());
    EXPECT_LT(row(2)->y(), info);
    // Both counts come from the same four findings: 2 critical and 1 warning.
    EXPECT_EQ(text("criticalText"), "2 critical");
    EXPECT_EQ(text("warningText"), "1 warning");
    EXPECT_FALSE(shows("noThreatsLabel"));
}

TEST_F(SecurityScreen, ALaunchAgentOffersMoveToTrashAndADnsFindingItsHint)
{
    // A real, empty plist is created under the test home so that the move to the Trash has a file
    // to move; the temporary QFile closes it at the end of the statement.
    const QString agent = world().home() + QStringLiteral("/Library/LaunchAgents/com.adware.helper.plist");
    QDir().mkpath(QFileInfo(agent).path());
    QFile(agent).open(QIODevice::WriteOnly);
    scanFinding({
        finding(ThreatSeverity::critical, ThreatCategory::launchAgent, "Suspicious agent: com.adware.helper", agent, true),
        finding(ThreatSeverity::warning, ThreatCategory::behavioralAnomaly, "Non-standard DNS resolver", std::nullopt,
                false, QStringLiteral("Open the network settings and remove the DNS server you do not recognise.")),
    });
    // The agent sorts first because it is critical, and the DNS finding, a warning, comes second.
    QQuickItem* agentRow = row(0);
    QQuickItem* dnsRow = row(1);
    ASSERT_TRUE(agentRow && dnsRow);
    // canRemediate with a path gives the Trash button and the path line but no info button; no
    // path with a hint gives the info button and neither of the others.
    EXPECT_TRUE(rowShows(agentRow, "moveToTrashButton"));
    EXPECT_FALSE(rowShows(agentRow, "infoButton"));
    EXPECT_EQ(agentRow->findChild<QObject*>("moveToTrashButton")->property("text").toString(), "Move to Trash");
    EXPECT_TRUE(rowShows(agentRow, "findingPath"));
    EXPECT_FALSE(rowShows(dnsRow, "moveToTrashButton"));
    EXPECT_TRUE(rowShows(dnsRow, "infoButton"));
    EXPECT_FALSE(rowShows(dnsRow, "findingPath"));

    // The info button opens a sheet with the finding's title and its remediation hint under "How
    // to fix:".
    clickIn(dnsRow, "infoButton");
    ASSERT_TRUE(waitFor([&] { return shows("dismissButton"); }));
    EXPECT_EQ(text("sheetTitle"), "Non-standard DNS resolver");
    EXPECT_EQ(text("sheetHintHeading"), "How to fix:");
    EXPECT_EQ(text("sheetHint"), "Open the network settings and remove the DNS server you do not recognise.");
    click("dismissButton");
    EXPECT_TRUE(waitFor([&] { return !shows("dismissButton"); }));

    // Moving to the Trash must delete the file and drop the finding from the model, leaving only
    // the DNS finding at index 0.
    clickIn(row(0), "moveToTrashButton");
    ASSERT_TRUE(waitFor([&] { return findings().count() == 1; }));
    EXPECT_FALSE(QFileInfo::exists(agent));
    EXPECT_TRUE(waitFor([&] { return store().stateKind() == SecurityStore::StateKind::results && shows("findingList"); }));
    EXPECT_EQ(findings().finding(0).title, "Non-standard DNS resolver");
}

TEST_F(SecurityScreen, TheRemoveSelectedButtonShowsOnlyWhileARowIsTicked)
{
    // The remove-selected button follows the store's ticked set: it is visible only while that set
    // is non-empty.
    scanFinding({
        finding(ThreatSeverity::warning, ThreatCategory::configProfile, "Unknown Organization Profile"),
        finding(ThreatSeverity::info, ThreatCategory::appSignature, "Unsigned app"),
    });
    EXPECT_FALSE(shows("removeSelectedButton"));
    clickIn(row(1), "findingTick");
    EXPECT_TRUE(shows("removeSelectedButton"));
    // The store records the ticked finding by its id, so row 1's id is the only member.
    EXPECT_EQ(store().selectedFindingIDs(), QSet<QUuid>({findings().finding(1).id}));
    clickIn(row(1), "findingTick");
    EXPECT_TRUE(store().selectedFindingIDs().isEmpty());
    EXPECT_FALSE(shows("removeSelectedButton"));

    // Ticked and removed: both are ignored from now on and leave the list.
    clickIn(row(0), "findingTick");
    // With both rows ticked, removing them empties the list, and the empty-list text replaces it.
    clickIn(row(1), "findingTick");
    click("removeSelectedButton");
    ASSERT_TRUE(waitFor([&] { return findings().count() == 0; }));
    EXPECT_TRUE(shows("noThreatsListText"));
    EXPECT_FALSE(shows("removeSelectedButton"));
}

TEST_F(SecurityScreen, ACancelledScanLeavesTheIdleScreenWithTheCountsItHadFound)
{
    world().context().navigation()->showSecurity();
    // The two warnings are what the idle caption has to count after the scan is cancelled.
    world().securityScanner().findings = {
        finding(ThreatSeverity::warning, ThreatCategory::browserHomepage, "Homepage changed"),
        finding(ThreatSeverity::warning, ThreatCategory::browserExtension, "Unknown extension"),
    };
    // With hold set, the scan is still busy after both findings have arrived, as the busy text and
    // Stop Scan button checks below show.
    world().securityScanner().hold = true;
    settle();
    // Before any scan there is no last-scan caption.
    EXPECT_FALSE(shows("lastScanCaption"));
    click("startScanButton");
    ASSERT_TRUE(waitFor([&] { return store().findings().size() == 2; }));
    settle();
    EXPECT_EQ(text("busyText"), "Checking browser extensions\u2026");
    EXPECT_EQ(text("busyCancelButton"), "Stop Scan");
    click("busyCancelButton");
    // Read right after the click without waitFor, so the cancel must put the store back to idle
    // within the click.
    EXPECT_EQ(store().stateKind(), SecurityStore::StateKind::idle);
    ASSERT_TRUE(shows("lastScanCaption"));
    // The caption counts what was found before the cancel: no critical findings and the two
    // warnings.
    EXPECT_EQ(text("lastScanCaption"), "0 critical · 2 warning from last scan");
}

TEST_F(SecurityScreen, AScanWithoutFindingsSaysNoThreatsFound)
{
    // An empty finding list must give the "No threats found" state, with no counts and no list.
    scanFinding({});
    EXPECT_TRUE(shows("noThreatsLabel"));
    EXPECT_EQ(text("noThreatsText"), "No threats found");
    EXPECT_TRUE(shows("noThreatsListText"));
    EXPECT_FALSE(shows("criticalLabel"));
    EXPECT_FALSE(shows("warningLabel"));
    EXPECT_FALSE(shows("findingList"));
}

TEST_F(SecurityScreen, AFailedMoveToTheTrashIsToldWithoutStoppingTheUser)
{
    // The path is never created, so the move to the Trash has nothing to move and must fail.
    const QString ghost = world().home() + QStringLiteral("/Library/LaunchAgents/ghost.plist");  // never created
    scanFinding({finding(ThreatSeverity::critical, ThreatCategory::launchAgent, "Suspicious agent: ghost", ghost, true)});
    EXPECT_FALSE(shows("trashFailureBanner"));
    clickIn(row(0), "moveToTrashButton");
    ASSERT_TRUE(waitFor([&] { return shows("trashFailureBanner"); }));
    // Only the prefix with the file's name is checked; the reason after the colon comes from the
    // failed move and is not pinned.
    EXPECT_TRUE(text("trashFailureText").startsWith("“ghost.plist” couldn’t be moved to the Trash: "))
        << text("trashFailureText").toStdString();
    // A failed move leaves the finding listed so that it can be tried again.
    EXPECT_EQ(findings().count(), 1);  // still listed
    click("dismissFailureButton");
    EXPECT_FALSE(shows("trashFailureBanner"));
}

}  // namespace
}  // namespace tovlin::ui::test
