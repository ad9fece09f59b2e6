// scutil --dns: prints the resolvers of the system's resolver configuration in the
// "nameserver[N] : ADDRESS" form. Reads /etc/resolv.conf and, when systemd-resolved runs,
// its list of upstream servers (resolv.conf itself then names only the local stub).
#include "SystemTools.h"

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2 || std::strcmp(argv[1], "--dns") != 0) {
        std::fputs("usage: scutil --dns\n", stderr);
        return 64;
    }
    using namespace tovlin::tools;
    std::vector<ResolverConfig> resolvers;
    for (const char* file : {"/etc/resolv.conf", "/run/systemd/resolve/resolv.conf"})
        resolvers.push_back(parseResolvConf(readSmallFile(file)));
    const std::string text = formatDnsConfiguration(resolvers);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
