/*
 * Checks each HelperError kind's description text and its fixed integer code. It also checks that
 * bridged() carries the error domain, that code and that text unchanged.
 */
#include "FileError.h"
#include "HelperError.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace tovlin;

TEST(HelperError, DescriptionsAndBridgedCodes)
{
    // An ENOENT read failure, used below as the reason passed to deletionFailed.
    const FileError missing = FileError::fromErrno(ENOENT, FileError::Access::Read, QStringLiteral("/Applications/Foo.app"));
    struct Case {
        HelperError error;
        int code;
        QString description;
    };
    // Codes follow the kinds: pathNotAllowed 0, deletionFailed 1, launchctlFailed 2,
    // callerNotAuthorized 3. A negative exit status is printed as it is.
    const std::vector<Case> cases = {
        {HelperError::pathNotAllowed(QStringLiteral("/etc/passwd")), 0,
         QStringLiteral("Path not in allowlist: /etc/passwd")},
        {HelperError::deletionFailed(QStringLiteral("/Applications/Foo.app"), QStringLiteral("boom")), 1,
         QStringLiteral("Failed to delete /Applications/Foo.app: boom")},
        {HelperError::launchctlFailed(5), 2, QStringLiteral("launchctl unload exited with status 5")},
        {HelperError::launchctlFailed(-1), 2, QStringLiteral("launchctl unload exited with status -1")},
        {HelperError::callerNotAuthorized(), 3, QStringLiteral("XPC caller is not authorized")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.localizedDescription(), c.description);
        const BridgedError bridged = c.error.bridged();
        EXPECT_EQ(bridged.domain(), HelperError::errorDomain());
        EXPECT_EQ(bridged.code(), c.code);
        EXPECT_EQ(bridged.localizedDescription(), c.description);
    }
    // The underlying file error keeps its own description, code and errno inside the text.
    const QString text = HelperError::deletionFailed(QStringLiteral("/Applications/Foo.app"), missing).localizedDescription();
    // The embedded file error appears in the 'Error Domain=… Code=…' form, and ENOENT shows up as
    // POSIX code 2.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Failed to delete /Applications/Foo.app: Error Domain=NSCocoaErrorDomain Code=260 \"")));
    EXPECT_TRUE(text.contains(QStringLiteral("NSPOSIXErrorDomain Code=2 ")));
}
