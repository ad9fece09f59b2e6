#include "Cli.h"

#include "FileSystem.h"
#include "SystemPaths.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace tovlin::cli {

namespace {
HomeLayout chosenLayout = defaultHomeLayout;
}  // namespace

void setHomeLayout(HomeLayout layout) { chosenLayout = layout; }

const QProcessEnvironment& startEnvironment()
{
    static const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return environment;
}

HomeLocations homeLocations()
{
    return HomeLocations::forLayout(chosenLayout, homeDirectory(), SystemPaths::production(), startEnvironment());
}

QString settingsFile()
{
    return HomeLocations::settingsFileFor(chosenLayout, homeDirectory(), startEnvironment());
}

TrashPlaces trashPlaces()
{
    return HomeLocations::trashFor(chosenLayout, homeDirectory(), startEnvironment());
}

QTextStream& out()
{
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
