/*
 * Turns resolver configuration files into the DNS listing and returns the empty profile property
 * list. Data flows from readSmallFile, which gives raw text or an empty string, to
 * parseResolvConf, which builds one ResolverConfig per file, to formatDnsConfiguration, which
 * numbers and prints them.
 */
#include "SystemTools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

namespace tovlin::tools {

namespace {

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> result;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word)
        result.push_back(word);
    return result;
}

}  // namespace

ResolverConfig parseResolvConf(const std::string& text)
{
    ResolverConfig config;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        const std::size_t comment = line.find_first_of("#;");
        if (comment != std::string::npos)
            line.erase(comment);
        const std::vector<std::string> w = words(line);
        // A keyword with no value, such as a bare "search", is skipped.
        if (w.size() < 2)
            continue;
        if (w[0] == "nameserver") {
            config.nameservers.push_back(w[1]);
        } else if (w[0] == "search") {
            // Each "search" or "domain" line replaces the earlier list, so "search a b" followed
            // by "domain c" leaves just "c".
            config.searchDomains.assign(w.begin() + 1, w.end());
        } else if (w[0] == "domain") {
            config.searchDomains.assign(1, w[1]);
        }
    }
    return config;
}

std::string formatDnsConfiguration(const std::vector<ResolverConfig>& resolvers)
{
    std::ostringstream out;
    out << "DNS configuration\n";
    int number = 0;
    for (const ResolverConfig& resolver : resolvers) {
        if (resolver.nameservers.empty())
            continue;
        // The number counts only resolvers that are printed, so an empty first file makes the
        // second one "resolver #1".
        out << "\nresolver #" << ++number << '\n';
        for (std::size_t i = 0; i < resolver.searchDomains.size(); ++i)
            out << "  search domain[" << i << "] : " << resolver.searchDomains[i] << '\n';
        for (std::size_t i = 0; i < resolver.nameservers.size(); ++i)
            out << "  nameserver[" << i << "] : " << resolver.nameservers[i] << '\n';
    }
    return out.str();
}

std::string readSmallFile(const std::string& path, std::size_t maxBytes)
{
    // O_NONBLOCK keeps open from blocking on a FIFO, which the S_ISREG check then rejects.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    std::string text;
    char buffer[8192];
    while (text.size() < maxBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // EINTR retries; a read error or end of file stops the loop and keeps what was read.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, std::size_t(n));
    }
    ::close(fd);
    // The final read can overshoot, so maxBytes 10000 reads 16384 bytes and is trimmed to 10000.
    if (text.size() > maxBytes)
        text.resize(maxBytes);
    return text;
}

std::string profileListXml()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n"
           "<dict>\n"
           "\t<key>_computerlevel</key>\n"
           "\t<array/>\n"
           "\t<key>_userprofiles</key>\n"
           "\t<array/>\n"
           "</dict>\n"
           "</plist>\n";
}

}  // namespace tovlin::tools
