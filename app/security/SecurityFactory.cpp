#include "SecurityFactory.h"

#include "AppendedSignatureValidator.h"

namespace tovlin {

std::shared_ptr<MalwareScanner> makeMalwareScanner(const QString& home, const SystemPaths& paths)
{
    return std::make_shared<MalwareScanner>(
        SecurityEnvironment{home, paths, std::make_shared<AppendedSignatureValidator>()});
}

}  // namespace tovlin
