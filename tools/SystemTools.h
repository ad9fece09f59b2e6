#pragma once

#include <string>
#include <vector>

namespace tovlin::tools {

// One resolver configuration: where it came from and what it names.
struct ResolverConfig {
    std::vector<std::string> nameservers;
    std::vector<std::string> searchDomains;
};

// Reads resolv.conf syntax: "nameserver ADDRESS" and "search D1 D2 ..." / "domain D"
// lines; comments start with "#" or ";". Unknown lines are passed over.
ResolverConfig parseResolvConf(const std::string& text);

// The DNS configuration listing: one "resolver #N" block per configuration that names at
// least one server, each server on a line "  nameserver[I] : ADDRESS".
std::string formatDnsConfiguration(const std::vector<ResolverConfig>& resolvers);

// The text of a small regular file, at most maxBytes; empty when it cannot be read.
std::string readSmallFile(const std::string& path, std::size_t maxBytes = 1024 * 1024);

// The configuration-profile listing as an XML property list: the computer-level and the
// user-level profile arrays. This platform has no configuration profiles, so both are empty.
std::string profileListXml();

}  // namespace tovlin::tools
