// Runs scanApplications over the folders given and prints "<apps>\t<total bytes>".
// Used by bench/uninstaller.sh.
#include "AppDiscovery.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList folders;
    for (int i = 1; i < argc; ++i)
        folders << QString::fromLocal8Bit(argv[i]);
    const QList<tovlin::AppInfo> apps = tovlin::scanApplications(folders);
    long long total = 0;
    for (const tovlin::AppInfo& info : apps)
        total += info.size;
    std::printf("%lld\t%lld\n", static_cast<long long>(apps.size()), total);
    return 0;
}
