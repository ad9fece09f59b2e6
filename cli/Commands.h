#pragma once

#include "Cli.h"
#include "CommandLine.h"

namespace tovlin::cli {

// Every command of tovlin-cli, in the order its help lists them, and the options every
// command accepts. A new command is one entry in the table (Commands.cpp) and one
// function here.
const QList<CommandSpec>& commands();
const QList<OptionSpec>& globalOptions();

// One function per command; each returns the process exit status. They run inside
// a QCoreApplication and may spin its event loop.
int runModules(const CommandLine& commandLine);
int runScan(const CommandLine& commandLine);
int runSecurity(const CommandLine& commandLine);
int runStats(const CommandLine& commandLine);
int runApps(const CommandLine& commandLine);
int runUninstall(const CommandLine& commandLine);
int runPhotosAccess(const CommandLine& commandLine);
int runClean(const CommandLine& commandLine);
int runExclude(const CommandLine& commandLine);
int runRestore(const CommandLine& commandLine);

}  // namespace tovlin::cli
