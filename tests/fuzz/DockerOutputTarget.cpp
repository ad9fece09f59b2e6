#include "DockerTool.h"
#include "FuzzTargets.h"

#include <QString>

using namespace tovlin;

namespace tovlin::fuzz {

int dockerOutput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const CleanupItem& item : parseDockerSystemDf(text))
        require(item.size >= 0, "a docker item with a negative size");
    require(parseReclaimedSpace(text) >= 0, "negative reclaimed space");
    // A size text is signed ("-1GB" reads as minus a gigabyte); its readers keep what is
    // positive. Any text is read without harm.
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    (void)parseDockerSize(newline < 0 ? text : text.left(newline));
    return 0;
}

}  // namespace tovlin::fuzz
