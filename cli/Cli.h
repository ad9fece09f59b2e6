#pragma once

#include "HomeLocations.h"

#include <QString>
#include <QStringList>
#include <QJsonObject>
#include <QTextStream>

namespace tovlin::cli {

// Exit statuses shared by every command.
enum ExitCode : int {
    ExitOk = 0,
    ExitFailed = 1,      // the operation ended with an error
    ExitUsage = 2,       // bad arguments, or a refusal that changed nothing
    ExitInterrupted = 130,
};

// Parsed arguments: positional words, and flags ("--json") in the order given.
struct Arguments {
    QStringList positional;
    QStringList flags;
    bool has(const QString& flag) const { return flags.contains(flag); }
};
Arguments parseArguments(const QStringList& words);

// The places of the user's home folder in the layout chosen for this run (main sets the
// layout before any command runs).
void setHomeLayout(HomeLayout layout);
HomeLocations homeLocations();

QTextStream& out();
QTextStream& err();
bool stderrIsTerminal();
bool stdinIsTerminal();

// Prints one compact JSON object on its own line.
void printJsonLine(const QJsonObject& object);
// The same without flushing: for many lines in a row, flushed together after them.
void writeJsonLine(const QJsonObject& object);

// Asks a yes/no question on the terminal; false unless the answer starts with y.
bool confirm(const QString& question);

}  // namespace tovlin::cli
