#pragma once

#include <QQuickImageProvider>

namespace tovlin {
class PhotoLibrary;
}

namespace tovlin::ui {

// "image://photos/<local identifier>": an asset's picture, cut to the requested size
// (88 × 88 in the results list). Requested by asynchronous images, so the library is
// read on QML's image threads, never on the main thread.
class PhotoImageProvider : public QQuickImageProvider {
public:
    explicit PhotoImageProvider(const PhotoLibrary& library);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    const PhotoLibrary& m_library;
};

}  // namespace tovlin::ui
