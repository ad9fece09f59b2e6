#pragma once

#include <QString>
#include <QStringList>

class QQmlEngine;

namespace tovlin::ui {

class AppContext;

// What every program that shows the window does before creating its QML engine: the
// controls' style, which follows the desktop's palette, and the interface language.
// language is a catalogue code ("ja") or empty for the first of systemLanguages the
// catalogue has. Returns the language installed.
QString prepareApplication(const QString& language, const QStringList& systemLanguages);

// Readies engine for the window's QML: the module's import path and the application's
// context as the App singleton.
void prepareEngine(QQmlEngine& engine, AppContext& context);

// Where the module's files are inside the program.
inline constexpr char kMainWindowUrl[] = "qrc:/qt/qml/Tovlin/qml/MainWindow.qml";
QString qmlFileUrl(const QString& fileName);

}  // namespace tovlin::ui
