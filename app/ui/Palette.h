#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tovlin::ui {

// Every colour the window uses. The fixed colours (brand, modules, chips) are the
// product's own; the surfaces and text follow the desktop's palette, so the window is
// light or dark with the desktop and changes with it while running.
// QML knows it as Theme (QtQuick has a Palette type of its own).
class Palette : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(QColor brand READ brand CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor caution READ caution CONSTANT)
    Q_PROPERTY(QColor granted READ granted NOTIFY changed)
    Q_PROPERTY(QColor missing READ missing NOTIFY changed)
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor window READ window NOTIFY changed)
    Q_PROPERTY(QColor sidebar READ sidebar NOTIFY changed)
    Q_PROPERTY(QColor card READ card NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY changed)
    Q_PROPERTY(QColor separator READ separator NOTIFY changed)
    Q_PROPERTY(QColor hover READ hover NOTIFY changed)
    Q_PROPERTY(QColor selection READ selection NOTIFY changed)
    // The desktop's roles for the standard controls (buttons, fields, menus), which the
    // windows hand to their controls: Qt Quick's own default does not follow a palette the
    // application was given.
    Q_PROPERTY(QColor button READ button NOTIFY changed)
    Q_PROPERTY(QColor buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(QColor highlightedText READ highlightedText NOTIFY changed)
    Q_PROPERTY(QColor placeholderText READ placeholderText NOTIFY changed)
    Q_PROPERTY(QColor shadeLight READ light NOTIFY changed)
    Q_PROPERTY(QColor shadeMidlight READ midlight NOTIFY changed)
    Q_PROPERTY(QColor shadeMid READ mid NOTIFY changed)
    Q_PROPERTY(QColor shadeDark READ darkShade NOTIFY changed)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY changed)
    Q_PROPERTY(QColor toolTipBase READ toolTipBase NOTIFY changed)
    Q_PROPERTY(QColor toolTipText READ toolTipText NOTIFY changed)
    Q_PROPERTY(QColor disabledText READ disabledText NOTIFY changed)

public:
    explicit Palette(QObject* parent = nullptr);
    static Palette* create(QQmlEngine*, QJSEngine*);

    static QColor brand() { return QColor::fromRgbF(0.39f, 0.40f, 0.95f); }
    static QColor success() { return QColor::fromRgbF(0.06f, 0.72f, 0.51f); }
    static QColor caution() { return QColor::fromRgbF(0.96f, 0.62f, 0.04f); }
    // The colour of a module (a ModuleID value); the brand colour for anything else.
    Q_INVOKABLE static QColor moduleColor(int moduleID);
    // The colour of an info chip's style (a ChipStyle value).
    Q_INVOKABLE QColor chipColor(int style) const;

    bool isDark() const { return m_dark; }
    QColor granted() const;
    QColor missing() const;
    QColor accent() const;
    QColor window() const;
    QColor sidebar() const;
    QColor card() const;
    QColor text() const;
    QColor secondaryText() const;
    QColor separator() const;
    QColor hover() const;
    QColor selection() const;
    QColor button() const;
    QColor buttonText() const;
    QColor highlightedText() const;
    QColor placeholderText() const;
    QColor light() const;
    QColor midlight() const;
    QColor mid() const;
    QColor darkShade() const;
    QColor shadow() const;
    QColor toolTipBase() const;
    QColor toolTipText() const;
    QColor disabledText() const;

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    bool m_dark = false;
};

}  // namespace tovlin::ui
