#pragma once

#include <QObject>

class QSocketNotifier;

namespace tovlin::cli {

// Turns SIGINT and SIGTERM into a Qt signal on the main thread (self-pipe), so that
// Ctrl-C cancels the running operation cleanly instead of killing the process.
class InterruptWatcher : public QObject {
    Q_OBJECT
public:
    explicit InterruptWatcher(QObject* parent = nullptr);
    ~InterruptWatcher() override;

Q_SIGNALS:
    void interrupted();

private:
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace tovlin::cli
