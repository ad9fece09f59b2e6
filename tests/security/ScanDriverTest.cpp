/*
 * Tests the scan driver end to end against a fake home and system tree. Findings arrive in a set
 * family order, absent folders give an empty but finished scan, and cancelling from the first
 * batch stops the producer before later checks run. Each test builds a SecurityHome and fills it
 * with plists, folders, file contents and scripted tool output. It then drains the scanner's
 * stream, either with collect or with a consumer on a local event loop.
 */
#include "SecurityFixtures.h"
#include "StreamCollector.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <thread>

using namespace tovlin;
using namespace tovlin::test;

// One finding of every family: they arrive in the driver's fixed order.
TEST(ScanDriver, ChecksRunInOrder)
{
    SecurityHome home;
    // The first agent is written under the home tree and the next under the system tree, which is
    // why the expected list puts the home agent first. All three labels share one prefix, and each
    // is reported as a suspicious agent.
    home.writePlist(home.homePath(QStringLiteral("Library/LaunchAgents/u.plist")), {{QStringLiteral("Label"), QStringLiteral("genieo.u")}});
    home.writePlist(home.sysPath(QStringLiteral("Library/LaunchAgents/s.plist")), {{QStringLiteral("Label"), QStringLiteral("genieo.s")}});
    home.writePlist(home.sysPath(QStringLiteral("Library/LaunchDaemons/d.plist")), {{QStringLiteral("Label"), QStringLiteral("genieo.d")}});
    const QString app = home.tree.makeDir(QStringLiteral("home/Applications/U.app"));
    // The app folder gets a status that the table hands back when the scanner validates it. The
    // expected title reports it as an unsigned app named after the bundle without its extension.
    home.validator->statuses.insert(app, -67062);
    home.tree.writeFile(QStringLiteral("home/Library/Application Support/Google/Chrome/Default/Preferences"),
                        QJsonDocument(QJsonObject{{QStringLiteral("homepage"), QStringLiteral("https://bad.example")}}).toJson());
    // An extension folder with a version subfolder and nothing else; the expected list reports it
    // as orphaned under the folder's name.
    home.tree.makeDir(QStringLiteral("home/Library/Application Support/Google/Chrome/Default/Extensions/orphan/1"));
    home.writePlist(home.homePath(QStringLiteral("Library/Safari/Extensions/Extensions.plist")),
                    {{QStringLiteral("Enabled Extensions"),
                      QVariantList{QVariantMap{{QStringLiteral("Bundle Identifier"),
                                                QStringLiteral("gighmmpiobklfepjocnamgkkbiglidom")}}}}});
    // The profiles tool prints a property list holding one computer-level profile. The hosts file
    // and DNS tool output that follow feed the last two behavioral findings.
    home.setProfilesOutput(plist::toXml(QVariantMap{
        {QStringLiteral("_computerlevel"),
         QVariantList{QVariantMap{{QStringLiteral("ProfileOrganization"), QStringLiteral("Evil")}}}}}));
    home.tree.writeFile(QStringLiteral("sys/etc/hosts"), "9.9.9.9 paypal.com\n");
    home.setDnsOutput("nameserver[0] : 203.0.113.7\n");

    auto stream = home.scanner().scan();
    const auto collected = collect(stream);
    ASSERT_TRUE(collected.end.finished());
    QStringList titles;
    for (const ThreatFinding& f : collected.items)
        titles << threatcategory::rawValue(f.category) + QLatin1Char(' ') + f.title;
    EXPECT_EQ(titles, (QStringList{
                          QStringLiteral("launchAgent Suspicious agent: genieo.u"),
                          QStringLiteral("launchAgent Suspicious agent: genieo.s"),
                          QStringLiteral("launchDaemon Suspicious agent: genieo.d"),
                          QStringLiteral("appSignature Unsigned app: U"),
                          QStringLiteral("browserHomepage Suspicious Chrome homepage"),
                          QStringLiteral("browserExtension Orphaned extension: orphan"),
                          QStringLiteral("browserExtension Known malicious extension: gighmmpiobklfepjocnamgkkbiglidom"),
                          QStringLiteral("configProfile Unknown Organization Profile"),
                          QStringLiteral("behavioralAnomaly Hosts file hijacking"),
                          QStringLiteral("behavioralAnomaly Non-standard DNS resolver"),
                      }));
    // Each finding gets its own identifier, even two of the same family found one after the other.
    EXPECT_NE(collected.items[0].id, collected.items[1].id);
}

TEST(ScanDriver, MissingSystemFoldersAreSkipped)
{
    SecurityHome home;  // nothing exists; the tools print nothing
    auto stream = home.scanner().scan();
    const auto collected = collect(stream);
    // A missing folder is not an error: the stream still ends as finished.
    EXPECT_TRUE(collected.end.finished());
    EXPECT_TRUE(collected.items.empty());
}

// Cancelled while applications are being checked: no further application is validated
// and none of the later checks (browsers, profiles, DNS) runs.
TEST(ScanDriver, CancellingDuringTheApplicationPassStopsTheProducer)
{
    SecurityHome home;
    for (int i = 0; i < 40; ++i) {
        const QString app = home.tree.makeDir(QStringLiteral("sys/Applications/A%1.app").arg(i));
        home.validator->statuses.insert(app, -67062);
    }
    // Each validation sleeps 20 ms, so the 40 apps keep the application pass busy for at least 800
    // ms, long past the first batch.
    home.validator->onValidate = [](const QString&) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };

    auto stream = home.scanner().scan();
    QEventLoop loop;
    StreamEnd end;
    int received = 0;
    stream.consume(
        &loop,
        [&](std::vector<ThreatFinding>&& batch) {
            received += int(batch.size());
            // Cancelling from inside the first batch's callback is the case under test; only at
            // least one finding is required to arrive.
            stream.cancel();
        },
        [&](const StreamEnd& e) {
            end = e;
            loop.quit();
        });
    // Blocks until the end callback quits the loop, so the end state is known before the checks
    // below.
    loop.exec();
    EXPECT_TRUE(end.cancelled());
    EXPECT_GE(received, 1);
    // Gives a producer that kept going time for about 15 more validations before the call count is
    // read.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_LT(home.validator->calls.load(), 40);
    // Neither tool left the marker its script touches, so the profile and DNS checks never
    // started.
    EXPECT_FALSE(home.toolRan(QStringLiteral("profiles")));
    EXPECT_FALSE(home.toolRan(QStringLiteral("scutil")));
}
