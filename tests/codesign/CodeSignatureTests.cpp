/*
 * Tests signing a file by appending a block that carries entitlements, using keys generated per
 * test. signFile writes the block, verifyCodeSignature classifies a file against a public key,
 * stripCodeSignature removes the block, and readEntitlements is expected to give nullopt whenever
 * the check is not Valid. The helpers build fixed content and read or rewrite whole files, so a
 * test can tamper between signing and checking.
 */
#include "CodeSignature.h"
#include "TempTree.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace tovlin;
using tovlin::test::TempTree;

namespace {

const QString kTeamKey = QStringLiteral("com.apple.developer.team-identifier");

QJsonObject teamEntitlements(const QString& team = QStringLiteral("Q7TW4M9XZP"))
{
    return QJsonObject{{kTeamKey, team}};
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Byte i is i*7 truncated to char. The same 300000 bytes come back on every call, so tests can
// compare a file against a fresh call.
QByteArray content()
{
    QByteArray bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.append(char(i * 7));
    return bytes;
}

}  // namespace

TEST(CodeSignature, SignedFileVerifiesWithItsEntitlements)
{
    TempTree tree;
    const QString file = tree.writeFile(QStringLiteral("program"), content());
    const SigningKey key = SigningKey::generate();
    QString error;
    ASSERT_TRUE(signFile(file, teamEntitlements(), key, &error)) << error.toStdString();

    const SignatureCheck check = verifyCodeSignature(file, key.publicKey());
    EXPECT_EQ(check.status, SignatureStatus::Valid);
    EXPECT_EQ(check.entitlements.value(kTeamKey).toString(), QStringLiteral("Q7TW4M9XZP"));
    // The signed file still starts with the unchanged content, so the block follows it.
    EXPECT_TRUE(readAll(file).startsWith(content()));
    EXPECT_EQ(readEntitlements(file, key.publicKey()), teamEntitlements());
}

// Each way a signed file can go wrong, and the status the validator must give it.
TEST(CodeSignature, TamperedFilesAreClassified)
{
    const SigningKey key = SigningKey::generate();
    const SigningKey otherKey = SigningKey::generate();
    struct Case {
        const char* name;
        std::function<QByteArray(const QByteArray& signedBytes)> tamper;
        const SigningKey* signer;
        SignatureStatus expected;
    };
    const qsizetype contentSize = content().size();
    // Removing the first byte or appending bytes changes what the block covers, giving
    // ContentModified. A missing block or one cut short by 60 bytes reads as Unsigned. Edits
    // inside the block, or a different signer, fail the signature itself.
    const std::vector<Case> cases = {
        {"untouched", [](const QByteArray& b) { return b; }, &key, SignatureStatus::Valid},
        {"never signed", [&](const QByteArray&) { return content(); }, &key, SignatureStatus::Unsigned},
        {"empty file", [](const QByteArray&) { return QByteArray(); }, &key, SignatureStatus::Unsigned},
        {"signed with another key", [](const QByteArray& b) { return b; }, &otherKey,
         SignatureStatus::SignatureInvalid},
        {"one content byte changed",
         [](const QByteArray& b) { QByteArray c = b; c[1000] = char(c[1000] ^ 1); return c; }, &key,
         SignatureStatus::ContentModified},
        {"first content byte removed", [](const QByteArray& b) { return b.mid(1); }, &key,
         SignatureStatus::ContentModified},
        {"bytes appended after the signature", [](const QByteArray& b) { return b + QByteArray("\x7f" "ELF", 4); },
         &key, SignatureStatus::ContentModified},
        {"entitlements edited",
         [&](const QByteArray& b) {
             QByteArray c = b;
             // The search starts at contentSize so that it finds the team id inside the block
             // rather than in the content.
             const qsizetype at = c.indexOf("Q7TW4M9XZP", contentSize);
             c[at] = 'X';
             return c;
         },
         &key, SignatureStatus::SignatureInvalid},
        {"signature byte flipped",
         [](const QByteArray& b) { QByteArray c = b; c[c.size() - 40] = char(c[c.size() - 40] ^ 0x80); return c; },
         &key, SignatureStatus::SignatureInvalid},
        {"block cut in half", [](const QByteArray& b) { return b.left(b.size() - 60); }, &key,
         SignatureStatus::Unsigned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        const QString file = tree.writeFile(QStringLiteral("program"), content());
        // Each case signs with its own signer but always verifies against key, so the otherKey
        // case gives SignatureInvalid.
        ASSERT_TRUE(signFile(file, teamEntitlements(), *c.signer));
        writeAll(file, c.tamper(readAll(file)));
        EXPECT_EQ(verifyCodeSignature(file, key.publicKey()).status, c.expected);
        if (c.expected != SignatureStatus::Valid) {
            EXPECT_EQ(readEntitlements(file, key.publicKey()), std::nullopt);
        }
    }
}

// Both team ids are ten characters, so an unchanged size shows the second signing replaced the
// first block instead of adding another. Stripping twice shows that stripping an unsigned file
// succeeds and changes nothing.
TEST(CodeSignature, ResigningReplacesTheBlockAndStrippingRestoresTheContent)
{
    TempTree tree;
    const QString file = tree.writeFile(QStringLiteral("program"), content());
    const SigningKey first = SigningKey::generate();
    const SigningKey second = SigningKey::generate();
    ASSERT_TRUE(signFile(file, teamEntitlements(QStringLiteral("AAAAAAAAAA")), first));
    const qint64 onceSigned = QFile(file).size();
    ASSERT_TRUE(signFile(file, teamEntitlements(), second));
    EXPECT_EQ(QFile(file).size(), onceSigned);
    EXPECT_EQ(verifyCodeSignature(file, first.publicKey()).status, SignatureStatus::SignatureInvalid);
    const SignatureCheck check = verifyCodeSignature(file, second.publicKey());
    ASSERT_EQ(check.status, SignatureStatus::Valid);
    EXPECT_EQ(check.entitlements, teamEntitlements());

    ASSERT_TRUE(stripCodeSignature(file));
    EXPECT_EQ(readAll(file), content());
    EXPECT_EQ(verifyCodeSignature(file, second.publicKey()).status, SignatureStatus::Unsigned);
    ASSERT_TRUE(stripCodeSignature(file));  // nothing to strip: unchanged
    EXPECT_EQ(readAll(file), content());
}

// The 0751 mode bits must survive signing, and the copied program must still run and exit 0 with
// the block appended.
TEST(CodeSignature, SignedProgramStillRunsAndKeepsItsMode)
{
    TempTree tree;
    const QString program = tree.path(QStringLiteral("true"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), program));
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0751), 0);
    ASSERT_TRUE(signFile(program, teamEntitlements(), SigningKey::generate()));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(program).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0751u);
    EXPECT_EQ(QProcess::execute(program, {}), 0);
}

TEST(CodeSignature, UnreadableInputsReportTheirError)
{
    TempTree tree;
    const SignatureCheck missing = verifyCodeSignature(tree.path(QStringLiteral("missing")));
    EXPECT_EQ(missing.status, SignatureStatus::Unreadable);
    EXPECT_EQ(missing.posixError, ENOENT);
    EXPECT_EQ(verifyCodeSignature(tree.makeDir(QStringLiteral("folder"))).status, SignatureStatus::Unreadable);
}

// The toPem output is read both as a public key file and as a signing key file. Junk input fails
// and fills in the error text.
TEST(CodeSignature, KeysRoundTripThroughPem)
{
    TempTree tree;
    const SigningKey key = SigningKey::generate();
    const QString pem = tree.writeFile(QStringLiteral("key.pem"), key.toPem());
    EXPECT_EQ(readPublicKeyFile(pem), key.publicKey());
    const auto loaded = SigningKey::fromPemFile(pem);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->publicKey(), key.publicKey());
    QString error;
    EXPECT_FALSE(SigningKey::fromPemFile(tree.writeFile(QStringLiteral("junk.pem"), QByteArray("junk")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The build signs its programs with the key whose public half the verifier carries.
TEST(CodeSignature, BuiltCommandLineProgramCarriesTheTeamSignature)
{
    // Both paths come from build-time macros. The last check ties teamPublicKey to the key file
    // the build signs with.
    const SignatureCheck check = verifyCodeSignature(QStringLiteral(TOVLIN_CLI_PROGRAM));
    ASSERT_EQ(check.status, SignatureStatus::Valid);
    EXPECT_EQ(check.entitlements.value(kTeamKey).toString(), QStringLiteral("Q7TW4M9XZP"));
    EXPECT_EQ(readPublicKeyFile(QStringLiteral(TOVLIN_SIGNING_KEY_FILE)), teamPublicKey());
}
