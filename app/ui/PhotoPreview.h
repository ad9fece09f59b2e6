#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tovlin {
class PhotoLibrary;
}

namespace tovlin::ui {

// What the preview sheet shows of one photo-library asset: whether it still exists,
// whether it is a video, and the video's file once it has been found. The library is
// read on a worker; a new identifier or a retry drops an answer still on its way.
class PhotoPreview : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString localIdentifier READ localIdentifier WRITE setLocalIdentifier NOTIFY localIdentifierChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(bool isVideo READ isVideo NOTIFY changed)
    Q_PROPERTY(QUrl videoSource READ videoSource NOTIFY changed)
    // "Asset not found." or "Video could not be loaded."; empty otherwise.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit PhotoPreview(QObject* parent = nullptr);
    ~PhotoPreview() override;
    // Tests and the gallery give the library directly; in QML it comes from App.
    void setLibrary(PhotoLibrary* library) { m_library = library; }

    const QString& localIdentifier() const { return m_localIdentifier; }
    void setLocalIdentifier(const QString& identifier);
    bool loading() const { return m_loading; }
    bool found() const { return m_found; }
    bool isVideo() const { return m_isVideo; }
    const QUrl& videoSource() const { return m_videoSource; }
    const QString& error() const { return m_error; }

    // Asks for the asset again (the sheet's retry button).
    Q_INVOKABLE void retry() { load(); }

    // Tells the player's failure: the video could not be played after all.
    Q_INVOKABLE void videoFailed();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void localIdentifierChanged();
    void changed();

private:
    void load();

    PhotoLibrary* m_library = nullptr;
    bool m_complete = false;
    QString m_localIdentifier;
    bool m_loading = false;
    bool m_found = true;
    bool m_isVideo = false;
    QUrl m_videoSource;
    QString m_error;
    quint64 m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace tovlin::ui
