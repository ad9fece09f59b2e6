#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tovlin::security {

// What a desktop autostart entry or a systemd service starts, read from its text.
struct StartupCommand {
    bool starts = true;                 // false: the entry is switched off
    std::optional<QString> program;     // the first word of the command, unquoted
    std::optional<QString> tryProgram;  // a desktop entry's TryExec
};

// A "*.desktop" file: Exec and TryExec of the [Desktop Entry] group; Hidden=true or
// X-GNOME-Autostart-enabled=false switch it off.
StartupCommand parseDesktopEntry(const QByteArray& text);

// A systemd unit file: the first ExecStart of its [Service] section, without the
// prefixes that only change how systemd runs it ("-", "@", "+", "!", ":").
StartupCommand parseSystemdService(const QByteArray& text);

// Where a command word names a program: itself when it holds a "/", otherwise the first
// executable file of that name in searchFolders; nothing when there is none.
std::optional<QString> findProgram(const QString& word, const QStringList& searchFolders);

}  // namespace tovlin::security
