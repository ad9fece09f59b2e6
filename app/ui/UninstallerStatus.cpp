/*
 * Adapts the uninstaller store for the screen. Each getter reads the store's current phase or
 * status progress when asked, and gives an idle, empty or zero value while no store is set.
 * setStore routes the store's phase, message and progress signals to phaseChanged and
 * progressChanged, so bindings read the getters again whenever the store moves.
 */
#include "UninstallerStatus.h"

#include "ByteCountFormatter.h"

namespace tovlin::ui {

UninstallerStatus::UninstallerStatus(QObject* parent)
    : QObject(parent)
{
}

void UninstallerStatus::setStore(UninstallerStore* store)
{
    // Setting the same store again returns here, so no signals fire and the connections stay as
    // they are.
    if (store == m_store)
        return;
    // The old connections are cut before the pointer changes, so the previous store's signals stop
    // reaching this object.
    for (auto& connection : m_connections)
        disconnect(connection);
    m_store = store;
    if (m_store) {
        // The message signal and the progress signal both go to progressChanged, because
        // statusMessage and the numbers share that notify signal.
        m_connections[0] = connect(m_store, &UninstallerStore::phaseChanged, this, &UninstallerStatus::phaseChanged);
        m_connections[1] =
            connect(m_store, &UninstallerStore::statusMessageChanged, this, &UninstallerStatus::progressChanged);
        m_connections[2] =
            connect(m_store, &UninstallerStore::statusProgressChanged, this, &UninstallerStatus::progressChanged);
    }
    // All three signals fire even when the new store is null, so bindings drop to the fallback
    // values.
    Q_EMIT storeChanged();
    Q_EMIT phaseChanged();
    Q_EMIT progressChanged();
}

// Phase values equal the store's kind values, so a plain cast maps one to the other.
UninstallerStatus::Phase UninstallerStatus::phase() const { return m_store ? Phase(m_store->phase().kind) : Idle; }

QString UninstallerStatus::searchedName() const { return m_store ? m_store->phase().app.name : QString(); }

QString UninstallerStatus::freedText() const
{
    return m_store ? formatByteCount(m_store->phase().freed, ByteCountStyle::File) : QString();
}

// The store words a removal's failures in fixed English; the screen says it in the
// interface language, with the names and reasons as they came.
QString UninstallerStatus::errorMessage() const
{
    if (!m_store)
        return {};
    const QString& message = m_store->phase().message;
    // A message that begins with the prefix becomes the translated text, with everything after the
    // prefix put in as %1. Any other message passes through unchanged.
    if (message.startsWith(removalFailurePrefix()))
        return qtTrId("uninstaller.error.failedToRemove").arg(message.mid(removalFailurePrefix().size()));
    return message;
}

QString UninstallerStatus::statusMessage() const { return m_store ? m_store->statusMessage() : QString(); }

qint64 UninstallerStatus::done() const { return m_store ? m_store->statusProgress().done : 0; }

qint64 UninstallerStatus::total() const { return m_store ? m_store->statusProgress().total : 0; }

int UninstallerStatus::percent() const { return m_store ? m_store->statusProgress().percent() : 0; }

double UninstallerStatus::fraction() const { return m_store ? m_store->statusProgress().fraction() : 0.0; }

}  // namespace tovlin::ui
