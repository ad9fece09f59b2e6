// profiles list -output stdout-xml: prints the installed configuration profiles as a
// property list. This platform has none, so the lists are empty.
#include "SystemTools.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool listXml = argc == 4 && std::strcmp(argv[1], "list") == 0 && std::strcmp(argv[2], "-output") == 0
                         && std::strcmp(argv[3], "stdout-xml") == 0;
    const bool list = argc == 2 && std::strcmp(argv[1], "list") == 0;
    if (listXml) {
        const std::string xml = tovlin::tools::profileListXml();
        std::fwrite(xml.data(), 1, xml.size(), stdout);
        return 0;
    }
    if (list) {
        std::fputs("There are no configuration profiles installed\n", stdout);
        return 0;
    }
    std::fputs("usage: profiles list [-output stdout-xml]\n", stderr);
    return 64;
}
