#pragma once

#include <QCache>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickPaintedItem>
#include <QString>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <optional>

namespace tovlin::ui {

// What an application icon may cost. Icon files come from whatever bundle lies in an
// Applications folder, so a file that is too large, or that declares an image too large,
// is refused before anything is decoded.
struct AppIconLimits {
    qint64 maxFileBytes = 16 * 1024 * 1024;
    int maxDimension = 2048;
};

// The bundle's own icon (CFBundleIconFile in Contents/Resources, ICNS or PNG), scaled to
// fit pixelSize × pixelSize; a null image when the bundle names no icon or the file
// cannot be read within limits. Blocking: call it on a worker thread.
QImage loadAppIcon(const QString& bundlePath, int pixelSize, const AppIconLimits& limits = {});

// Application icons for the window: each read once on a worker thread, scaled once and
// kept. Requests made last are served first, so the rows on screen are drawn before the
// ones scrolled past. Thread-safe.
class AppIconCache {
public:
    AppIconCache();
    ~AppIconCache();
    static AppIconCache& shared();

    // The icon if it has been read already (a null image for a bundle without one).
    std::optional<QImage> cached(const QString& bundlePath, int pixelSize) const;
    // The icon, read on a worker unless it is cached; the result is a null image for a
    // bundle without a usable icon.
    QFuture<QImage> icon(const QString& bundlePath, int pixelSize);
    // Forgets every icon read (the application list was rebuilt).
    void clear();
    // Waits for the reads under way (tests and benchmarks).
    void waitForIdle();

    // Reads done so far, and how many of them ran on the main thread (there should be none).
    int readCount() const { return m_reads; }
    int readsOnMainThread() const { return m_readsOnMainThread; }

private:
    static QString key(const QString& bundlePath, int pixelSize);

    mutable QMutex m_mutex;
    QCache<QString, QImage> m_images;          // cost in kilobytes
    QHash<QString, QFuture<QImage>> m_pending;  // reads under way, by key
    QThreadPool m_pool;
    int m_nextPriority = 0;
    quint64 m_generation = 0;  // bumped by clear(): reads started before it are not kept
    std::atomic<int> m_reads = 0;
    std::atomic<int> m_readsOnMainThread = 0;
};

// An application's icon in the window. Draws nothing until the icon is read; status tells
// the screen when to show the generic application symbol instead.
class AppIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bundlePath READ bundlePath WRITE setBundlePath NOTIFY bundlePathChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Loading, Ready, Missing };
    Q_ENUM(Status)

    explicit AppIcon(QQuickItem* parent = nullptr);

    const QString& bundlePath() const { return m_bundlePath; }
    void setBundlePath(const QString& path);
    Status status() const { return m_status; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void bundlePathChanged();
    void statusChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void request();
    void show(const QImage& image);
    void setStatus(Status status);
    int pixelSize() const;

    QString m_bundlePath;
    QImage m_image;
    Status m_status = Loading;
    int m_requestedSize = 0;
    quint64 m_request = 0;  // answers to older requests are dropped
};

}  // namespace tovlin::ui
