#pragma once

#include <QString>

namespace tovlin::ui {

// The shell command that starts programPath again once the process pid has exited: it
// waits on the pid (up to 30 seconds), then runs the program. The path is one
// single-quoted shell word, each "'" in it written as '\'' so that it survives.
QString relaunchCommand(const QString& programPath, qint64 pid);

// Starts "/bin/sh -c <relaunchCommand>" for this program and process, detached, then
// quits the application. The new instance reads the settings this one has written,
// after this one has gone, so two never share the settings file. Returns false (and
// does not quit) when the shell cannot be started.
bool relaunchApplication();

}  // namespace tovlin::ui
