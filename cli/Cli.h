#pragma once

#include "HomeLocations.h"
#include "PathBytes.h"

#include <QProcessEnvironment>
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

// The places of the user's home folder in the layout chosen for this run (main sets the
// layout before any command runs).
void setHomeLayout(HomeLayout layout);
// The environment the program was started with, read once.
const QProcessEnvironment& startEnvironment();
HomeLocations homeLocations();
// The settings file and the Trash alone, for commands that need nothing else.
QString settingsFile();
TrashPlaces trashPlaces();

QTextStream& out();
QTextStream& err();
bool stderrIsTerminal();
bool stdinIsTerminal();

// A name, path or message as text output shows it: bytes that are not UTF-8 and control
// characters escaped (see displayPath). JSON output carries names exactly instead.
inline QString printable(const QString& text) { return displayPath(text, DisplayEscapes::controlCharacters); }

// Prints one compact JSON object on its own line.
void printJsonLine(const QJsonObject& object);
// The same without flushing: for many lines in a row, flushed together after them.
void writeJsonLine(const QJsonObject& object);

// Asks a yes/no question on the terminal; false unless the answer starts with y.
bool confirm(const QString& question);

}  // namespace tovlin::cli
