#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tovlin::ui {

// What the window shows about a module (a ModuleID value): its localised name and
// description, its symbol, its info chips and the permissions it needs.
class ModuleCatalog : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Modules)
    QML_SINGLETON

public:
    using QObject::QObject;
    static ModuleCatalog* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE static QString name(int moduleID);
    Q_INVOKABLE static QString description(int moduleID);
    Q_INVOKABLE static QString symbol(int moduleID);
    // Each chip as {symbol, label, style}; style is a ChipStyle value.
    Q_INVOKABLE static QVariantList chips(int moduleID);
    // The module's permission requirements in order, as PermissionRequirement values.
    Q_INVOKABLE static QVariantList permissions(int moduleID);
    Q_INVOKABLE static QString permissionLabel(int permission);
    Q_INVOKABLE static QString permissionSymbol(int permission);
};

}  // namespace tovlin::ui
