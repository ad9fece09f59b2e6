/*
 * Gives photo tests a throwaway library: a temporary tree holding a library folder and an
 * authorisation record. Helpers import assets whose resources have chosen byte sizes. query gives
 * raw SQL access to the catalogue behind the library's back. add imports through the library and
 * then finds the copied resource with resourceFile, which uses query. Tests use query both to
 * inspect the catalogue and to damage it.
 */
#pragma once

#include "PhotoLibrary.h"
#include "TempTree.h"

#include <QFile>

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace tovlin::test {

// A photo library in a temporary folder, with the user's authorisation record beside it.
struct PhotoFixture {
    TempTree tree;
    std::shared_ptr<PhotoLibrary> library = std::make_shared<PhotoLibrary>(
        tree.path("Pictures/Tovlin Photos.library"), tree.path("Library/Application Support/Tovlin/auth.json"));
    // Counts imports so that each source file gets a fresh name.
    int sources = 0;

    // Passing false leaves the library folder uncreated.
    PhotoFixture(bool create = true)
    {
        if (create)
            PhotoLibrary::create(library->libraryPath());
    }

    // Imports an asset whose one resource is a file of size bytes (sparse, so large sizes
    // cost nothing).
    QString add(PhotoMediaType type, qint64 size, std::optional<QDateTime> created, quint32 subtypes = 0,
                double duration = 0, qint64 width = 0, qint64 height = 0,
                PhotoResourceType resourceType = PhotoResourceType::photo)
    {
        // The source starts empty and only the library's copy is resized, so size is the size of
        // the stored resource.
        const QString source = tree.writeFile(QStringLiteral("sources/%1.bin").arg(++sources), 0);
        const QString id = library->importAsset(
            {type, subtypes, duration, width, height, created, {{resourceType, source}}});
        const QString copied = resourceFile(id);
        if (!QFile::resize(copied, size))
            throw std::runtime_error("cannot size resource");
        return id;
    }
    // Videos get a 1920 by 1080 frame and a video resource.
    QString addVideo(qint64 size, std::optional<QDateTime> created, double duration = 10)
    {
        return add(PhotoMediaType::video, size, created, 0, duration, 1920, 1080, PhotoResourceType::video);
    }
    QString addScreenshot(qint64 size, std::optional<QDateTime> created, qint64 width = 2880, qint64 height = 1800)
    {
        return add(PhotoMediaType::image, size, created, photosubtype::screenshot, 0, width, height);
    }

    // The path of an asset's first resource, read straight from the catalogue.
    QString resourceFile(const QString& id) const
    {
        // The id is pasted into the SQL text, so it must not contain a quote. ORDER BY position
        // makes the first row the asset's first resource.
        const QStringList rows = query(QStringLiteral("SELECT file FROM resources WHERE asset = '%1' ORDER BY position").arg(id));
        if (rows.isEmpty())
            throw std::runtime_error("no resource");
        // Catalogue file paths are stored relative to the library folder.
        return library->libraryPath() + QLatin1Char('/') + rows.first();
    }

    // Runs sql on the catalogue directly; returns the first column of each row.
    QStringList query(const QString& sql) const
    {
        // Each call opens and closes its own connection. sqlite3_open creates an empty database if
        // the file is missing, and one damage case relies on that.
        sqlite3* db = nullptr;
        QStringList rows;
        if (sqlite3_open(QFile::encodeName(library->cataloguePath()).constData(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            throw std::runtime_error("cannot open catalogue");
        }
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            throw std::runtime_error("bad sql");
        }
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }

    void authorize(PhotoAuthorizationStatus status = PhotoAuthorizationStatus::authorized, const QStringList& shared = {})
    {
        library->setAuthorization(status, shared);
    }
};

}  // namespace tovlin::test
