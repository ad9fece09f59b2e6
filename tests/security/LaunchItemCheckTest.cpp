/*
 * Tests the launch-item and app-signature checks of MalwareScanner against a fake home and system
 * root set up by SecurityHome. Code-signature results come from home.validator: the test fills its
 * statuses map, keyed by path, and the validator records in lastFlags the flags it was asked to
 * use. Some tests call checkLaunchItem or checkAppSignature directly with one file; others run the
 * whole streamed scan through scanAll, which also requires the stream to end and finish. Findings
 * are compared field by field, including their order in the full scan.
 */
#include "SecurityFixtures.h"
#include "StreamCollector.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tovlin;
using namespace tovlin::test;

namespace {

// A null label omits the Label key, and an invalid QVariant omits Program or ProgramArguments, so
// each case can leave out exactly the keys it needs; an empty but non-null label would still be
// written.
QVariantMap agent(const QString& label, const QVariant& program = {}, const QVariant& arguments = {})
{
    QVariantMap map;
    if (!label.isNull())
        map.insert(QStringLiteral("Label"), label);
    if (program.isValid())
        map.insert(QStringLiteral("Program"), program);
    if (arguments.isValid())
        map.insert(QStringLiteral("ProgramArguments"), arguments);
    return map;
}

// EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function that
// returns a value; the items are returned even if the stream did not finish.
std::vector<ThreatFinding> scanAll(const SecurityHome& home)
{
    auto stream = home.scanner().scan();
    auto collected = collect(stream);
    EXPECT_TRUE(collected.ended);
    EXPECT_TRUE(collected.end.finished());
    return std::move(collected.items);
}

}  // namespace

// The same property list naming a missing program, in the user's agents and in the
// system daemons: the category, who may remove it and the hint follow the folder.
TEST(LaunchItemCheck, MissingBinaryUserAgentVersusSystemDaemon)
{
    // The identical property list is placed once in the user's LaunchAgents and once in the system
    // LaunchDaemons, so only the folder differs.
    SecurityHome home;
    const QString missing = home.tree.path(QStringLiteral("nowhere/updater"));
    const QVariantMap content = agent(QStringLiteral("com.example.updater"), missing);
    const QString user = home.writePlist(home.homePath(QStringLiteral("Library/LaunchAgents/a.plist")), content);
    const QString daemon = home.writePlist(home.sysPath(QStringLiteral("Library/LaunchDaemons/a.plist")), content);

    // The user agent is expected first, then the daemon.
    const auto findings = scanAll(home);
    ASSERT_EQ(findings.size(), 2u);
    const ThreatFinding& u = findings[0];
    EXPECT_EQ(u.severity, ThreatSeverity::critical);
    EXPECT_EQ(u.category, ThreatCategory::launchAgent);
    EXPECT_EQ(u.title, QStringLiteral("Executable not found: updater"));
    EXPECT_EQ(u.detail, QStringLiteral("LaunchAgent 'com.example.updater' references a missing binary at ") + missing
                            + QStringLiteral("."));
    EXPECT_EQ(u.affectedPath, QUrl::fromLocalFile(user));
    EXPECT_TRUE(u.canRemediate);
    // A removable user item carries no manual hint at all.
    EXPECT_FALSE(u.remediationHint);

    const ThreatFinding& d = findings[1];
    EXPECT_EQ(d.category, ThreatCategory::launchDaemon);
    EXPECT_EQ(d.detail, u.detail);  // daemons are described as agents too
    EXPECT_FALSE(d.canRemediate);
    // The hint quotes the full plist path, so paths with spaces stay one argument to rm.
    EXPECT_EQ(d.remediationHint, QStringLiteral("Delete manually: sudo rm \"") + daemon + QStringLiteral("\""));
}

// Checks one property list at a time and shows which rule decides when several could apply.
TEST(LaunchItemCheck, RulesInOrder)
{
    SecurityHome home;
    const QString present = home.tree.writeFile(QStringLiteral("bin/helper"), QByteArray("x"));
    // The validator is given a status for this path too, so a program under a trusted prefix can
    // be reported unsigned.
    const QString trusted = QStringLiteral("/usr/local/bin");  // exists on every Debian system
    const QVariantList emptyArgs;

    // status is what the validator reports for the program, with nullopt standing for no code
    // object. Empty title or detail means that field is not checked.
    struct Case {
        const char* name;
        QVariantMap content;
        std::optional<int> status;  // of the program
        const char* file = "item.plist";
        std::optional<ThreatSeverity> severity = std::nullopt;
        QString title = {};
        QString detail = {};
    };
    // A missing program and a bad-resource, failed or revoked signature are critical and win over
    // the name patterns, so "com.genieo.x" with a bad resource is reported as an invalid
    // signature. An unsigned binary outside a trusted prefix is a warning. Otherwise the label and
    // file name are matched case-insensitively against adware patterns: keywords beat prefixes and
    // are reported as listed, and a missing label falls back to the file name without ".plist". A
    // non-string Program falls back to the first argument; any non-string in ProgramArguments
    // means no program.
    const Case cases[] = {
        {"no program, harmless label", agent(QStringLiteral("com.example.sync")), 0},
        {"empty ProgramArguments goes to the patterns", agent(QStringLiteral("com.genieo.x"), {}, emptyArgs), 0,
         "item.plist", ThreatSeverity::warning, QStringLiteral("Suspicious agent: com.genieo.x"),
         QStringLiteral("Matches known adware pattern 'genieo'.")},
        {"ProgramArguments with a non-string is no program",
         agent(QStringLiteral("com.example.x"), {}, QVariantList{QStringLiteral("/missing"), 3}), 0},
        {"first argument is the program",
         agent(QStringLiteral("com.example.x"), {}, QVariantList{home.tree.path(QStringLiteral("gone")), QStringLiteral("-v")}),
         0, "item.plist", ThreatSeverity::critical, QStringLiteral("Executable not found: gone")},
        {"chrome helper prefix, valid signature", agent(QStringLiteral("com.chrome.helper.Agent"), present), 0,
         "item.plist", ThreatSeverity::warning, QStringLiteral("Suspicious agent: com.chrome.helper.Agent"),
         QStringLiteral("Matches known adware pattern 'com.chrome.helper.'.")},
        {"keyword in any case", agent(QStringLiteral("org.GeNiEo.Helper"), present), 0, "item.plist",
         ThreatSeverity::warning, {}, QStringLiteral("Matches known adware pattern 'genieo'.")},
        {"keyword beats a prefix", agent(QStringLiteral("com.update.searchpulse"), present), 0, "item.plist",
         ThreatSeverity::warning, {}, QStringLiteral("Matches known adware pattern 'searchpulse'.")},
        {"keyword reported as listed", agent(QStringLiteral("x.installmac.y"), present), 0, "item.plist",
         ThreatSeverity::warning, {}, QStringLiteral("Matches known adware pattern 'InstallMac'.")},
        {"keyword in the file name", agent(QStringLiteral("com.example.plain"), present), 0, "Yontoo-loader.plist",
         ThreatSeverity::warning, {}, QStringLiteral("Matches known adware pattern 'Yontoo'.")},
        {"label from file name", agent(QString(), present), 0, "com.mac.update.tool.plist", ThreatSeverity::warning,
         QStringLiteral("Suspicious agent: com.mac.update.tool")},
        {"unsigned in unusual place", agent(QStringLiteral("com.example.x"), present), -67062, "item.plist",
         ThreatSeverity::warning, QStringLiteral("Unsigned binary in unusual location: helper"),
         QStringLiteral("LaunchAgent 'com.example.x' uses an unsigned binary at an unexpected path: ") + present
             + QStringLiteral(".")},
        {"unsigned under a trusted prefix is fine", agent(QStringLiteral("com.example.x"), trusted), -67062},
        {"unsigned under a trusted prefix still meets the patterns", agent(QStringLiteral("com.vsearch.x"), trusted),
         -67062, "item.plist", ThreatSeverity::warning, {}, QStringLiteral("Matches known adware pattern 'vsearch'.")},
        {"bad resource", agent(QStringLiteral("com.genieo.x"), present), -67054, "item.plist", ThreatSeverity::critical,
         QStringLiteral("Invalid signature: helper"),
         QStringLiteral("Binary at ") + present + QStringLiteral(" has a badResource signature.")},
        {"signature failed", agent(QStringLiteral("x"), present), -67061, "item.plist", ThreatSeverity::critical, {},
         QStringLiteral("Binary at ") + present + QStringLiteral(" has a cryptoFailure signature.")},
        {"revoked", agent(QStringLiteral("x"), present), -66992, "item.plist", ThreatSeverity::critical, {},
         QStringLiteral("Binary at ") + present + QStringLiteral(" has a revoked signature.")},
        {"other status goes on to the patterns", agent(QStringLiteral("com.smartbar.x"), present), -67050, "item.plist",
         ThreatSeverity::warning},
        {"no code object goes on to the patterns", agent(QStringLiteral("com.smartbar.x"), present), std::nullopt,
         "item.plist", ThreatSeverity::warning},
        {"Program that is not a string falls back to arguments",
         agent(QStringLiteral("x"), 42, QVariantList{home.tree.path(QStringLiteral("gone2"))}), 0, "item.plist",
         ThreatSeverity::critical, QStringLiteral("Executable not found: gone2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared first so a status from an earlier case cannot linger; the present and trusted
        // paths both get this case's status.
        home.validator->statuses.clear();
        home.validator->statuses.insert(present, c.status);
        home.validator->statuses.insert(trusted, c.status);
        // Written as a binary property list under "cases/", outside the scanned folders, and
        // passed directly to checkLaunchItem.
        const QString file = home.writePlist(home.tree.path(QStringLiteral("cases/") + QString::fromLatin1(c.file)),
                                             c.content, /*binary=*/true);
        const auto finding = home.scanner().checkLaunchItem(file, ThreatCategory::launchAgent, true);
        // Removed right away, so the cases folder holds only the file being checked.
        QFile::remove(file);
        ASSERT_EQ(finding.has_value(), c.severity.has_value());
        if (!finding)
            continue;
        EXPECT_EQ(finding->severity, *c.severity);
        // An empty expected title or detail means the case checks only severity for that field.
        if (!c.title.isEmpty()) {
            EXPECT_EQ(finding->title, c.title);
        }
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(finding->detail, c.detail);
        }
    }
}

// The validator records the flags it was called with per path, and a launch item's program is
// expected to be validated with exactly this value.
TEST(LaunchItemCheck, ValidatesProgramsStrictlyWithoutNetwork)
{
    SecurityHome home;
    const QString present = home.tree.writeFile(QStringLiteral("bin/helper"), QByteArray("x"));
    const QString plist =
        home.writePlist(home.tree.path(QStringLiteral("a.plist")), agent(QStringLiteral("x"), present));
    home.scanner().checkLaunchItem(plist, ThreatCategory::launchAgent, true);
    EXPECT_EQ(home.validator->lastFlags.value(present), 0x20000011u);
}

// Hostile property lists yield nothing, quickly, and never escape or block.
TEST(LaunchItemCheck, BadPropertyListsYieldNothing)
{
    // Every file name contains "genieo", so any file that got parsed as an agent, or just matched
    // by name, would produce a finding; none may.
    SecurityHome home;
    const QString dir = home.homePath(QStringLiteral("Library/LaunchAgents"));
    home.tree.makeDir(QStringLiteral("home/Library/LaunchAgents"));
    // 100000 nested, never-closed arrays stress the parser's nesting depth; the Label before them
    // would match if it were accepted.
    QByteArray deep = "<?xml version=\"1.0\"?><plist><dict><key>Label</key><string>genieo</string><key>a</key>";
    for (int i = 0; i < 100000; ++i)
        deep += "<array>";
    // A well-formed plist whose top level is an array, not a dictionary.
    const QByteArray xmlArray = plist::toXml(QVariantList{QStringLiteral("genieo")});
    // Valid binary form, cut below to damage the trailer.
    const QByteArray binary = plist::toBinary(agent(QStringLiteral("genieo")));
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"empty.plist", QByteArray()},
        {"garbage-genieo.plist", QByteArray("\x00\x01\xff\xfe garbage", 12)},
        {"truncated-genieo.plist", binary.left(binary.size() - 10)},
        {"trailer-genieo.plist", binary.left(8) + QByteArray(40, '\xff')},
        {"deep-genieo.plist", deep},
        {"array-genieo.plist", xmlArray},
        {"xml-cut-genieo.plist", plist::toXml(agent(QStringLiteral("genieo"))).left(60)},
    };
    for (const auto& f : files)
        home.tree.writeFile(QStringLiteral("home/Library/LaunchAgents/") + QString::fromLatin1(f.name), f.bytes);
    // Larger than any property list is allowed to be, without using the disk.
    {
        // resize grows the file to 200 MiB after a valid plist header without writing the bytes,
        // so the size limit alone must reject it.
        QFile big(dir + QStringLiteral("/huge-genieo.plist"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(plist::toXml(agent(QStringLiteral("genieo"))));
        ASSERT_TRUE(big.resize(200 * 1024 * 1024));
    }
    // A FIFO with no writer: a naive open or read here would block the scan.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/fifo-genieo.plist")).constData(), 0600), 0);
    // A link pointing at itself.
    home.tree.symlink(dir + QStringLiteral("/loop-genieo.plist"), QStringLiteral("home/Library/LaunchAgents/loop-genieo.plist"));
    // A link to /dev/zero, which never reaches end-of-file.
    home.tree.symlink(QStringLiteral("/dev/zero"), QStringLiteral("home/Library/LaunchAgents/zero-genieo.plist"));
    // A directory whose name ends in .plist.
    home.tree.makeDir(QStringLiteral("home/Library/LaunchAgents/folder-genieo.plist"));

    // Ten seconds bounds the whole scan over every hostile file at once.
    QElapsedTimer timer;
    timer.start();
    const auto findings = scanAll(home);
    EXPECT_TRUE(findings.empty()) << findings.front().title.toStdString();
    EXPECT_LT(timer.elapsed(), 10000);
}

TEST(LaunchItemCheck, OnlyLowerCasePlistAndTopLevelAppsAreExamined)
{
    SecurityHome home;
    home.writePlist(home.homePath(QStringLiteral("Library/LaunchAgents/com.genieo.a.PLIST")), agent(QStringLiteral("genieo")));
    home.writePlist(home.homePath(QStringLiteral("Library/LaunchAgents/com.genieo.b.plist")), agent(QStringLiteral("genieo")));
    const QString top = home.tree.makeDir(QStringLiteral("sys/Applications/Top.app"));
    const QString nested = home.tree.makeDir(QStringLiteral("sys/Applications/Utilities/Nested.app"));
    const QString mine = home.tree.makeDir(QStringLiteral("home/Applications/Mine.app"));
    home.tree.makeDir(QStringLiteral("sys/Applications/NotAnApp.APP"));
    // Each app is marked unsigned, so each one examined must yield a finding.
    for (const QString& app : {top, nested, mine})
        home.validator->statuses.insert(app, -67062);

    const auto findings = scanAll(home);
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(findings[0].title, QStringLiteral("Suspicious agent: genieo"));
    EXPECT_EQ(findings[0].affectedPath, QUrl::fromLocalFile(home.homePath(QStringLiteral("Library/LaunchAgents/com.genieo.b.plist"))));
    EXPECT_EQ(findings[1].title, QStringLiteral("Unsigned app: Top"));
    EXPECT_EQ(findings[2].title, QStringLiteral("Unsigned app: Mine"));
}

// The bad-resource and failed-signature statuses both map to "Tampered app", revoked to "Revoked
// certificate" and unsigned to a warning; 0, any other status, and no code object give nothing.
// The app name drops ".app", and the hint is the same at every severity.
TEST(AppSignatureCheck, StatusesToFindings)
{
    SecurityHome home;
    const QString app = home.tree.makeDir(QStringLiteral("sys/Applications/Photo Tool.app"));
    const struct {
        std::optional<int> status;
        std::optional<ThreatSeverity> severity;
        const char* title;
        const char* detail;
    } cases[] = {
        {-67054, ThreatSeverity::critical, "Tampered app: Photo Tool", "Photo Tool.app has an invalid or broken code signature."},
        {-67061, ThreatSeverity::critical, "Tampered app: Photo Tool", "Photo Tool.app has an invalid or broken code signature."},
        {-66992, ThreatSeverity::critical, "Revoked certificate: Photo Tool", "Photo Tool.app's developer certificate has been revoked."},
        {-67062, ThreatSeverity::warning, "Unsigned app: Photo Tool", "Photo Tool.app has no code signature."},
        {0, std::nullopt, "", ""},
        {-67030, std::nullopt, "", ""},
        {std::nullopt, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        // insert replaces the previous case's status for the same path.
        home.validator->statuses.insert(app, c.status);
        const auto finding = home.scanner().checkAppSignature(app);
        ASSERT_EQ(finding.has_value(), c.severity.has_value());
        if (!finding)
            continue;
        EXPECT_EQ(finding->severity, *c.severity);
        EXPECT_EQ(finding->category, ThreatCategory::appSignature);
        EXPECT_EQ(finding->title, QString::fromUtf8(c.title));
        EXPECT_EQ(finding->detail, QString::fromUtf8(c.detail));
        EXPECT_EQ(finding->affectedPath, QUrl::fromLocalFile(app));
        EXPECT_FALSE(finding->canRemediate);
        EXPECT_EQ(finding->remediationHint, QStringLiteral("Re-download Photo Tool from the developer's official website."));
    }
    // Apps are expected to be validated with this flag value, which differs from the value used
    // for launch-item programs.
    EXPECT_EQ(home.validator->lastFlags.value(app), 0x11u);
}
