#pragma once

#include "SafeFiles.h"
#include "UniqueFd.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace tovlin {

struct ParallelWalkOptions {
    bool includeHidden = true;   // false: hidden files are left out, hidden folders not entered
    bool enterPackages = true;   // false: folders named as packages (isPackageExtension) are not entered
    Mounts mounts = Mounts::stayOn;
    qint64 minimumFileSize = 0;  // smaller regular files are not reported
    // Symbolic links are reported among the files, with the link's own size, never followed.
    bool includeLinks = false;
    // When set, a file (or link) is stat'ed and reported only when this accepts its name
    // (the raw bytes): a walk looking for a few names among many does no work for the
    // others. Called on the walk's threads, several calls at once.
    std::function<bool(QByteArrayView name)> fileNameFilter = {};
};

// What the parallel walk found in one folder: its regular files (and links, when asked)
// with their sizes and the subfolders it goes on to read, in listing order. Folders are numbered as they are
// found: the top folder is 0, a subfolder's number is given where its parent lists it.
class FolderListing {
public:
    static constexpr std::size_t notAFolder = SIZE_MAX;
    struct Entry {
        qint64 size = 0;                   // a file's size
        std::size_t folder = notAFolder;   // a subfolder's number
        std::uint32_t nameStart = 0;
        std::uint32_t nameSize = 0;
        bool isFolder() const { return folder != notAFolder; }
    };

    std::size_t folder = 0;
    std::vector<Entry> entries;

    QByteArrayView nameOf(const Entry& entry) const { return QByteArrayView(m_names.data() + entry.nameStart, entry.nameSize); }
    void clear(std::size_t number);
    void addFile(QByteArrayView name, qint64 size) { add(name, size, notAFolder); }
    void addFolder(QByteArrayView name, std::size_t number) { add(name, 0, number); }

private:
    void add(QByteArrayView name, qint64 size, std::size_t number);
    std::string m_names;  // every name, one after the other
};

class FolderSink {
public:
    virtual ~FolderSink() = default;
    // Once for each folder read, on whichever of the walk's threads read it: several
    // calls may run at once. The listing is only valid during the call.
    virtual void folderRead(const FolderListing& listing) = 0;
};

// Reads every folder below top (top included) and hands each one's listing to sink.
// Never follows a symbolic link, opens every folder beneath top (so a folder renamed
// meanwhile cannot take the walk outside it), crosses no mount point unless asked, walks
// any depth, and counts a folder it cannot open or read as empty.
//
// The walk is kernel-bound (a statx per file), so a large tree is read by two threads,
// and by more while reading folders puts them to sleep on the disk, so that many reads
// are in flight; a single folder is read on the calling thread alone. When stop is
// requested the walk ends at once; returns false then.
bool walkInParallel(UniqueFd top, const ParallelWalkOptions& options, FolderSink& sink, std::stop_token stop = {});

struct FoundFile {
    QByteArray relativePath;  // below top, raw bytes
    qint64 size = 0;
};

// The files below top that the walk above reports, in the order an ordered walk
// meets them (depth first, each folder in listing order), although the folders are read
// in parallel. nullopt when stop was requested.
std::optional<std::vector<FoundFile>> filesInWalkOrder(UniqueFd top, const ParallelWalkOptions& options,
                                                              std::stop_token stop = {});

}  // namespace tovlin
