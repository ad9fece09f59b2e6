/*
 * Sets and then reports, or only reports, this user's photo access answer through the PhotoLibrary
 * made for the home folder. With words, the first picks the answer and any further words are asset
 * identifiers, allowed only for limit. The answer in force is then read back from the library, so
 * the report shows what it holds rather than what was asked.
 */
#include "Commands.h"

#include "FileSystem.h"
#include "PhotoLibraryFactory.h"

#include <QHash>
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
    // Reached only for a value outside the statuses listed above.
    return QStringLiteral("unknown");
}

}  // namespace

// Sets or shows this user's answer to the photo library's access question, which the
// desktop would otherwise ask in a dialog.
int runPhotosAccess(const CommandLine& commandLine)
{
    const std::shared_ptr<PhotoLibrary> library = makePhotoLibrary(homeDirectory());
    // Copied, since takeFirst removes the answer and leaves only the identifiers.
    QStringList words = commandLine.arguments();
    if (!words.isEmpty()) {
        const QString action = words.takeFirst();
        // reset sets the status back to notDetermined.
        static const QHash<QString, PhotoAuthorizationStatus> answers = {
            {QStringLiteral("grant"), PhotoAuthorizationStatus::authorized},
            {QStringLiteral("deny"), PhotoAuthorizationStatus::denied},
            {QStringLiteral("limit"), PhotoAuthorizationStatus::limited},
            {QStringLiteral("reset"), PhotoAuthorizationStatus::notDetermined},
        };
        const auto answer = answers.constFind(action);
        if (answer == answers.constEnd())
            return commandLine.usageError(QStringLiteral("unknown answer '%1'").arg(printable(action)));
        // Only a limited answer names the assets it shares.
        if (*answer != PhotoAuthorizationStatus::limited && !words.isEmpty())
            return commandLine.usageError(QStringLiteral("unexpected argument '%1'").arg(printable(words.first())));
        // A failure to store the answer ends with exit 1 and prints no report.
        try {
            library->setAuthorization(*answer, words);
        } catch (const std::exception&) {
            err() << "tovlin-cli: " << printable(describeException(std::current_exception())) << '\n';
            return ExitFailed;
        }
    }

    const PhotoAuthorizationStatus status = library->authorizationStatus();
    // Identifiers are only asked for under a limited answer; otherwise the list stays empty and
    // the JSON shows [].
    const QStringList shared = status == PhotoAuthorizationStatus::limited ? library->sharedIdentifiers() : QStringList();
    if (commandLine.isSet(QStringLiteral("json"))) {
        printJsonLine({{QStringLiteral("status"), statusName(status)},
                       {QStringLiteral("shared"), QJsonArray::fromStringList(shared)},
                       {QStringLiteral("library"), library->libraryPath()}});
    } else {
        out() << "Photos access: " << statusName(status) << '\n';
        if (status == PhotoAuthorizationStatus::limited)
            out() << "Shared assets: " << shared.size() << '\n';
        out() << "Library: " << printable(library->libraryPath()) << '\n';
    }
    return ExitOk;
}

}  // namespace tovlin::cli
