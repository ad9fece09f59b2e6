#pragma once

#include "PhotoAsset.h"
#include "PhotoLibraryPort.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

namespace tovlin {

// The photo library: a folder holding a catalogue of assets (an SQLite database,
// "catalogue.sqlite") and the assets' files below its "originals" folder. Whether this
// user lets Tovlin use it is kept apart from the library, in the user's own folder.
//
// Every operation opens the catalogue, works and closes it again; nothing is held
// between calls, so one object may be used from any thread. A catalogue that is missing,
// held by another program, damaged or of another version raises PhotoLibraryError.
class PhotoLibrary final : public PhotoLibraryPort {
public:
    static constexpr int catalogueVersion = 1;

    PhotoLibrary(QString libraryPath, QString authorizationPath);

    // Where the application keeps them for the user whose home folder is home.
    static QString defaultLibraryPath(const QString& home);
    static QString defaultAuthorizationPath(const QString& home);

    const QString& libraryPath() const { return m_libraryPath; }
    QString cataloguePath() const;

    // Authorisation. A missing or unreadable record means not determined.
    PhotoAuthorizationStatus authorizationStatus() const override;
    // The identifiers the user shared with Tovlin; only these are seen with limited access.
    QStringList sharedIdentifiers() const;
    // Records the user's answer (limited: with the assets shared). notDetermined forgets it.
    void setAuthorization(PhotoAuthorizationStatus status, const QStringList& shared = {});
    // What the "Allow Access" button does: a user who has not answered yet grants
    // read-write access by pressing it; any earlier answer stands. Returns the status.
    PhotoAuthorizationStatus requestAuthorization();

    // Assets matching fetch, newest first (assets without a creation date last). Without
    // access (or with limited access, outside the shared ones) nothing is seen.
    std::vector<PhotoAsset> fetchAssets(const PhotoFetch& fetch) const;
    std::optional<PhotoAsset> asset(const QString& localIdentifier) const;

    struct DeletionReport {
        QStringList deleted;  // identifiers removed from the catalogue
        // Files of deleted assets that could not be removed yet; they stay recorded in
        // the catalogue and are retried by the next deletion.
        QStringList filesLeft;
    };
    // Deletes, in one transaction, those of the identifiers that name visible assets,
    // then removes their files. Needs authorised or limited access.
    DeletionReport deleteAssetsReporting(const QStringList& localIdentifiers);
    QStringList deleteAssets(const QStringList& localIdentifiers) override;

    // The file to draw a picture of the asset from (its first photo resource), and the
    // file to play for a video asset (its first video resource); nullopt when there is
    // none on disk.
    std::optional<QString> imageFilePath(const QString& localIdentifier) const;
    std::optional<QString> playableMediaPath(const QString& localIdentifier) const;

    // Building a library (import, tests): creates the folder and an empty catalogue.
    static void create(const QString& libraryPath);
    struct NewAsset {
        PhotoMediaType mediaType = PhotoMediaType::image;
        quint32 mediaSubtypes = 0;
        double duration = 0;
        qint64 pixelWidth = 0;
        qint64 pixelHeight = 0;
        std::optional<QDateTime> creationDate;
        // Files copied into the library, each with its kind.
        std::vector<std::pair<PhotoResourceType, QString>> files;
    };
    // Copies the files in and records the asset; returns its new local identifier.
    QString importAsset(const NewAsset& asset);

private:
    std::optional<QString> resourceFile(const QString& localIdentifier, PhotoResourceType type,
                                        bool videoAssetsOnly) const;

    QString m_libraryPath;
    QString m_authorizationPath;
};

// The reference to an asset that travels in a CleanupItem: "photos://" + identifier, or
// the file URL "/dev/null" when that text is not a valid URL.
QUrl photoAssetURL(const QString& localIdentifier);
// The identifier back from such a URL: its host followed by its path.
QString localIdentifierFromURL(const QUrl& url);

}  // namespace tovlin
