/*
 * Loads one asset's preview state. load bumps a generation, clears the old state and reads the
 * asset, plus a video's playable path, on a producer thread. The result is posted back and applied
 * only if no later load has started. Loading starts at componentComplete and again on each new
 * identifier or retry.
 */
#include "PhotoPreview.h"

#include "AppContext.h"
#include "ItemStream.h"
#include "PhotoLibrary.h"

#include <QQmlEngine>

namespace tovlin::ui {

namespace {
const QString kNotFound = QStringLiteral("Asset not found.");
const QString kVideoFailed = QStringLiteral("Video could not be loaded.");
}  // namespace

PhotoPreview::PhotoPreview(QObject* parent) : QObject(parent) {}

PhotoPreview::~PhotoPreview() { *m_alive = false; }

void PhotoPreview::componentComplete()
{
    // Takes the application context's library only when none was set directly.
    if (!m_library) {
        if (QQmlEngine* engine = qmlEngine(this)) {
            if (AppContext* context = AppContext::create(engine, nullptr))
                m_library = context->photoLibrary();
        }
    }
    m_complete = true;
    load();
}

void PhotoPreview::setLocalIdentifier(const QString& identifier)
{
    if (identifier == m_localIdentifier)
        return;
    m_localIdentifier = identifier;
    Q_EMIT localIdentifierChanged();
    // Before completion the identifier is only stored; componentComplete loads it.
    if (m_complete)
        load();
}

void PhotoPreview::videoFailed()
{
    m_videoSource.clear();
    // found and isVideo are kept, so the sheet still knows it is a video that failed.
    m_error = kVideoFailed;
    Q_EMIT changed();
}

void PhotoPreview::load()
{
    const quint64 generation = ++m_generation;
    m_loading = true;
    m_error.clear();
    m_videoSource.clear();
    Q_EMIT changed();
    PhotoLibrary* library = m_library;
    const QString identifier = m_localIdentifier;
    detail::startProducer([this, alive = std::weak_ptr<bool>(m_alive), library, identifier, generation] {
        std::optional<PhotoAsset> asset;
        std::optional<QString> video;
        try {
            if (library && !identifier.isEmpty()) {
                asset = library->asset(identifier);
                if (asset && asset->mediaType == PhotoMediaType::video)
                    video = library->playableMediaPath(identifier);
            }
        } catch (...) {
            // Any exception from the library reads as a missing asset.
            asset.reset();
        }
        if (!alive.lock())
            return;
        detail::postTo(this, [this, asset, video, generation] {
            if (generation != m_generation)
                return;
            m_loading = false;
            m_found = asset.has_value();
            m_isVideo = asset && asset->mediaType == PhotoMediaType::video;
            // A missing asset comes first; a video without a playable path gives the video error;
            // a photo leaves the error empty.
            if (!m_found)
                m_error = kNotFound;
            else if (m_isVideo && !video)
                m_error = kVideoFailed;
            else if (video)
                m_videoSource = QUrl::fromLocalFile(*video);
            Q_EMIT changed();
        });
    });
}

}  // namespace tovlin::ui
