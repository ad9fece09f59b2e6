#pragma once

#include "HomeLocations.h"

#include <QProcessEnvironment>

namespace tovlin::test {

// The places of a fixture home in each layout. The Linux layout reads only the XDG
// variables given here, never the test process's own.
inline HomeLocations macosPlaces(const QString& home, const SystemPaths& system = {})
{
    return HomeLocations::forLayout(HomeLayout::macos, home, system);
}

inline HomeLocations linuxPlaces(const QString& home, const QProcessEnvironment& xdg = QProcessEnvironment(),
                                 const SystemPaths& system = {})
{
    return HomeLocations::forLayout(HomeLayout::linux, home, system, xdg);
}

}  // namespace tovlin::test
