#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tovlin::ui {

// Numbers as the window shows them: byte counts in the file style (1 KB = 1,000 bytes)
// or the memory style, and counts with the language's digit grouping.
class Format : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    static Format* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE static QString bytes(qint64 count);
    Q_INVOKABLE static QString memoryBytes(qint64 count);
    Q_INVOKABLE static QString number(qint64 value);
};

}  // namespace tovlin::ui
