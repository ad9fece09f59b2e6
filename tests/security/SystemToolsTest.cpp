/*
 * Checks the tools code that turns resolv.conf text into resolver configs and then into a
 * scutil-style DNS listing. It also runs the built profiles and scutil tools to confirm they emit
 * the shapes the scanner's checks parse.
 */
#include "PropertyList.h"
#include "ProcessRunner.h"
#include "SystemTools.h"

#include <gtest/gtest.h>

using namespace tovlin;

TEST(SystemTools, ResolvConfToDnsListing)
{
    // Lines starting with '#' or ';' are skipped and a trailing '; router' is dropped. A bare
    // 'nameserver' adds nothing, a tab separates like a space, and one 'search' line yields
    // several domains.
    const auto config = tools::parseResolvConf(
        "# generated\nnameserver 192.168.1.1 ; router\nsearch lan example.org\n  nameserver\t2001:db8::1\n"
        "nameserver\noptions edns0\n;nameserver 6.6.6.6\n");
    EXPECT_EQ(config.nameservers, (std::vector<std::string>{"192.168.1.1", "2001:db8::1"}));
    EXPECT_EQ(config.searchDomains, (std::vector<std::string>{"lan", "example.org"}));
    // The empty middle config is left out and the numbering closes up, so the third config prints
    // as resolver #2.
    const std::string text = tools::formatDnsConfiguration({config, tools::ResolverConfig{}, config});
    EXPECT_EQ(text,
              "DNS configuration\n\nresolver #1\n  search domain[0] : lan\n  search domain[1] : example.org\n"
              "  nameserver[0] : 192.168.1.1\n  nameserver[1] : 2001:db8::1\n\nresolver #2\n"
              "  search domain[0] : lan\n  search domain[1] : example.org\n"
              "  nameserver[0] : 192.168.1.1\n  nameserver[1] : 2001:db8::1\n");
}

TEST(SystemTools, BuiltToolsAnswerTheScannersQuestions)
{
    // TOVLIN_PROFILES_TOOL and TOVLIN_SCUTIL_TOOL are macros that expand to the paths of the built
    // tools.
    const auto profiles = runProcess(QStringLiteral(TOVLIN_PROFILES_TOOL),
                                     {QStringLiteral("list"), QStringLiteral("-output"), QStringLiteral("stdout-xml")});
    ASSERT_TRUE(profiles);
    EXPECT_EQ(profiles->exitCode, 0);
    const QVariantMap root = plist::parse(profiles->standardOutput).toMap();
    EXPECT_EQ(root.keys(), (QStringList{QStringLiteral("_computerlevel"), QStringLiteral("_userprofiles")}));
    EXPECT_EQ(root.value(QStringLiteral("_computerlevel")).toList().size(), 0);

    const auto dns = runProcess(QStringLiteral(TOVLIN_SCUTIL_TOOL), {QStringLiteral("--dns")});
    ASSERT_TRUE(dns);
    EXPECT_EQ(dns->exitCode, 0);
    EXPECT_TRUE(dns->standardOutput.startsWith("DNS configuration\n"));

    // An unsupported option must fail with a non-zero exit and print nothing on standard output.
    const auto usage = runProcess(QStringLiteral(TOVLIN_SCUTIL_TOOL), {QStringLiteral("--proxy")});
    ASSERT_TRUE(usage);
    EXPECT_NE(usage->exitCode, 0);
    EXPECT_TRUE(usage->standardOutput.isEmpty());
}
