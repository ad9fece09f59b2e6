// Prints itemSize of each path given: "<bytes>\t<path>". Used by bench/itemsize.sh.
#include "ItemSize.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        std::printf("%lld\t%s\n", static_cast<long long>(tovlin::itemSize(QString::fromLocal8Bit(argv[i]))), argv[i]);
    return 0;
}
