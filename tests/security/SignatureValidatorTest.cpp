/*
 * Tests AppendedSignatureValidator against files signed in a temporary tree with freshly generated
 * keys. It covers how a validator sorts signed, altered, unsigned, foreign and unreadable files,
 * and how an app bundle is judged through the executable its Info.plist names. It also checks how
 * the scanner turns a bad status into a tampered-app finding. Signed holds one key the validator
 * trusts and one it does not; each status is compared with a literal value.
 */
#include "AppendedSignatureValidator.h"
#include "SecurityFixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tovlin;
using namespace tovlin::test;

namespace {

struct Signed {
    TempTree tree;
    SigningKey key = SigningKey::generate();
    SigningKey otherKey = SigningKey::generate();
    // This validator trusts key alone; the tests build other validators around otherKey.
    AppendedSignatureValidator validator{{key.publicKey()}};

    QString signedFile(const QString& relative, const QByteArray& content = QByteArray("\x7f" "ELF program bytes"))
    {
        const QString path = tree.writeFile(relative, content);
        QString error;
        // A signing failure throws with the signer's error text, so a test never goes on with a
        // file that was not signed.
        if (!signFile(path, QJsonObject{{QStringLiteral("k"), QStringLiteral("v")}}, key, &error))
            throw std::runtime_error(error.toStdString());
        return path;
    }
    void writeBundle(const QString& bundle, const QVariant& executableName) const
    {
        QVariantMap info{{QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.example")}};
        // An invalid variant leaves the executable key out, and any other type is stored as given,
        // so tests can write a missing or non-string name.
        if (executableName.isValid())
            info.insert(QStringLiteral("CFBundleExecutable"), executableName);
        tree.writeFile(bundle + QStringLiteral("/Contents/Info.plist"), plist::toBinary(info));
    }
};

}  // namespace

TEST(SignatureValidator, FilesByStatus)
{
    Signed s;
    const QString good = s.signedFile(QStringLiteral("good"));
    const QString changed = s.signedFile(QStringLiteral("changed"));
    {
        QFile f(changed);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Overwrites the third byte after signing, so the content no longer matches what was
        // signed.
        f.seek(2);
        f.write("X");
    }
    const QString plain = s.tree.writeFile(QStringLiteral("plain"), QByteArray("#!/bin/sh\necho hi\n"));
    const QString foreign = s.signedFile(QStringLiteral("foreign"));
    AppendedSignatureValidator otherOnly{{s.otherKey.publicKey()}};
    AppendedSignatureValidator both{{s.otherKey.publicKey(), s.key.publicKey()}};
    const QString fifo = s.tree.path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    EXPECT_EQ(s.validator.validate(good, 0x11), 0);
    EXPECT_EQ(s.validator.validate(changed, 0x11), -67054);
    EXPECT_EQ(s.validator.validate(plain, 0x11), -67062);
    // An empty file gets the same status as the unsigned script.
    EXPECT_EQ(s.validator.validate(s.tree.writeFile(QStringLiteral("empty"), QByteArray()), 0x11), -67062);
    // foreign was signed with key, so a validator knowing only otherKey gives a status of its own,
    // and one knowing both keys accepts it.
    EXPECT_EQ(otherOnly.validate(foreign, 0x11), -67061);
    EXPECT_EQ(both.validate(foreign, 0x11), 0);
    // A missing path and a named pipe give no status at all, rather than a failing one.
    EXPECT_EQ(s.validator.validate(s.tree.path(QStringLiteral("missing")), 0x11), std::nullopt);
    EXPECT_EQ(s.validator.validate(fifo, 0x11), std::nullopt);
}

TEST(SignatureValidator, BundlesAreJudgedByTheirMainExecutable)
{
    Signed s;
    s.writeBundle(QStringLiteral("Good.app"), QStringLiteral("Good Tool"));
    s.signedFile(QStringLiteral("Good.app/Contents/MacOS/Good Tool"));
    s.writeBundle(QStringLiteral("Plain.app"), QStringLiteral("Plain"));
    s.tree.writeFile(QStringLiteral("Plain.app/Contents/MacOS/Plain"), QByteArray("unsigned"));
    // The name climbs out of the bundle to a signed file. The bundle still gets no status, and so
    // does the one whose executable is a symlink to that file.
    s.writeBundle(QStringLiteral("Escape.app"), QStringLiteral("../../outside"));
    s.signedFile(QStringLiteral("outside"));
    s.writeBundle(QStringLiteral("Linked.app"), QStringLiteral("Linked"));
    s.tree.symlink(s.tree.path(QStringLiteral("outside")), QStringLiteral("Linked.app/Contents/MacOS/Linked"));
    s.writeBundle(QStringLiteral("NoName.app"), QVariant());
    s.writeBundle(QStringLiteral("Typed.app"), 42);
    s.tree.writeFile(QStringLiteral("Broken.app/Contents/Info.plist"), QByteArray("<plist><dict><key>"));
    s.tree.makeDir(QStringLiteral("Empty.app"));

    EXPECT_EQ(s.validator.validate(s.tree.path(QStringLiteral("Good.app")), 0x11), 0);
    EXPECT_EQ(s.validator.validate(s.tree.path(QStringLiteral("Plain.app")), 0x11), -67062);
    // No status for an escaping name, a symlinked executable, a missing or non-string name, an
    // unparsable Info.plist, or no Info.plist at all.
    for (const char* bundle : {"Escape.app", "Linked.app", "NoName.app", "Typed.app", "Broken.app", "Empty.app"})
        EXPECT_EQ(s.validator.validate(s.tree.path(QString::fromLatin1(bundle)), 0x11), std::nullopt) << bundle;
}

// End to end through the scanner: a bundle whose executable changed after signing.
TEST(SignatureValidator, DrivesTheScannersFindings)
{
    Signed s;
    s.writeBundle(QStringLiteral("Editor.app"), QStringLiteral("Editor"));
    const QString exe = s.signedFile(QStringLiteral("Editor.app/Contents/MacOS/Editor"));
    {
        QFile f(exe);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Overwrites the first byte after signing.
        f.write("Z");
    }
    SecurityHome home;
    // Built from the home folder, paths and a validator that trusts key, then asked about one
    // bundle through checkAppSignature without a full scan.
    MalwareScanner scanner({home.home(), home.paths(), std::make_shared<AppendedSignatureValidator>(
                                                           std::vector<Ed25519PublicKey>{s.key.publicKey()})});
    const auto finding = scanner.checkAppSignature(s.tree.path(QStringLiteral("Editor.app")));
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->title, QStringLiteral("Tampered app: Editor"));
}
