#pragma once

#include "Cli.h"

namespace tovlin::cli {

// One function per command; each returns the process exit status. They run inside
// a QCoreApplication and may spin its event loop.
int runModules(const Arguments& arguments);
int runScan(const Arguments& arguments);
int runSecurity(const Arguments& arguments);
int runStats(const Arguments& arguments);
int runApps(const Arguments& arguments);
int runUninstall(const Arguments& arguments);
int runPhotosAccess(const Arguments& arguments);
int runClean(const Arguments& arguments);
int runExclude(const Arguments& arguments);
int runRestore(const Arguments& arguments);

}  // namespace tovlin::cli
