#include "SystemPaths.h"

namespace tovlin {

SystemPaths SystemPaths::production()
{
    SystemPaths paths;
    paths.dockerCandidates = {
        QStringLiteral("/usr/local/bin/docker"),
        QStringLiteral("/opt/homebrew/bin/docker"),
        QStringLiteral("/usr/bin/docker"),
    };
    return paths;
}

}  // namespace tovlin
