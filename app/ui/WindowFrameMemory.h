#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <optional>

class QWindow;

namespace tovlin::ui {

// Remembers where a window was and how big: the frame is stored in the settings file
// under "NSWindow Frame <name>" as "x y width height" half a second after the last move
// or resize (and when the window goes), written on a thread of its own so the window never
// waits for the disk, and put back when the window is next made. A stored frame that no
// longer fits on any screen (a monitor unplugged), smaller than the window's minimum or
// unreadable is passed over: the window then opens at its own size, centred.
class WindowFrameMemory : public QObject {
    Q_OBJECT

public:
    WindowFrameMemory(QWindow& window, QString settingsFile, const QString& name, QObject* parent = nullptr);
    ~WindowFrameMemory() override;

    // The frame stored for name in settingsFile, if it is usable on the screens present.
    static std::optional<QRect> storedFrame(const QString& settingsFile, const QString& name, QSize minimum);
    // Waits until every frame handed to the writer is on disk.
    void flush();

private:
    void save();

    QWindow& m_window;
    QString m_file;
    QString m_key;
    QTimer m_quiet;
    QThreadPool m_writer;  // one thread: writes land in the order they were made
};

}  // namespace tovlin::ui
