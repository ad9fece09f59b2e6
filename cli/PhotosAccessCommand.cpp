#include "Commands.h"

#include "FileSystem.h"
#include "PhotoLibraryFactory.h"

#include <QJsonArray>

namespace tovlin::cli {

namespace {

QString statusName(PhotoAuthorizationStatus status)
{
    switch (status) {
    case PhotoAuthorizationStatus::notDetermined: return QStringLiteral("notDetermined");
    case PhotoAuthorizationStatus::restricted: return QStringLiteral("restricted");
    case PhotoAuthorizationStatus::denied: return QStringLiteral("denied");
    case PhotoAuthorizationStatus::authorized: return QStringLiteral("authorized");
    case PhotoAuthorizationStatus::limited: return QStringLiteral("limited");
    }
    return QStringLiteral("unknown");
}

int usageError()
{
    err() << "usage: tovlin-cli photos-access [grant|deny|limit ID...|reset] [--json]\n";
    return ExitUsage;
}

}  // namespace

// Sets or shows this user's answer to the photo library's access question, which the
// desktop would otherwise ask in a dialog.
int runPhotosAccess(const Arguments& arguments)
{
    const std::shared_ptr<PhotoLibrary> library = makePhotoLibrary(homeDirectory());
    QStringList words = arguments.positional;
    if (!words.isEmpty()) {
        const QString action = words.takeFirst();
        try {
            if (action == QLatin1String("grant") && words.isEmpty())
                library->setAuthorization(PhotoAuthorizationStatus::authorized);
            else if (action == QLatin1String("deny") && words.isEmpty())
                library->setAuthorization(PhotoAuthorizationStatus::denied);
            else if (action == QLatin1String("limit"))
                library->setAuthorization(PhotoAuthorizationStatus::limited, words);
            else if (action == QLatin1String("reset") && words.isEmpty())
                library->setAuthorization(PhotoAuthorizationStatus::notDetermined);
            else
                return usageError();
        } catch (const std::exception&) {
            err() << "tovlin-cli: " << describeException(std::current_exception()) << '\n';
            return ExitFailed;
        }
    }

    const PhotoAuthorizationStatus status = library->authorizationStatus();
    const QStringList shared = status == PhotoAuthorizationStatus::limited ? library->sharedIdentifiers() : QStringList();
    if (arguments.has(QStringLiteral("--json"))) {
        printJsonLine({{QStringLiteral("status"), statusName(status)},
                       {QStringLiteral("shared"), QJsonArray::fromStringList(shared)},
                       {QStringLiteral("library"), library->libraryPath()}});
    } else {
        out() << "Photos access: " << statusName(status) << '\n';
        if (status == PhotoAuthorizationStatus::limited)
            out() << "Shared assets: " << shared.size() << '\n';
        out() << "Library: " << library->libraryPath() << '\n';
    }
    return ExitOk;
}

}  // namespace tovlin::cli
