/*
 * Writes each input over the photo library's catalogue file, then fetches every asset and asks for
 * each one's image path; a PhotoLibraryError from either ends the run quietly. The temporary
 * folder and the authorized library are built once, on the first run, and every later run reuses
 * them. So each run replaces the catalogue and deletes SQLite's side files before returning.
 */
#include "FuzzTargets.h"
#include "PhotoLibrary.h"
#include "PhotoLibraryError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tovlin;

namespace tovlin::fuzz {

int photoCatalogue(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static PhotoLibrary library = [] {
        const QString path = folder.filePath(QStringLiteral("Library.photoslibrary"));
        PhotoLibrary::create(path);
        PhotoLibrary made(path, folder.filePath(QStringLiteral("authorization")));
        made.setAuthorization(PhotoAuthorizationStatus::authorized);
        return made;
    }();
    {
        // The old catalogue is deleted first, so nothing of the previous run's file is left under
        // this input.
        QFile::remove(library.cataloguePath());
        QFile file(library.cataloguePath());
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        for (const PhotoAsset& asset : library.fetchAssets({}))
            (void)library.imageFilePath(asset.localIdentifier);
    } catch (const PhotoLibraryError&) {
    }
    // SQLite's journals beside the catalogue would carry state into the next run.
    const QDir catalogueFolder = QFileInfo(library.cataloguePath()).dir();
    for (const QString& name : catalogueFolder.entryList({QStringLiteral("*-journal"), QStringLiteral("*-wal"), QStringLiteral("*-shm")}, QDir::Files))
        QFile::remove(catalogueFolder.filePath(name));
    return 0;
}

}  // namespace tovlin::fuzz
