/*
 * Test fixtures for the security scanner: a table-driven signature validator, and a SecurityHome
 * that lays out a home folder, a system tree and two tool scripts inside one TempTree.
 * SecurityHome::paths points every system location into the tree, and scanner() builds a
 * MalwareScanner over it that shares the same validator. Tests therefore fill the validator's
 * table and write files before calling scan. Each tool script records that it ran through a marker
 * file, which toolRan reads afterwards.
 */
#pragma once

#include "HomeLayouts.h"
#include "MalwareScanner.h"
#include "PropertyList.h"
#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <atomic>
#include <functional>

namespace tovlin::test {

// Code-signature statuses by path; anything not listed is valid, a path listed as
// nullopt cannot be made into a code object.
class TableValidator final : public CodeSignatureValidator {
public:
    // May run on the scan's thread. The counter is atomic and the flag map is written under the
    // mutex, while statuses and onValidate are filled before a scan starts and only read here. Any
    // path not in the table gets 0.
    std::optional<int> validate(const QString& path, unsigned flags) const override
    {
        calls.fetch_add(1);
        {
            QMutexLocker lock(&mutex);
            lastFlags[path] = flags;
        }
        // The hook runs before the lookup, so a test can slow each call down or watch which paths
        // are validated.
        if (onValidate)
            onValidate(path);
        const auto it = statuses.find(path);
        return it == statuses.end() ? std::optional<int>(0) : it.value();
    }
    QHash<QString, std::optional<int>> statuses;
    std::function<void(const QString&)> onValidate;
    // Mutable because validate is const yet records every call.
    mutable std::atomic<int> calls{0};
    mutable QMutex mutex;
    mutable QHash<QString, unsigned> lastFlags;
};

// A home folder and a system table inside one temporary folder; system tools are small
// scripts that print what the test asks.
struct SecurityHome {
    TempTree tree;
    std::shared_ptr<TableValidator> validator = std::make_shared<TableValidator>();

    SecurityHome()
    {
        tree.makeDir(QStringLiteral("home"));
        tree.makeDir(QStringLiteral("sys"));
        // Writing empty output up front means both tool scripts always exist, so a scan with no
        // setup still runs tools that print nothing.
        setProfilesOutput(QByteArray());
        setDnsOutput(QByteArray());
    }

    QString home() const { return tree.path(QStringLiteral("home")); }
    QString homePath(const QString& relative) const { return tree.path(QStringLiteral("home/") + relative); }
    QString sysPath(const QString& relative) const { return tree.path(QStringLiteral("sys/") + relative); }

    SystemPaths paths() const
    {
        SystemPaths p;
        p.systemLibrary = sysPath(QStringLiteral("Library"));
        // System applications come before the home's own, which sets the order of app findings.
        p.applicationFolders = {sysPath(QStringLiteral("Applications")), homePath(QStringLiteral("Applications"))};
        p.hostsFile = sysPath(QStringLiteral("etc/hosts"));
        p.profilesTool = tree.path(QStringLiteral("tools/profiles"));
        p.scutilTool = tree.path(QStringLiteral("tools/scutil"));
        return p;
    }

    MalwareScanner scanner() const
    {
        // The validator is shared, so table entries added after this call still count if they come
        // before the scan.
        return MalwareScanner(SecurityEnvironment::forHome(macosPlaces(home(), paths()), paths(), validator));
    }

    // A tool script that prints the bytes of a file beside it (and touches a marker).
    void writeTool(const QString& name, const QByteArray& output) const
    {
        // Output lives in a .out file beside the script. Calling again rewrites it, so a later
        // setProfilesOutput or setDnsOutput replaces the constructor's empty output.
        const QString data = tree.writeFile(QStringLiteral("tools/") + name + QStringLiteral(".out"), output);
        const QString marker = tree.path(QStringLiteral("tools/") + name + QStringLiteral(".ran"));
        // The script touches its marker before printing, so toolRan turns true as soon as the tool
        // starts.
        writeScript(QStringLiteral("tools/") + name,
                    "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\ncat '" + data.toUtf8() + "'\n");
    }
    void setProfilesOutput(const QByteArray& output) const { writeTool(QStringLiteral("profiles"), output); }
    void setDnsOutput(const QByteArray& output) const { writeTool(QStringLiteral("scutil"), output); }
    bool toolRan(const QString& name) const
    {
        return QFile::exists(tree.path(QStringLiteral("tools/") + name + QStringLiteral(".ran")));
    }

    QString writeScript(const QString& relative, const QByteArray& text) const
    {
        const QString p = tree.writeFile(relative, text);
        // Owner read, write and execute, plus read and execute for group and others, so the
        // scanner can run the script.
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        return p;
    }

    QString writePlist(const QString& path, const QVariantMap& content, bool binary = false) const
    {
        const QByteArray bytes = binary ? plist::toBinary(content) : plist::toXml(content);
        QFile file(path);
        // Parent folders are created first, so a plist can go anywhere in the tree. A failed open
        // or short write throws instead of returning a path to a partial file.
        QDir().mkpath(QFileInfo(path).path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write plist");
        return path;
    }
};

}  // namespace tovlin::test
