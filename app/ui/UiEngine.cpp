#include "UiEngine.h"

#include "AppContext.h"
#include "Catalogue.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>

namespace tovlin::ui {

QString prepareApplication(const QString& language, const QStringList& systemLanguages)
{
    // Fusion draws with the application palette, so light and dark follow the desktop.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    const QString chosen = Catalogue::bestLanguage(language.isEmpty() ? systemLanguages : QStringList{language});
    const QString installed = Catalogue::install(chosen);
    // Numbers, dates and the text's script follow the interface language.
    QLocale::setDefault(QLocale(installed == QLatin1String("zh-Hans") ? QStringLiteral("zh_CN") : installed));
    return installed;
}

void prepareEngine(QQmlEngine& engine, AppContext& context)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    context.attach(engine);
}

QString qmlFileUrl(const QString& fileName)
{
    return QStringLiteral("qrc:/qt/qml/Tovlin/qml/") + fileName;
}

}  // namespace tovlin::ui
