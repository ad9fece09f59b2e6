/*
 * Shared plumbing for the command-line tool: the home layout chosen at startup, the environment
 * captured once, and the home, settings and Trash places derived from both. It also holds the
 * stdout and stderr streams and the prompt that every command uses. Each place lookup passes the
 * places the place rule refused to a stderr report that names each one once per run.
 */
#include "Cli.h"

#include "FileSystem.h"
#include "SystemPaths.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace tovlin::cli {

namespace {
// Written by setHomeLayout and read by every place lookup, so it must be set before any command
// asks for places.
HomeLayout chosenLayout = defaultHomeLayout;
}  // namespace

void setHomeLayout(HomeLayout layout) { chosenLayout = layout; }

const QProcessEnvironment& startEnvironment()
{
    // A function-local static, captured on the first call and reused, so later environment changes
    // do not affect place lookups.
    static const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return environment;
}

// Each place of the environment that the place rule refused is named once per run on
// stderr, however many commands ask for the places.
void reportIgnoredPlaces(const QList<IgnoredPlace>& ignored)
{
    // Remembers described lines across calls, so a refusal seen by homeLocations and again by
    // trashPlaces prints once.
    static QSet<QString> reported;
    for (const IgnoredPlace& place : ignored) {
        const QString line = place.describe();
        if (reported.contains(line))
            continue;
        reported.insert(line);
        err() << "tovlin-cli: " << printable(line) << '\n';
    }
    err().flush();
}

HomeLocations homeLocations()
{
    HomeLocations places =
        HomeLocations::forLayout(chosenLayout, homeDirectory(), SystemPaths::production(), startEnvironment());
    reportIgnoredPlaces(places.ignoredPlaces);
    return places;
}

QString settingsFile()
{
    QList<IgnoredPlace> ignored;
    QString file = HomeLocations::settingsFileFor(chosenLayout, homeDirectory(), SystemPaths::production(),
                                                  startEnvironment(), &ignored);
    reportIgnoredPlaces(ignored);
    return file;
}

TrashPlaces trashPlaces()
{
    QList<IgnoredPlace> ignored;
    TrashPlaces places = HomeLocations::trashFor(chosenLayout, homeDirectory(), SystemPaths::production(),
                                                 startEnvironment(), &ignored);
    reportIgnoredPlaces(ignored);
    return places;
}

QTextStream& out()
{
    // One stream per descriptor for the whole run, so buffered output from every command keeps its
    // order.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool stderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }
bool stdinIsTerminal() { return isatty(STDIN_FILENO) == 1; }

void writeJsonLine(const QJsonObject& object)
{
    out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
}

void printJsonLine(const QJsonObject& object)
{
    writeJsonLine(object);
    out().flush();
}

bool confirm(const QString& question)
{
    out() << question << " [y/N] ";
    out().flush();
    QTextStream in(stdin);
    const QString answer = in.readLine().trimmed();
    return answer.startsWith(QLatin1Char('y'), Qt::CaseInsensitive);
}

}  // namespace tovlin::cli
