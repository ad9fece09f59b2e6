#include "StartupEntries.h"

#include "FileSystem.h"
#include "PosixPath.h"

#include <QList>

namespace tovlin::security {

namespace {

// "key=value" lines of one group of an ini-style file ("[Group]" headers, "#" and ";"
// comments). Later keys of the same name win in systemd files; desktop files may not
// repeat a key, so taking the last is right for both.
struct IniLine {
    QString key;
    QString value;
};

QList<IniLine> groupLines(const QByteArray& text, QLatin1StringView group)
{
    QList<IniLine> lines;
    bool inGroup = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + QString(group) + QLatin1Char(']');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals <= 0)
            continue;
        lines.append({line.left(equals).trimmed(), line.mid(equals + 1).trimmed()});
    }
    return lines;
}

// The first word of a command line: up to the first unquoted blank, with double and
// single quotes removed and a backslash taking the next character as it is.
std::optional<QString> firstWord(QStringView command)
{
    command = command.trimmed();
    QString word;
    QChar quote;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        if (c == QLatin1Char('\\') && i + 1 < command.size()) {
            word += command[++i];
        } else if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c.isSpace()) {
            break;
        } else {
            word += c;
        }
    }
    if (word.isEmpty())
        return std::nullopt;
    return word;
}

bool isFalse(const QString& value) { return value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0; }
bool isTrue(const QString& value) { return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; }

}  // namespace

StartupCommand parseDesktopEntry(const QByteArray& text)
{
    StartupCommand command;
    for (const IniLine& line : groupLines(text, QLatin1StringView("Desktop Entry"))) {
        if (line.key == QLatin1String("Exec"))
            command.program = firstWord(line.value);
        else if (line.key == QLatin1String("TryExec"))
            command.tryProgram = firstWord(line.value);
        else if (line.key == QLatin1String("Hidden") && isTrue(line.value))
            command.starts = false;
        else if (line.key == QLatin1String("X-GNOME-Autostart-enabled") && isFalse(line.value))
            command.starts = false;
    }
    return command;
}

StartupCommand parseSystemdService(const QByteArray& text)
{
    StartupCommand command;
    for (const IniLine& line : groupLines(text, QLatin1StringView("Service"))) {
        if (line.key != QLatin1String("ExecStart") || command.program)
            continue;
        QStringView value(line.value);
        while (!value.isEmpty() && QStringView(u"-@+!:").contains(value.front()))
            value = value.mid(1);
        command.program = firstWord(value);
    }
    return command;
}

std::optional<QString> findProgram(const QString& word, const QStringList& searchFolders)
{
    if (word.contains(QLatin1Char('/')))
        return word;
    for (const QString& folder : searchFolders) {
        const QString candidate = joinPath(folder, word);
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace tovlin::security
