/*
 * Saves and restores a window's frame in a settings file. The constructor applies a stored frame
 * that passes the checks. A single-shot timer, restarted by every move or resize, calls save once
 * the window has been still for quietMs; hiding the window, and destruction while the timer is
 * pending, also save. Each save hands its write to a one-thread pool, and the destructor waits for
 * that pool.
 */
#include "WindowFrameMemory.h"

#include "DefaultsDatabase.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWindow>

namespace tovlin::ui {

namespace {

// Each x, y, width or height change restarts the timer, so a drag makes one write, half a second
// after the last change.
constexpr int quietMs = 500;
// At least this much of the title bar's width must be on a screen for a frame to count.
constexpr int minimumVisibleWidth = 100;

QString frameKey(const QString& name) { return QStringLiteral("NSWindow Frame ") + name; }

std::optional<QRect> parseFrame(const QString& text)
{
    // For example, "10 20 800 600" gives QRect(10, 20, 800, 600). Three numbers, or any part that
    // is not an integer, gives nullopt.
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

bool onSomeScreen(const QRect& frame)
{
    // Only a 30-pixel strip along the frame's top is tested. The frame counts when that strip
    // overlaps some screen's available area by at least 100 pixels of width, whatever the rest of
    // the frame does.
    const QRect titleBar(frame.x(), frame.y(), frame.width(), 30);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(titleBar);
        if (shared.width() >= minimumVisibleWidth)
            return true;
    }
    return false;
}

}  // namespace

WindowFrameMemory::WindowFrameMemory(QWindow& window, QString settingsFile, const QString& name, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_file(std::move(settingsFile))
    , m_key(frameKey(name))
{
    m_writer.setMaxThreadCount(1);
    if (const std::optional<QRect> frame = storedFrame(m_file, name, window.minimumSize()))
        window.setGeometry(*frame);

    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMs);
    connect(&m_quiet, &QTimer::timeout, this, &WindowFrameMemory::save);
    for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window, changed, &m_quiet, qOverload<>(&QTimer::start));
    connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            save();
    });
}

WindowFrameMemory::~WindowFrameMemory()
{
    if (m_quiet.isActive())
        save();
    m_writer.waitForDone();
}

std::optional<QRect> WindowFrameMemory::storedFrame(const QString& settingsFile, const QString& name, QSize minimum)
{
    std::optional<QRect> frame;
    try {
        // Anything the settings file throws while being read is treated as having no stored frame.
        frame = parseFrame(DefaultsDatabase(settingsFile).object(frameKey(name)).toString());
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!frame || frame->width() < minimum.width() || frame->height() < minimum.height() || !onSomeScreen(*frame))
        return std::nullopt;
    return frame;
}

void WindowFrameMemory::flush() { m_writer.waitForDone(); }

void WindowFrameMemory::save()
{
    m_quiet.stop();
    // A minimised or full-screen window keeps the frame it had before.
    if (m_window.windowStates() & (Qt::WindowMinimized | Qt::WindowFullScreen | Qt::WindowMaximized))
        return;
    const QRect frame = m_window.geometry();
    if (frame.isEmpty())
        return;
    const QString text = QStringLiteral("%1 %2 %3 %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    // The lambda captures copies of the file, key and text, so the write on the pool thread does
    // not touch this object.
    m_writer.start([file = m_file, key = m_key, text] {
        try {
            DefaultsDatabase(file).setObject(key, text);
        } catch (const std::exception&) {
            // Where the window was is not worth an error: it opens at its own size next time.
        }
    });
}

}  // namespace tovlin::ui
