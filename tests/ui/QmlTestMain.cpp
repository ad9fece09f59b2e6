#include "Catalogue.h"
#include "UiEngine.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(TovlinPlugin)

// The window's tests run headless with a QGuiApplication, the window's style and the
// English catalogue.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    tovlin::ui::prepareApplication(QStringLiteral("en"), {});
    return RUN_ALL_TESTS();
}
