#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tovlin::ui {

// The window's symbols: each symbol name the product uses ("trash.fill",
// "checkmark.circle.fill", …) drawn as one glyph of the Material Icons font. QML draws
// them with the Symbol component.
class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    explicit Symbols(QObject* parent = nullptr);
    static Symbols* create(QQmlEngine* engine, QJSEngine*);

    const QString& fontFamily() const { return m_family; }
    // The glyph for name as text in fontFamily; empty for a name the table lacks.
    Q_INVOKABLE QString glyph(const QString& name) const;

    static bool contains(const QString& name);
    static std::optional<char32_t> codePoint(const QString& name);
    // Every name in the table, sorted.
    static QStringList names();
    static const QString& fontFile();

private:
    QString m_family;
};

}  // namespace tovlin::ui
