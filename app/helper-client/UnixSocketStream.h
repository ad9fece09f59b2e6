#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace tovlin {

// A connection to a local stream socket, driven by the thread's event loop: what the
// helper client needs of one and no more, so that no program has to load a network
// library to talk to the helper.
//
// Writes are buffered and sent as the socket takes them. readyRead is emitted when bytes
// have arrived (readAll takes them); closed when the peer ends the connection or it
// breaks, once, after which the stream is unusable. A connection that cannot be opened
// emits closed too, from the event loop, never inside connectTo.
class UnixSocketStream final : public QObject {
    Q_OBJECT

public:
    explicit UnixSocketStream(QObject* parent = nullptr);
    ~UnixSocketStream() override;

    void connectTo(const QString& path);
    void write(const QByteArray& bytes);
    QByteArray readAll();
    // Closes at once, dropping what is not yet sent; emits nothing.
    void abort();

Q_SIGNALS:
    void readyRead();
    void closed();

private:
    void onReadable();
    void flush();
    void fail();

    int m_fd = -1;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QByteArray m_received;
    QByteArray m_unsent;
    bool m_closed = false;
};

}  // namespace tovlin
