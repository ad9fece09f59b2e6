#pragma once

#include <QString>
#include <QStringList>

namespace tovlin {

// The fixed system locations and tools the program reads or runs, in one table.
// Production uses production(); tests build their own table that points into a
// temporary folder. Nothing here is ever taken from the environment.
struct SystemPaths {
    // Where the Docker command-line tool is looked for, in order.
    QStringList dockerCandidates;

    static SystemPaths production();
};

}  // namespace tovlin
