/*
 * Declares a QML element that mirrors an uninstaller store's phase and removal progress as
 * bindable properties. Properties read from the phase notify on phaseChanged, and those read from
 * the status message and progress notify on progressChanged. The store is held by a QPointer, so a
 * destroyed store reads as null and every getter falls back.
 */
#pragma once

#include "UninstallerStore.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// The uninstaller store's phase and removal progress in the shapes the screen binds to.
class UninstallerStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tovlin::UninstallerStore* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString searchedName READ searchedName NOTIFY phaseChanged)
    Q_PROPERTY(QString freedText READ freedText NOTIFY phaseChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY phaseChanged)
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY progressChanged)
    Q_PROPERTY(qint64 done READ done NOTIFY progressChanged)
    Q_PROPERTY(qint64 total READ total NOTIFY progressChanged)
    Q_PROPERTY(int percent READ percent NOTIFY progressChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY progressChanged)

public:
    // Each enumerator takes its value from the store's phase kind, so the store's kind converts
    // with a cast. The store's error kind is exposed under the name Failed.
    enum Phase {
        Idle = int(UninstallerPhase::Kind::idle),
        Loading = int(UninstallerPhase::Kind::loading),
        Ready = int(UninstallerPhase::Kind::ready),
        SearchingRelated = int(UninstallerPhase::Kind::searchingRelated),
        Reviewing = int(UninstallerPhase::Kind::reviewing),
        Uninstalling = int(UninstallerPhase::Kind::uninstalling),
        Complete = int(UninstallerPhase::Kind::complete),
        Failed = int(UninstallerPhase::Kind::error),
    };
    Q_ENUM(Phase)

    explicit UninstallerStatus(QObject* parent = nullptr);

    UninstallerStore* store() const { return m_store; }
    void setStore(UninstallerStore* store);
    Phase phase() const;
    QString searchedName() const;
    QString freedText() const;
    QString errorMessage() const;
    QString statusMessage() const;
    qint64 done() const;
    qint64 total() const;
    int percent() const;
    double fraction() const;

Q_SIGNALS:
    void storeChanged();
    void phaseChanged();
    void progressChanged();

private:
    QPointer<UninstallerStore> m_store;
    // Three handles, one for each forwarded store signal, kept so that setStore can disconnect
    // them when the store changes.
    QMetaObject::Connection m_connections[3];
};

}  // namespace tovlin::ui
