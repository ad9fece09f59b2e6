/*
 * Writes each input as the settings file in a temporary folder that outlives the run, opens it
 * with the settings database, and checks that every entry of its dictionary reads back equal
 * through object(). When the database reports a set-aside path, that file must exist. Afterwards
 * every file in the folder, hidden ones included, is deleted.
 */
#include "DefaultsDatabase.h"
#include "FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tovlin;

namespace tovlin::fuzz {

int settingsFile(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("com.tovlinsoft.tovlin.plist"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    {
        // Scoped so the database is gone before the folder is emptied below.
        DefaultsDatabase settings(path);
        const QVariantMap values = settings.dictionary();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            require(settings.object(it.key()) == it.value(), "a stored value reads back differently");
        // A damaged file is set aside, never lost.
        if (settings.setAsidePath())
            require(QFile::exists(*settings.setAsidePath()), "the set-aside file is missing");
    }
    // Set-aside copies would pile up over millions of runs.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    return 0;
}

}  // namespace tovlin::fuzz
