// tovlin-gallery: pictures of the window's screens in their states, on scripted stores.
//
//   tovlin-gallery [--language CODE] [--appearance light|dark] [--out FOLDER] [--only REGEX] [--list]
//
// Runs without a display (the offscreen platform); writes FOLDER/<scene>.png.
#include "AppContext.h"
#include "Gallery.h"
#include "UiEngine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// Links the statically built QML module's plugin, so its types and the main window can be loaded
// from this executable.
Q_IMPORT_QML_PLUGIN(TovlinPlugin)

using namespace tovlin::ui;

namespace {

// A dark desktop palette, as a dark desktop theme hands it to applications.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x1e, 0x1e, 0x20), base(0x26, 0x26, 0x29), text(0xec, 0xec, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x33, 0x33, 0x37));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x8b, 0xfd));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x8e, 0x8e, 0x93));
    p.setColor(QPalette::Light, QColor(0x48, 0x48, 0x4c));
    p.setColor(QPalette::Midlight, QColor(0x3a, 0x3a, 0x3e));
    p.setColor(QPalette::Mid, QColor(0x2c, 0x2c, 0x2f));
    p.setColor(QPalette::Dark, QColor(0x14, 0x14, 0x16));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x74));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x74));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x74));
    return p;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A platform already chosen in the environment wins. Otherwise the offscreen platform lets the
    // tool run with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The graphics API is set before any window is made, because it only applies to windows
    // created after it.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tovlin-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the window's screens in their states to PNG files."));
    parser.addHelpOption();
    const QCommandLineOption languageOption("language", "Interface language (en, ja, zh-Hans, ko, es, de, fr).", "code", "en");
    const QCommandLineOption appearanceOption("appearance", "light or dark.", "appearance", "light");
    const QCommandLineOption outOption("out", "Folder for the pictures.", "folder", "gallery");
    const QCommandLineOption onlyOption("only", "Only the scenes whose name matches.", "regex");
    const QCommandLineOption listOption("list", "List the scenes and exit.");
    parser.addOptions({languageOption, appearanceOption, outOption, onlyOption, listOption});
    parser.process(application);

    QTextStream out(stdout);
    // --list prints the names and exits before the appearance is checked or any window is made.
    if (parser.isSet(listOption)) {
        for (const auto& scene : gallery::SceneList::all())
            out << scene.name << '\n';
        return 0;
    }
    const QString appearance = parser.value(appearanceOption);
    if (appearance != QLatin1String("light") && appearance != QLatin1String("dark")) {
        std::fprintf(stderr, "tovlin-gallery: --appearance is light or dark\n");
        // A bad appearance exits with 2, which sets it apart from the 1 used when the window fails
        // to load or a picture cannot be written.
        return 2;
    }
    prepareApplication(parser.value(languageOption), {});
    // Dark is applied as an application palette after preparation. Light keeps the default
    // palette.
    if (appearance == QLatin1String("dark"))
        QGuiApplication::setPalette(darkPalette());

    const QDir folder(parser.value(outOption));
    QDir().mkpath(folder.path());
    // An empty pattern matches every name, but the filter is only applied when --only was given.
    const QRegularExpression only(parser.value(onlyOption));
    int written = 0;
    for (const auto& scene : gallery::SceneList::all()) {
        if (parser.isSet(onlyOption) && !only.match(scene.name).hasMatch())
            continue;
        // Each scene gets a fresh fixture world and engine, so no state carries over between
        // pictures. Both are destroyed at the end of each pass through the loop.
        fixture::FixtureWorld world;
        QQmlApplicationEngine engine;
        prepareEngine(engine, world.context());
        engine.load(QUrl(QString::fromLatin1(kMainWindowUrl)));
        auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        if (!window) {
            std::fprintf(stderr, "tovlin-gallery: the main window did not load\n");
            return 1;
        }
        window->resize(scene.size);
        window->show();
        const gallery::Stage stage{world, *window};
        // The window is resized, shown and settled before setup runs, then settled again after
        // setup so animations end before the grab.
        stage.settle(100);
        scene.setup(stage);
        stage.settle(250);
        const QString path = folder.filePath(scene.name + QStringLiteral(".png"));
        QQuickWindow* pictured = window;
        // A named child window is pictured instead. If no child has that name, the scene fails
        // with the same message as a write error.
        if (!scene.windowName.isEmpty())
            pictured = window->findChild<QQuickWindow*>(scene.windowName);
        // The first failure ends the run with 1. Pictures already written stay on disk.
        if (!pictured || !pictured->grabWindow().save(path)) {
            std::fprintf(stderr, "tovlin-gallery: cannot write %s\n", qPrintable(path));
            return 1;
        }
        out << path << '\n';
        out.flush();
        ++written;
    }
    // Returns 1 when no scene was written, for example when --only matched nothing.
    return written > 0 ? 0 : 1;
}
