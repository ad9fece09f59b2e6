/*
 * Runs MalwareScanner's system checks against a fresh SecurityHome in each test: a hosts file
 * written into the home's tree, and DNS and profiles tool output supplied through setDnsOutput and
 * setProfilesOutput. Each test asks home.scanner(), or a MalwareScanner built from an edited copy
 * of the home's paths, for findings. It compares their detail texts in order, then the fixed
 * fields each check sets. Broken text, missing or non-executable tools and cancellation are all
 * expected to give an empty list rather than an error.
 */
#include "SecurityFixtures.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// Keeps the findings in the order the scanner returned them, so every comparison also pins the
// order in which a check reports.
QStringList details(const std::vector<ThreatFinding>& findings)
{
    QStringList list;
    for (const ThreatFinding& f : findings)
        list << f.detail;
    return list;
}

// Builds one profile entry as the profiles tool lists it. An invalid QVariant leaves the name or
// organisation key out entirely. Each payload type becomes its own item, so a repeated type gives
// repeated items.
QVariantMap profile(const QVariant& name, const QVariant& organisation, const QStringList& payloads)
{
    QVariantMap p;
    if (name.isValid())
        p.insert(QStringLiteral("ProfileDisplayName"), name);
    if (organisation.isValid())
        p.insert(QStringLiteral("ProfileOrganization"), organisation);
    QVariantList items;
    for (const QString& type : payloads)
        items << QVariantMap{{QStringLiteral("PayloadType"), type}};
    p.insert(QStringLiteral("ProfileItems"), items);
    return p;
}

}  // namespace

TEST(HostsFileCheck, Lines)
{
    const struct {
        const char* name;
        QByteArray content;
        QStringList details;
    } cases[] = {
        {"blocking address is ignored", "0.0.0.0 google.com\n127.0.0.1 paypal.com\n::1 github.com\n", {}},
        {"sub-domain redirected", "10.1.2.3\twww.PayPal.com\n",
         {QStringLiteral("'www.PayPal.com' is redirected to '10.1.2.3' in /etc/hosts.")}},
        {"two watched names on one line", "  6.6.6.6  google.com   apple.com  \n",
         {QStringLiteral("'google.com' is redirected to '6.6.6.6' in /etc/hosts."),
          QStringLiteral("'apple.com' is redirected to '6.6.6.6' in /etc/hosts.")}},
        {"inline comment ends the names", "6.6.6.6 example.org # facebook.com\n6.6.6.6 example.org #x github.com\n", {}},
        {"comments and blanks", "# 6.6.6.6 google.com\n\t# 6.6.6.6 icloud.com\n\n   \n", {}},
        {"look-alike names", "6.6.6.6 notgoogle.com google.com.evil amazon.co\n", {}},
        {"a lone address", "6.6.6.6\n", {}},
        {"CRLF and CR line ends", "6.6.6.6 twitter.com\r\n7.7.7.7 microsoft.com\r8.8.8.8 amazon.com",
         {QStringLiteral("'twitter.com' is redirected to '6.6.6.6' in /etc/hosts."),
          QStringLiteral("'microsoft.com' is redirected to '7.7.7.7' in /etc/hosts."),
          QStringLiteral("'amazon.com' is redirected to '8.8.8.8' in /etc/hosts.")}},
        {"not UTF-8: nothing is read", "6.6.6.6 google.com\n# caf\xe9\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SecurityHome home;
        // writeFile returns the full path inside the home's tree, and the scanner reads that path,
        // so the real /etc/hosts is never touched.
        const QString hosts = home.tree.writeFile(QStringLiteral("sys/etc/hosts"), c.content);
        const auto findings = home.scanner().checkHostsFile(hosts);
        EXPECT_EQ(details(findings), c.details);
        // The detail text always names /etc/hosts, while affectedPath is the URL of the file
        // actually read.
        for (const ThreatFinding& f : findings) {
            EXPECT_EQ(f.severity, ThreatSeverity::critical);
            EXPECT_EQ(f.category, ThreatCategory::behavioralAnomaly);
            EXPECT_EQ(f.title, QStringLiteral("Hosts file hijacking"));
            EXPECT_EQ(f.affectedPath, QUrl::fromLocalFile(hosts));
            EXPECT_EQ(f.remediationHint,
                      QStringLiteral("Open Terminal and run: sudo nano /etc/hosts \u2014 remove the suspicious line."));
        }
    }
}

// A hosts file of 100 MB: read in bounded memory and time, the line after it still seen;
// a FIFO or a missing file gives nothing without blocking.
TEST(HostsFileCheck, HugeAndSpecialFiles)
{
    SecurityHome home;
    const QString hosts = home.tree.writeFile(QStringLiteral("sys/etc/hosts"), QByteArray("1.2.3.4 icloud.com\n"));
    {
        QFile file(hosts);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(100 * 1024 * 1024));  // a sparse run of NULs with no line break
        // Writing at the end puts the github.com record after one unbroken line of about 100 MiB.
        // The check must carry on past that huge line to report it. NUL bytes are valid UTF-8, so
        // they do not void the file the way the Latin-1 byte did above.
        file.seek(file.size());
        file.write("\n5.6.7.8 github.com\n");
    }
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(details(home.scanner().checkHostsFile(hosts)),
              (QStringList{QStringLiteral("'icloud.com' is redirected to '1.2.3.4' in /etc/hosts."),
                           QStringLiteral("'github.com' is redirected to '5.6.7.8' in /etc/hosts.")}));
    // The 20 s bound covers the whole scan of the roughly 100 MiB file.
    EXPECT_LT(timer.elapsed(), 20000);

    const QString fifo = home.tree.path(QStringLiteral("sys/etc/fifo"));
    // A FIFO that no process writes to. Opening it to read in blocking mode would never return, so
    // this test only finishes if the scanner does not wait on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(home.scanner().checkHostsFile(fifo).empty());
    EXPECT_TRUE(home.scanner().checkHostsFile(home.tree.path(QStringLiteral("sys/etc/none"))).empty());
    // A directory at the hosts path gives no findings either.
    EXPECT_TRUE(home.scanner().checkHostsFile(home.tree.path(QStringLiteral("sys/etc"))).empty());
}

TEST(DnsCheck, TrustedResolvers)
{
    const struct {
        const char* address;
        bool trusted;
    } cases[] = {
        {"1.1.1.1", true},      {"208.67.222.222", true}, {"149.112.112.112", true}, {"192.168.1.1", true},
        {"10.0.0.1", true},     {"172.20.0.1", true},     {"172.16.0.1", true},      {"172.31.255.1", true},
        {"127.0.0.1", true},    {"172.32.0.1", false},    {"172.15.0.1", false},     {"fe80::1%en0", true},
        {"fd00::53", true},     {"::1", true},            {"2001:4860::8888", false}, {"8.8.8.9", false},
        {"10.0.0", false},      {"10.0.0.1.5", false},    {"10..0.0.1", true},       {"10.x.0.0.1", true},
        {"192.168.999.1", true}, {"208.67.220.220", false}, {"", false},
    };
    // isTrustedResolver is static, so these cases need no home or tool output.
    for (const auto& c : cases)
        EXPECT_EQ(MalwareScanner::isTrustedResolver(QString::fromLatin1(c.address)), c.trusted) << c.address;
}

TEST(DnsCheck, ResolversFromTheTool)
{
    SecurityHome home;
    // The same address appears under three resolvers. Spacing around ':' varies, and one index is
    // not a number.
    home.setDnsOutput(
        "DNS configuration\n\nresolver #1\n  nameserver[0] : 203.0.113.9\n  nameserver[1] : 8.8.8.8\n"
        "resolver #2\n  nameserver[0]:203.0.113.9\n  nameserver[12]   :   172.32.0.1\n"
        "resolver #3\n  nameserver[0] : 203.0.113.9\n  nameserver[x] : 198.51.100.1\n");
    const auto findings = home.scanner().checkDNSResolvers();
    EXPECT_EQ(details(findings),
              (QStringList{QStringLiteral("DNS is configured to use '203.0.113.9', which is not a known trusted resolver."),
                           QStringLiteral("DNS is configured to use '172.32.0.1', which is not a known trusted resolver.")}));
    for (const ThreatFinding& f : findings) {
        EXPECT_EQ(f.title, QStringLiteral("Non-standard DNS resolver"));
        EXPECT_EQ(f.severity, ThreatSeverity::warning);
        EXPECT_FALSE(f.affectedPath);
        // With no affectedPath, the signature falls back to category and title, so every DNS
        // finding shares this one signature.
        EXPECT_EQ(f.signature(), QStringLiteral("behavioralAnomaly:Non-standard DNS resolver"));
    }
}

TEST(DnsCheck, BrokenToolsGiveNothing)
{
    SecurityHome home;
    // Output that is not UTF-8 voids everything, even though its first line is a well-formed
    // nameserver entry.
    home.setDnsOutput("nameserver[0] : 203.0.113.9\n\xff\xfe");  // not UTF-8
    EXPECT_TRUE(home.scanner().checkDNSResolvers().empty());

    SystemPaths paths = home.paths();
    // A path that does not exist and a file without execute permission both give no findings, for
    // the DNS check and for the profiles check.
    paths.scutilTool = home.tree.path(QStringLiteral("tools/missing"));
    paths.profilesTool = home.tree.writeFile(QStringLiteral("tools/not-executable"), QByteArray("#!/bin/sh\n"));
    // Built from the edited copy of the paths, together with the home's directory and validator.
    MalwareScanner scanner({home.home(), paths, home.validator});
    EXPECT_TRUE(scanner.checkDNSResolvers().empty());
    EXPECT_TRUE(scanner.checkConfigurationProfiles().empty());
}

TEST(DnsCheck, ALongRunningToolStopsWhenTheScanIsCancelled)
{
    SecurityHome home;
    SystemPaths paths = home.paths();
    // The script replaces itself with a 30 s sleep, so the check can finish early only if
    // cancellation stops the tool.
    paths.scutilTool = home.writeScript(QStringLiteral("tools/slow"), "#!/bin/sh\nexec sleep 30\n");
    MalwareScanner scanner({home.home(), paths, home.validator});
    std::stop_source stop;
    // Requests a stop after 200 ms from another thread; the token passed to the check below is
    // tied to this source.
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop.request_stop();
    });
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(scanner.checkDNSResolvers(stop.get_token()).empty());
    // The thread holds stop by reference, so it is joined before the test ends. Destroying a
    // still-joinable std::thread would call std::terminate.
    canceller.join();
    // 5 s is far below the 30 s sleep, so passing means the tool was stopped rather than waited
    // for.
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(ProfileCheck, Profiles)
{
    const QString hint =
        QStringLiteral("Open System Settings \u2192 Privacy & Security \u2192 Profiles and remove the profile.");
    SecurityHome home;
    // Findings come out for _computerlevel first, then _userprofiles. Within a profile, the
    // payload findings come before its organisation finding.
    home.setProfilesOutput(plist::toXml(QVariantMap{
        {QStringLiteral("_computerlevel"),
         QVariantList{
             profile(QStringLiteral("Corp Proxy"), QStringLiteral("Apple"), {QStringLiteral("com.apple.proxies")}),
             profile(QStringLiteral("Two"), QStringLiteral("Jamf"),
                     {QStringLiteral("com.apple.proxies"), QStringLiteral("com.apple.wifi.managed"),
                      QStringLiteral("com.apple.proxies")}),
             profile(QVariant(), QVariant(), {QStringLiteral("com.apple.security.pkcs1")}),
         }},
        {QStringLiteral("_userprofiles"),
         QVariantList{
             profile(QStringLiteral("VPN"), QStringLiteral("Shady Ltd"), {QStringLiteral("com.apple.vpn.managed")}),
             profile(QStringLiteral("Plain"), QStringLiteral("Acme"), {}),
             profile(QStringLiteral("Root"), QStringLiteral("apple"), {QStringLiteral("com.apple.security.root")}),
             profile(QStringLiteral("NoOrg"), 12, {}),
         }},
    }));
    QStringList lines;
    for (const ThreatFinding& f : home.scanner().checkConfigurationProfiles()) {
        // Folds severity raw value, title and detail into one string per finding, so a single list
        // comparison checks all three.
        lines << threatseverity::rawValue(f.severity) + QLatin1Char('|') + f.title + QLatin1Char('|') + f.detail;
        EXPECT_EQ(f.category, ThreatCategory::configProfile);
        EXPECT_FALSE(f.affectedPath);
        EXPECT_EQ(f.remediationHint, hint);
    }
    // Against the input: a repeated proxy payload gives two findings, and a managed Wi-Fi payload
    // gives none. A missing name shows as 'Unknown Profile', and a missing organisation gives no
    // organisation finding. A profile with no payloads can still get one. Organisation matching is
    // case-sensitive, so lowercase 'apple' is reported. 'NoOrg', whose organisation is the number
    // 12, produces nothing at all.
    EXPECT_EQ(lines,
              (QStringList{
                  QStringLiteral("critical|Proxy Hijacking Profile|Configuration profile 'Corp Proxy' configures system "
                                 "proxies (possible traffic interception)."),
                  QStringLiteral("critical|Proxy Hijacking Profile|Configuration profile 'Two' configures system proxies "
                                 "(possible traffic interception)."),
                  QStringLiteral("critical|Proxy Hijacking Profile|Configuration profile 'Two' configures system proxies "
                                 "(possible traffic interception)."),
                  QStringLiteral("critical|Root CA Injection Profile|Configuration profile 'Unknown Profile' installs a root "
                                 "CA certificate (HTTPS traffic may be decrypted)."),
                  QStringLiteral("warning|Forced VPN Profile|Configuration profile 'VPN' enforces a managed VPN connection."),
                  QStringLiteral("info|Unknown Organization Profile|Configuration profile 'VPN' is from an unrecognized "
                                 "organization: 'Shady Ltd'."),
                  QStringLiteral("info|Unknown Organization Profile|Configuration profile 'Plain' is from an unrecognized "
                                 "organization: 'Acme'."),
                  QStringLiteral("critical|Root CA Injection Profile|Configuration profile 'Root' installs a root CA "
                                 "certificate (HTTPS traffic may be decrypted)."),
                  QStringLiteral("info|Unknown Organization Profile|Configuration profile 'Root' is from an unrecognized "
                                 "organization: 'apple'."),
              }));
}

TEST(ProfileCheck, OrganisationFindingSkippedWhenATitleEndsWithTheName)
{
    SecurityHome home;
    home.setProfilesOutput(plist::toXml(QVariantMap{
        {QStringLiteral("_userprofiles"),
         QVariantList{profile(QStringLiteral("Profile"), QStringLiteral("Acme"), {QStringLiteral("com.apple.vpn.managed")})}}}));
    // Organisation 'Acme' was reported for 'Plain' in the previous test. Here the profile named
    // 'Profile' gets only its VPN finding, and the test name ties that to the title 'Forced VPN
    // Profile' ending with the profile's name.
    const auto findings = home.scanner().checkConfigurationProfiles();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].title, QStringLiteral("Forced VPN Profile"));
}

TEST(ProfileCheck, MalformedOutputs)
{
    // Every case must give no findings and raise nothing. A binary plist counts as not text.
    // Values of the wrong type, non-dictionary entries and non-dictionary items are skipped, and a
    // top-level array is not the expected dictionary.
    const struct {
        const char* name;
        QByteArray output;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", "nameserver[0] : 1.2.3.4\n"},
        {"binary plist is not text",
         plist::toBinary(QVariantMap{{QStringLiteral("_userprofiles"),
                                      QVariantList{profile(QStringLiteral("P"), QVariant(), {QStringLiteral("com.apple.proxies")})}}})},
        {"wrong types", plist::toXml(QVariantMap{{QStringLiteral("_computerlevel"), QStringLiteral("x")},
                                                {QStringLiteral("_userprofiles"),
                                                 QVariantList{QVariantMap{}, QStringLiteral("not a dictionary")}}})},
        {"items not dictionaries",
         plist::toXml(QVariantMap{{QStringLiteral("_userprofiles"),
                                   QVariantList{QVariantMap{{QStringLiteral("ProfileItems"),
                                                             QVariantList{QStringLiteral("com.apple.proxies")}}}}}})},
        {"top level array", plist::toXml(QVariantList{})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SecurityHome home;
        home.setProfilesOutput(c.output);
        EXPECT_TRUE(home.scanner().checkConfigurationProfiles().empty());
        // Confirms the tool was actually run, so the empty result comes from rejecting its output
        // rather than from skipping the check.
        EXPECT_TRUE(home.toolRan(QStringLiteral("profiles")));
    }
}
