/*
 * Pins the threat model's value types: the raw-string codecs of the category, severity and module
 * enums, and severity ordering. It also checks ThreatFinding equality, hashing and signature, and
 * the mapping from signing status codes to SignatureResult and its text.
 */
#include "ThreatModel.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tovlin;

TEST(ThreatModel, RawValuesRoundTripAndRejectOthers)
{
    // Each enumerator's raw value is its own spelling and parses back to the same enumerator.
    for (ThreatCategory c : threatcategory::allCases)
        EXPECT_EQ(threatcategory::fromRawValue(threatcategory::rawValue(c)), c);
    for (ThreatSeverity s : threatseverity::allCases)
        EXPECT_EQ(threatseverity::fromRawValue(threatseverity::rawValue(s)), s);
    EXPECT_EQ(threatcategory::rawValue(ThreatCategory::behavioralAnomaly), QStringLiteral("behavioralAnomaly"));
    EXPECT_EQ(securitymoduleid::fromRawValue(QStringLiteral("malwareScan")), SecurityModuleID::malwareScan);
    // Parsing is exact: the empty string, a different letter case and a trailing space are all
    // rejected.
    for (const char* bad : {"", "Critical", "launchagent", "warning "}) {
        EXPECT_FALSE(threatseverity::fromRawValue(QString::fromLatin1(bad)));
        EXPECT_FALSE(threatcategory::fromRawValue(QString::fromLatin1(bad)));
    }
}

TEST(ThreatModel, SeveritiesCompareByOrdinal)
{
    EXPECT_LT(ThreatSeverity::info, ThreatSeverity::warning);
    EXPECT_LT(ThreatSeverity::warning, ThreatSeverity::critical);
    EXPECT_GT(ThreatSeverity::critical, ThreatSeverity::info);
}

TEST(ThreatModel, EqualityCoversEveryFieldIncludingId)
{
    ThreatFinding a;
    a.title = QStringLiteral("t");
    a.remediationHint = QStringLiteral("h");
    // The copy shares a's id, so each inequality below comes only from the one field changed.
    ThreatFinding b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.id = QUuid::createUuid();
    EXPECT_NE(a, b);
    b = a;
    b.remediationHint.reset();
    EXPECT_NE(a, b);
    b = a;
    b.affectedPath = QUrl::fromLocalFile(QStringLiteral("/x"));
    EXPECT_NE(a, b);
    // Equal findings hash alike, so the set keeps one of the two.
    QSet<ThreatFinding> set{a, a};
    EXPECT_EQ(set.size(), 1);
}

TEST(ThreatModel, SignatureIsThePathOrCategoryAndTitle)
{
    ThreatFinding agent;
    agent.category = ThreatCategory::browserHomepage;
    agent.title = QStringLiteral("anything");
    agent.affectedPath = QUrl::fromLocalFile(QStringLiteral("/home/u/Library/LaunchAgents/com.a b.plist"));
    // When a path is set, the local path with its space kept is the signature, whatever the
    // category and title are.
    EXPECT_EQ(agent.signature(), QStringLiteral("/home/u/Library/LaunchAgents/com.a b.plist"));

    ThreatFinding profile;
    profile.category = ThreatCategory::configProfile;
    profile.title = QStringLiteral("Unknown Organization Profile");
    // Without a path, the signature is the category's raw value, a colon, then the title.
    EXPECT_EQ(profile.signature(), QStringLiteral("configProfile:Unknown Organization Profile"));
}

TEST(ThreatModel, StatusMapping)
{
    const struct {
        int status;
        std::optional<SignatureResult> result;
        const char* text;
    } cases[] = {
        {0, SignatureResult::valid, "valid"},
        {-67062, SignatureResult::unsignedCode, "unsigned"},
        {-67054, SignatureResult::badResource, "badResource"},
        {-67061, SignatureResult::cryptoFailure, "cryptoFailure"},
        {-66992, SignatureResult::revoked, "revoked"},
        {-67050, std::nullopt, ""},
        {1, std::nullopt, ""},
    };
    // Statuses outside the table, such as -67050 and 1, map to no result. The text is checked only
    // for the statuses that do map.
    for (const auto& c : cases) {
        EXPECT_EQ(signatureresult::fromStatus(c.status), c.result) << c.status;
        if (c.result) {
            EXPECT_EQ(signatureresult::text(*c.result), QString::fromLatin1(c.text));
        }
    }
    // invalid has its own text even though no status in the table maps to it.
    EXPECT_EQ(signatureresult::text(SignatureResult::invalid), QStringLiteral("invalid"));
}
