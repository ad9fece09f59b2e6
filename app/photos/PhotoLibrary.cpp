/*
 * Keeps a photo library on disk: a folder holding an SQLite catalogue (assets, their resource
 * files, and files awaiting removal) plus the resource files below "originals", with access
 * governed by a separate JSON authorisation record. The reading and deleting methods of
 * PhotoLibrary read that record afresh, open their own short-lived Catalogue connection, and run
 * Statement objects that turn SQLite failures into PhotoLibraryError kinds. Files are reached only
 * through a LibraryFolder descriptor, and only for paths that pass isSafeResourcePath. Deleting
 * works in two steps: rows are dropped and their files recorded in pending_removals in one
 * transaction, then the files are unlinked and their records forgotten. Importing also works in
 * two steps: files are copied first, then rows are inserted in a transaction, and the copies are
 * discarded if anything throws.
 */
#include "PhotoLibrary.h"

#include "BoundedFile.h"
#include "FileError.h"
#include "PhotoLibraryError.h"
#include "PathBytes.h"
#include "PosixPath.h"
#include "SafeFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

#include "Sqlite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

namespace tovlin {

namespace {

using Kind = PhotoLibraryError::Kind;

const QString catalogueName = QStringLiteral("catalogue.sqlite");
// Every stored resource path must start with this component, and importAsset copies files into a
// subfolder of it.
const QString originalsFolder = QStringLiteral("originals");
// A connection waits this long for another connection's lock before SQLite reports busy, which
// raise turns into Kind::locked.
constexpr int busyTimeoutMs = 500;
// A file bigger than this is not something the library would ever have written.
constexpr qint64 maxAuthorizationFileSize = 1 << 20;

// Identifiers compare with NOCASE in both tables, so a lookup in another case finds the row.
// Resources are keyed by (asset, position), which keeps their order. pending_removals is keyed by
// file, so a file recorded twice is stored once. creation_date holds UTC milliseconds since the
// epoch, or NULL when unknown.
const char* const schema = R"sql(
CREATE TABLE assets (
    local_identifier TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    media_type INTEGER NOT NULL,
    media_subtypes INTEGER NOT NULL DEFAULT 0,
    duration REAL NOT NULL DEFAULT 0,
    pixel_width INTEGER NOT NULL DEFAULT 0,
    pixel_height INTEGER NOT NULL DEFAULT 0,
    creation_date INTEGER
);
CREATE INDEX assets_by_date ON assets (creation_date);
CREATE TABLE resources (
    asset TEXT NOT NULL COLLATE NOCASE REFERENCES assets (local_identifier),
    position INTEGER NOT NULL,
    type INTEGER NOT NULL,
    file TEXT NOT NULL,
    PRIMARY KEY (asset, position)
);
CREATE TABLE pending_removals (file TEXT NOT NULL PRIMARY KEY);
)sql";

// ---- the catalogue connection --------------------------------------------------------

[[noreturn]] void raise(sqlite3* db, int rc, const QString& library)
{
    // Extended result codes are switched on, so the low byte is masked to reach the primary code.
    // For example, SQLITE_BUSY_SNAPSHOT (517) & 0xff gives 5, which is SQLITE_BUSY.
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw PhotoLibraryError(Kind::locked, library);
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw PhotoLibraryError(Kind::corrupt, library);
    // Without a connection (a failed open) only the generic text for the code exists; with one,
    // sqlite3_errmsg gives that connection's latest message, which then replaces the library path
    // in the error.
    const char* message = db ? sqlite::sqlite3_errmsg(db) : sqlite::sqlite3_errstr(rc);
    throw PhotoLibraryError(Kind::failed, QString::fromUtf8(message));
}

// Owns one prepared statement and finalizes it on destruction; copying is deleted so no two
// objects finalize the same handle. m_library is a reference, so the string it names must outlive
// the statement.
class Statement {
public:
    Statement(sqlite3* db, const char* sql, const QString& library) : m_db(db), m_library(library)
    {
        // A length of -1 makes SQLite read the SQL up to its terminating NUL.
        const int rc = sqlite::sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
        if (rc != SQLITE_OK) {
            // A catalogue without our tables is not one of ours, or has been damaged.
            if ((rc & 0xff) == SQLITE_ERROR)
                throw PhotoLibraryError(Kind::corrupt, library);
            raise(db, rc, library);
        }
    }
    ~Statement() { sqlite::sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because utf8 is destroyed when
        // this method returns.
        check(sqlite::sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // Callers cast enums and flag words to qint64 so that this overload, not the double one, is
    // chosen.
    Statement& bind(int index, qint64 value)
    {
        check(sqlite::sqlite3_bind_int64(m_stmt, index, value));
        return *this;
    }
    Statement& bind(int index, double value)
    {
        check(sqlite::sqlite3_bind_double(m_stmt, index, value));
        return *this;
    }
    Statement& bindNull(int index)
    {
        check(sqlite::sqlite3_bind_null(m_stmt, index));
        return *this;
    }

    // True while a row is available.
    bool step()
    {
        // Any code other than ROW or DONE throws through raise; because raise is [[noreturn]],
        // this path needs no return value.
        const int rc = sqlite::sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        raise(m_db, rc, m_library);
    }
    // Steps to completion and discards any rows, then resets so the statement can run again; its
    // bindings stay in place.
    void run()
    {
        while (step()) {
        }
        sqlite::sqlite3_reset(m_stmt);
    }
    // Also clears the bindings, so parameters left unbound afterwards read as NULL; every loop
    // that reuses a statement calls this before binding.
    void reset()
    {
        sqlite::sqlite3_reset(m_stmt);
        sqlite::sqlite3_clear_bindings(m_stmt);
    }

    // The column accessors are meaningful only after step() has returned true.
    qint64 integer(int column) const { return sqlite::sqlite3_column_int64(m_stmt, column); }
    double real(int column) const { return sqlite::sqlite3_column_double(m_stmt, column); }
    bool isNull(int column) const { return sqlite::sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    QString text(int column) const
    {
        const auto* data = reinterpret_cast<const char*>(sqlite::sqlite3_column_text(m_stmt, column));
        // The byte count is passed so an embedded NUL does not cut the text short; a NULL column
        // gives no data and 0 bytes, and so an empty string.
        return QString::fromUtf8(data, sqlite::sqlite3_column_bytes(m_stmt, column));
    }

private:
    void check(int rc)
    {
        if (rc != SQLITE_OK)
            raise(m_db, rc, m_library);
    }
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    const QString& m_library;
};

// Wraps one connection to the catalogue, opened and checked in the constructor and closed in the
// destructor.
class Catalogue {
public:
    enum class Mode { read, write, create };

    Catalogue(const QString& library, Mode mode) : m_library(library)
    {
        const QString path = joinPath(library, catalogueName);
        struct stat st {};
        // Reading and writing require an existing folder and a regular catalogue file; create
        // skips these checks and lets SQLite make the file. stat follows links, so a link to a
        // folder or to a regular file passes.
        if (mode != Mode::create) {
            if (::stat(QFile::encodeName(library).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
                throw PhotoLibraryError(Kind::libraryMissing, library);
            if (::stat(QFile::encodeName(path).constData(), &st) != 0)
                throw PhotoLibraryError(Kind::catalogueMissing, library);
            // A FIFO or a device in the catalogue's place would hold the database's open
            // (or feed it without end): only a regular file can be a catalogue.
            if (!S_ISREG(st.st_mode))
                throw PhotoLibraryError(Kind::corrupt, library);
        }
        // read gives READONLY|NOMUTEX, write gives READWRITE|NOMUTEX, and create gives
        // READWRITE|CREATE|NOMUTEX. NOMUTEX means a connection must not be shared between threads.
        const int flags = (mode == Mode::read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE)
            | (mode == Mode::create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
        const int rc = sqlite::sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        if (rc != SQLITE_OK) {
            // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed;
            // the code is kept first because the error is reported after the close.
            const int code = rc;
            sqlite::sqlite3_close(m_db);
            m_db = nullptr;
            // When the file cannot be read, the failure is reported as a read-permission error on
            // the path; otherwise SQLite's own text is used.
            if ((code & 0xff) == SQLITE_CANTOPEN)
                throw PhotoLibraryError(Kind::failed, QFileInfo(path).isReadable()
                                                          ? QString::fromUtf8(sqlite::sqlite3_errstr(code))
                                                          : FileError::fromErrno(EACCES, FileError::Access::Read, path)
                                                                .localizedDescription());
            raise(nullptr, code, library);
        }
        sqlite::sqlite3_busy_timeout(m_db, busyTimeoutMs);
        sqlite::sqlite3_extended_result_codes(m_db, 1);
        // A new database has no catalogue version yet; create() writes it after the schema.
        if (mode == Mode::create)
            return;

        Statement version(m_db, "PRAGMA user_version", library);
        const qint64 found = version.step() ? version.integer(0) : 0;
        if (found != PhotoLibrary::catalogueVersion) {
            // Version 0 is what SQLite reports for a database that was never a catalogue.
            if (found == 0)
                throw PhotoLibraryError(Kind::corrupt, library);
            // This error carries the version number found rather than the library path.
            throw PhotoLibraryError(Kind::unsupportedVersion, QString::number(found));
        }
    }
    ~Catalogue() { sqlite::sqlite3_close(m_db); }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Returned by value although Statement can be neither copied nor moved; this works because a
    // returned prvalue is built in place (C++17).
    Statement prepare(const char* sql) { return Statement(m_db, sql, m_library); }
    // Runs every statement in sql, which is how the whole multi-statement schema goes in at once.
    // The text in message is freed unused, because raise reads the error from the connection.
    void exec(const char* sql)
    {
        char* message = nullptr;
        const int rc = sqlite::sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
        sqlite::sqlite3_free(message);
        if (rc != SQLITE_OK)
            raise(m_db, rc, m_library);
    }

private:
    const QString& m_library;
    sqlite3* m_db = nullptr;
};

// A transaction that rolls back unless committed.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, so a competing writer fails here (after the
    // busy timeout) rather than partway through.
    explicit Transaction(Catalogue& catalogue) : m_catalogue(catalogue) { catalogue.exec("BEGIN IMMEDIATE"); }
    // Errors from ROLLBACK are swallowed because this destructor can run while another exception
    // unwinds, and a second throw then would end the program.
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_catalogue.exec("ROLLBACK");
            } catch (...) {
            }
        }
    }
    void commit()
    {
        m_catalogue.exec("COMMIT");
        // Set only once COMMIT succeeds; if COMMIT throws, the destructor still attempts a
        // ROLLBACK.
        m_done = true;
    }

private:
    Catalogue& m_catalogue;
    bool m_done = false;
};

// ---- files inside the library ----------------------------------------------------------

// Resource files live below "originals"; a catalogue entry naming anything else (an
// absolute path, "..", the catalogue itself) is never read or removed.
bool isSafeResourcePath(const QString& relative)
{
    // For example, "originals/AB/0-x.jpg" passes. "originals" (one part), "/originals/x" (empty
    // first part), "originals//x" and "originals/../catalogue.sqlite" all fail.
    const QStringList parts = relative.split(QLatin1Char('/'));
    if (parts.size() < 2 || parts.first() != originalsFolder)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") || part.contains(QChar(0)))
            return false;
    }
    return true;
}

// Opens relative beneath the library folder without following any symbolic link, so a
// link planted inside the library cannot lead a read or a removal outside it. A library
// may hold mounts of its own (originals on another disk), so they are entered.
UniqueFd openInLibrary(int libraryFd, const QString& relative, int flags)
{
    return openBeneath(libraryFd, encodePath(relative), flags, Mounts::cross);
}

// Holds a descriptor for the library folder; m_fd is -1 when the open failed, and then fileSize
// gives 0 and remove gives false for safe paths.
class LibraryFolder {
public:
    explicit LibraryFolder(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~LibraryFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LibraryFolder(const LibraryFolder&) = delete;
    LibraryFolder& operator=(const LibraryFolder&) = delete;

    // Size of a regular resource file, 0 when it is missing, unsafe or not a file.
    qint64 fileSize(const QString& relative) const
    {
        if (m_fd < 0 || !isSafeResourcePath(relative))
            return 0;
        // O_PATH opens the entry without opening the file itself for reading, so fstat can report
        // type and size without blocking on a FIFO.
        const UniqueFd fd = openInLibrary(m_fd, relative, O_PATH);
        struct stat st {};
        return fd && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) ? qint64(st.st_size) : 0;
    }

    // Removes a resource file; true when it is gone (removed now or already missing).
    bool remove(const QString& relative) const
    {
        if (!isSafeResourcePath(relative))
            return true;  // never ours to remove; nothing to retry either
        if (m_fd < 0)
            return false;
        // A safe path has at least two parts, so a slash is always found. For example,
        // "originals/AB/0-x.jpg" gives the parent "originals/AB" and the name "0-x.jpg".
        const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
        const UniqueFd parent = openInLibrary(m_fd, relative.left(slash), O_PATH | O_DIRECTORY);
        if (!parent)
            return errno == ENOENT;
        // The name is unlinked relative to the opened parent, and unlinkat removes a link itself
        // rather than its target; ENOENT also counts as gone.
        return ::unlinkat(parent.get(), encodePath(relative.mid(slash + 1)).constData(), 0) == 0 || errno == ENOENT;
    }

private:
    int m_fd;
};

// ---- authorisation record --------------------------------------------------------------

struct StatusName {
    PhotoAuthorizationStatus status;
    const char* name;
};
// This is the only mapping between statuses and their names in the JSON, and it is used both for
// reading and for writing.
constexpr StatusName statusNames[] = {
    {PhotoAuthorizationStatus::notDetermined, "notDetermined"},
    {PhotoAuthorizationStatus::restricted, "restricted"},
    {PhotoAuthorizationStatus::denied, "denied"},
    {PhotoAuthorizationStatus::authorized, "authorized"},
    {PhotoAuthorizationStatus::limited, "limited"},
};

struct AuthorizationRecord {
    PhotoAuthorizationStatus status = PhotoAuthorizationStatus::notDetermined;
    QStringList shared;
};

AuthorizationRecord readAuthorization(const QString& path)
{
    // A file that cannot be read as one (missing, too large, a FIFO or a device put there)
    // answers "not determined": the user is asked again rather than the reader held.
    AuthorizationRecord record;
    const RegularFileContent file = readRegularFile(path, maxAuthorizationFileSize);
    if (!file.ok())
        return record;
    // Invalid JSON, or JSON that is not an object, gives an empty object, so the status stays
    // notDetermined and shared stays empty.
    const QJsonObject object = QJsonDocument::fromJson(file.bytes).object();
    const QString name = object.value(QLatin1String("status")).toString();
    // An unknown status name leaves notDetermined in place.
    for (const StatusName& row : statusNames) {
        if (name == QLatin1String(row.name))
            record.status = row.status;
    }
    // Entries of shared that are not strings are skipped.
    for (const QJsonValue& value : object.value(QLatin1String("shared")).toArray()) {
        if (value.isString())
            record.shared << value.toString();
    }
    return record;
}

// Only authorized sees everything. limited sees only identifiers in the shared list, matched
// case-insensitively like the catalogue's NOCASE. Every other status sees nothing.
bool canSee(const AuthorizationRecord& access, const QString& identifier)
{
    if (access.status == PhotoAuthorizationStatus::authorized)
        return true;
    if (access.status != PhotoAuthorizationStatus::limited)
        return false;
    return access.shared.contains(identifier, Qt::CaseInsensitive);
}

// Column order must match the SELECT lists in fetchAssets and asset(); a NULL creation_date leaves
// creationDate empty.
PhotoAsset assetFromRow(const Statement& row)
{
    PhotoAsset asset;
    asset.localIdentifier = row.text(0);
    asset.mediaType = static_cast<PhotoMediaType>(row.integer(1));
    asset.mediaSubtypes = quint32(row.integer(2));
    asset.duration = row.real(3);
    asset.pixelWidth = row.integer(4);
    asset.pixelHeight = row.integer(5);
    if (!row.isNull(6))
        asset.creationDate = QDateTime::fromMSecsSinceEpoch(row.integer(6), Qt::UTC);
    return asset;
}

// Sums fileSize over the asset's resources, so a missing or unsafe file adds 0. For example, files
// of 1000 and 2500 bytes plus one missing file give 3500.
qint64 assetByteCount(Catalogue& catalogue, const LibraryFolder& folder, const QString& identifier)
{
    Statement files = catalogue.prepare("SELECT file FROM resources WHERE asset = ?1 ORDER BY position");
    files.bind(1, identifier);
    qint64 total = 0;
    while (files.step())
        total += folder.fileSize(files.text(0));
    return total;
}

}  // namespace

// ---- PhotoLibrary ------------------------------------------------------------------------

PhotoLibrary::PhotoLibrary(QString libraryPath, QString authorizationPath)
    : m_libraryPath(std::move(libraryPath)), m_authorizationPath(std::move(authorizationPath))
{
}

QString PhotoLibrary::defaultLibraryPath(const QString& home)
{
    return joinPath(joinPath(home, QStringLiteral("Pictures")), QStringLiteral("Tovlin Photos.library"));
}

QString PhotoLibrary::defaultAuthorizationPath(const QString& home)
{
    return joinPath(home, QStringLiteral("Library/Application Support/Tovlin/Photos Authorization.json"));
}

QString PhotoLibrary::cataloguePath() const { return joinPath(m_libraryPath, catalogueName); }

PhotoAuthorizationStatus PhotoLibrary::authorizationStatus() const
{
    // Nothing is cached: each call reads the file again, so a change made by another process shows
    // at once.
    return readAuthorization(m_authorizationPath).status;
}

QStringList PhotoLibrary::sharedIdentifiers() const { return readAuthorization(m_authorizationPath).shared; }

void PhotoLibrary::setAuthorization(PhotoAuthorizationStatus status, const QStringList& shared)
{
    // notDetermined is stored as the absence of the file. A file that is already missing counts as
    // success; an error is thrown only if the file is still there after the remove.
    if (status == PhotoAuthorizationStatus::notDetermined) {
        if (!QFile::remove(m_authorizationPath) && QFile::exists(m_authorizationPath))
            throw FileError::fromErrno(EACCES, FileError::Access::Write, m_authorizationPath);
        return;
    }
    QJsonObject object;
    for (const StatusName& row : statusNames) {
        if (row.status == status)
            object.insert(QStringLiteral("status"), QString::fromLatin1(row.name));
    }
    // The shared list is written only for limited; it is ignored for every other status.
    if (status == PhotoAuthorizationStatus::limited)
        object.insert(QStringLiteral("shared"), QJsonArray::fromStringList(shared));

    QDir().mkpath(QFileInfo(m_authorizationPath).path());
    // The file is Tovlin's own: a link, FIFO or device found in its place is taken away
    // rather than written through (the save would follow a link to wherever it points).
    const QByteArray encoded = encodePath(m_authorizationPath);
    struct stat st {};
    // lstat does not follow a link, so a link, FIFO or device is removed here. A regular file is
    // left for QSaveFile to replace.
    if (::lstat(encoded.constData(), &st) == 0 && !S_ISREG(st.st_mode) && ::unlink(encoded.constData()) != 0)
        throw FileError::fromErrno(errno, FileError::Access::Write, m_authorizationPath);
    QSaveFile file(m_authorizationPath);
    // QSaveFile writes a temporary file and renames it on commit, so a reader sees either the old
    // content whole or the new content whole. errno may be 0 here, in which case EIO is reported.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson()) < 0 || !file.commit())
        throw FileError::fromErrno(errno ? errno : EIO, FileError::Access::Write, m_authorizationPath);
}

// An undetermined status is turned into authorized and saved without any further step; an existing
// decision is returned unchanged.
PhotoAuthorizationStatus PhotoLibrary::requestAuthorization()
{
    const PhotoAuthorizationStatus current = authorizationStatus();
    if (current != PhotoAuthorizationStatus::notDetermined)
        return current;
    setAuthorization(PhotoAuthorizationStatus::authorized);
    return PhotoAuthorizationStatus::authorized;
}

std::vector<PhotoAsset> PhotoLibrary::fetchAssets(const PhotoFetch& fetch) const
{
    const AuthorizationRecord access = readAuthorization(m_authorizationPath);
    std::vector<PhotoAsset> assets;
    // Without a grant the catalogue is never opened, so even a missing library gives an empty list
    // rather than an error.
    if (access.status != PhotoAuthorizationStatus::authorized && access.status != PhotoAuthorizationStatus::limited)
        return assets;

    Catalogue catalogue(m_libraryPath, Catalogue::Mode::read);
    LibraryFolder folder(m_libraryPath);
    // A NULL ?1 turns off the type filter, and a ?2 of 0 turns off the subtype filter. Dated
    // assets come first, newest first (IS NULL gives 0 for them and 1 for undated ones), and ties
    // fall to the later-inserted row. For example, with ?2 = hdr|live = 10, an asset with subtypes
    // 2 matches.
    Statement rows = catalogue.prepare(
        "SELECT local_identifier, media_type, media_subtypes, duration, pixel_width, pixel_height, creation_date "
        "FROM assets WHERE (?1 IS NULL OR media_type = ?1) AND (?2 = 0 OR (media_subtypes & ?2) != 0) "
        "ORDER BY creation_date IS NULL, creation_date DESC, rowid DESC");
    if (fetch.mediaType)
        rows.bind(1, qint64(*fetch.mediaType));
    else
        rows.bindNull(1);
    rows.bind(2, qint64(fetch.anySubtypes));
    while (rows.step()) {
        PhotoAsset asset = assetFromRow(rows);
        // The limited filter is applied per row after the query, not in SQL.
        if (!canSee(access, asset.localIdentifier))
            continue;
        // This runs a second statement on the same connection while rows is still mid-step.
        asset.byteCount = assetByteCount(catalogue, folder, asset.localIdentifier);
        assets.push_back(std::move(asset));
    }
    return assets;
}

std::optional<PhotoAsset> PhotoLibrary::asset(const QString& localIdentifier) const
{
    const AuthorizationRecord access = readAuthorization(m_authorizationPath);
    // Access is checked before the catalogue is opened, so an identifier the caller may not see
    // gives nullopt even when the library is missing.
    if (!canSee(access, localIdentifier))
        return std::nullopt;
    Catalogue catalogue(m_libraryPath, Catalogue::Mode::read);
    Statement row = catalogue.prepare(
        "SELECT local_identifier, media_type, media_subtypes, duration, pixel_width, pixel_height, creation_date "
        "FROM assets WHERE local_identifier = ?1");
    row.bind(1, localIdentifier);
    if (!row.step())
        return std::nullopt;
    PhotoAsset found = assetFromRow(row);
    LibraryFolder folder(m_libraryPath);
    // The stored spelling of the identifier is used, because the request may differ from it in
    // case.
    found.byteCount = assetByteCount(catalogue, folder, found.localIdentifier);
    return found;
}

PhotoLibrary::DeletionReport PhotoLibrary::deleteAssetsReporting(const QStringList& localIdentifiers)
{
    const AuthorizationRecord access = readAuthorization(m_authorizationPath);
    if (access.status != PhotoAuthorizationStatus::authorized && access.status != PhotoAuthorizationStatus::limited)
        throw PhotoLibraryError(Kind::notAuthorized, m_libraryPath);

    DeletionReport report;
    Catalogue catalogue(m_libraryPath, Catalogue::Mode::write);
    {
        // The rows go and the files are recorded for removal in one transaction: if
        // anything fails nothing is deleted, and once it commits the catalogue names
        // every file still to remove, so a crash in between leaves nothing unaccounted.
        Transaction transaction(catalogue);
        // Resolves each request to its stored spelling. The done set is case-sensitive, so without
        // this step "ab…" and "AB…" could both be processed and reported.
        Statement find = catalogue.prepare("SELECT local_identifier FROM assets WHERE local_identifier = ?1");
        Statement files = catalogue.prepare("SELECT file FROM resources WHERE asset = ?1");
        Statement pend = catalogue.prepare("INSERT OR IGNORE INTO pending_removals (file) VALUES (?1)");
        Statement dropResources = catalogue.prepare("DELETE FROM resources WHERE asset = ?1");
        Statement dropAsset = catalogue.prepare("DELETE FROM assets WHERE local_identifier = ?1");
        QSet<QString> done;
        for (const QString& requested : localIdentifiers) {
            find.reset();
            find.bind(1, requested);
            // Unknown identifiers are skipped and do not appear in the report.
            if (!find.step())
                continue;
            const QString identifier = find.text(0);
            // Under limited, identifiers outside the shared list are skipped without error, just
            // like unknown ones.
            if (done.contains(identifier) || !canSee(access, identifier))
                continue;
            done.insert(identifier);
            files.reset();
            files.bind(1, identifier);
            while (files.step()) {
                pend.reset();
                // INSERT OR IGNORE records a file only once, even when it is already pending from
                // an earlier call.
                pend.bind(1, files.text(0)).run();
            }
            // Resource rows go before the asset row they reference.
            dropResources.reset();
            dropResources.bind(1, identifier).run();
            dropAsset.reset();
            dropAsset.bind(1, identifier).run();
            report.deleted << identifier;
        }
        transaction.commit();
    }

    // This step reads every pending row, including rows left by earlier calls, so files that
    // failed to go before are retried here.
    LibraryFolder folder(m_libraryPath);
    Statement pending = catalogue.prepare("SELECT file FROM pending_removals");
    QStringList removed;
    while (pending.step()) {
        const QString file = pending.text(0);
        if (folder.remove(file))
            removed << file;
        else
            report.filesLeft << joinPath(m_libraryPath, file);
    }
    // Ends the read before the forget deletes run on the same connection.
    pending.reset();
    if (!removed.isEmpty()) {
        try {
            Statement forget = catalogue.prepare("DELETE FROM pending_removals WHERE file = ?1");
            for (const QString& file : removed) {
                forget.reset();
                forget.bind(1, file).run();
            }
        } catch (const PhotoLibraryError&) {
            // The files are gone; a row left behind is retried harmlessly next time.
        }
    }
    return report;
}

QStringList PhotoLibrary::deleteAssets(const QStringList& localIdentifiers)
{
    // Files that could not be removed are not reported by this form.
    return deleteAssetsReporting(localIdentifiers).deleted;
}

std::optional<QString> PhotoLibrary::resourceFile(const QString& localIdentifier, PhotoResourceType type,
                                                  bool videoAssetsOnly) const
{
    // asset() performs the access check and supplies the stored spelling of the identifier; it
    // opens a catalogue connection of its own.
    const std::optional<PhotoAsset> found = asset(localIdentifier);
    if (!found || (videoAssetsOnly && found->mediaType != PhotoMediaType::video))
        return std::nullopt;
    Catalogue catalogue(m_libraryPath, Catalogue::Mode::read);
    LibraryFolder folder(m_libraryPath);
    Statement files = catalogue.prepare("SELECT file FROM resources WHERE asset = ?1 AND type = ?2 ORDER BY position");
    files.bind(1, found->localIdentifier).bind(2, qint64(type));
    while (files.step()) {
        const QString relative = files.text(0);
        // Resources are tried in position order, and the first one whose file is a non-empty
        // regular file wins; zero-length files are skipped.
        if (folder.fileSize(relative) > 0)
            return joinPath(m_libraryPath, relative);
    }
    return std::nullopt;
}

std::optional<QString> PhotoLibrary::imageFilePath(const QString& localIdentifier) const
{
    // Any media type qualifies here; playableMediaPath accepts only video assets.
    return resourceFile(localIdentifier, PhotoResourceType::photo, false);
}

std::optional<QString> PhotoLibrary::playableMediaPath(const QString& localIdentifier) const
{
    return resourceFile(localIdentifier, PhotoResourceType::video, true);
}

void PhotoLibrary::create(const QString& libraryPath)
{
    // mkpath creates the library folder as well as originals.
    if (!QDir().mkpath(joinPath(libraryPath, originalsFolder)))
        throw FileError::fromErrno(errno ? errno : EACCES, FileError::Access::Write, libraryPath);
    // An existing catalogue is never overwritten.
    if (QFileInfo::exists(joinPath(libraryPath, catalogueName)))
        throw FileError(FileError::WriteFileExists, EEXIST, joinPath(libraryPath, catalogueName));
    Catalogue catalogue(libraryPath, Catalogue::Mode::create);
    Transaction transaction(catalogue);
    catalogue.exec(schema);
    catalogue.exec(QByteArray("PRAGMA user_version = " + QByteArray::number(catalogueVersion)).constData());
    transaction.commit();
}

QString PhotoLibrary::importAsset(const NewAsset& asset)
{
    // The catalogue is opened first, so a missing or foreign library fails before any file is
    // copied.
    Catalogue catalogue(m_libraryPath, Catalogue::Mode::write);
    // A 36-character uppercase UUID followed by "/L0/001"; left(36) takes back just the UUID to
    // name the asset's folder.
    const QString identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral("/L0/001");
    const QString folderName = identifier.left(36);
    const QString targetFolder = joinPath(joinPath(m_libraryPath, originalsFolder), folderName);

    QStringList copied;
    auto discardCopies = [&] {
        for (const QString& file : copied)
            QFile::remove(file);
        QDir().rmdir(targetFolder);
    };
    QStringList relativePaths;
    // The result of mkpath is not checked here; a missing folder shows up as the first failed
    // copy.
    QDir().mkpath(targetFolder);
    for (const auto& [type, source] : asset.files) {
        const QString name = QFileInfo(source).fileName();
        // Each name is prefixed with its index, so two sources both named "a.jpg" become "0-a.jpg"
        // and "1-a.jpg".
        const QString target = joinPath(targetFolder, QString::number(relativePaths.size()) + QLatin1Char('-') + name);
        if (!QFile::copy(source, target)) {
            discardCopies();
            // The error code is inferred from the source: ENOENT when it does not exist, EACCES
            // otherwise.
            throw FileError::fromErrno(QFileInfo::exists(source) ? EACCES : ENOENT, FileError::Access::Read, source);
        }
        copied << target;
        // Stored as "originals/<uuid>/<n>-<name>", the form isSafeResourcePath accepts.
        relativePaths << originalsFolder + QLatin1Char('/') + folderName + QLatin1Char('/')
                + QFileInfo(target).fileName();
    }
    try {
        Transaction transaction(catalogue);
        Statement insert = catalogue.prepare(
            "INSERT INTO assets (local_identifier, media_type, media_subtypes, duration, pixel_width, pixel_height, "
            "creation_date) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        insert.bind(1, identifier)
            .bind(2, qint64(asset.mediaType))
            .bind(3, qint64(asset.mediaSubtypes))
            .bind(4, asset.duration)
            .bind(5, asset.pixelWidth)
            .bind(6, asset.pixelHeight);
        // A missing or invalid date is stored as NULL, which sorts last in fetchAssets.
        if (asset.creationDate && asset.creationDate->isValid())
            insert.bind(7, asset.creationDate->toMSecsSinceEpoch());
        else
            insert.bindNull(7);
        insert.run();
        Statement resource = catalogue.prepare("INSERT INTO resources (asset, position, type, file) VALUES (?1, ?2, ?3, ?4)");
        for (qsizetype i = 0; i < relativePaths.size(); ++i) {
            resource.reset();
            // Index i lines up with asset.files, so each row gets its file's type and keeps its
            // order as position.
            resource.bind(1, identifier).bind(2, qint64(i)).bind(3, qint64(asset.files[size_t(i)].first))
                .bind(4, relativePaths[i]).run();
        }
        transaction.commit();
    } catch (...) {
        discardCopies();
        throw;
    }
    return identifier;
}

QUrl photoAssetURL(const QString& localIdentifier)
{
    // For example, "ABC/L0/001" becomes host "ABC" and path "/L0/001"; an identifier that fails
    // strict parsing gives a local-file URL instead.
    const QUrl url(QStringLiteral("photos://") + localIdentifier, QUrl::StrictMode);
    if (!url.isValid())
        return QUrl::fromLocalFile(QStringLiteral("/dev/null"));
    return url;
}

QString localIdentifierFromURL(const QUrl& url)
{
    // Reassembles host and path. QUrl stores hosts in lowercase, so the result may differ in case
    // from the original identifier; the case-insensitive lookups still find it.
    return url.host(QUrl::FullyDecoded) + url.path(QUrl::FullyDecoded);
}

}  // namespace tovlin
