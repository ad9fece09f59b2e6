// tovlin-codesign: signs programs with the team's key and checks signatures.
//
//   tovlin-codesign sign --key KEY.pem [--entitlements FILE.json] [--team-id ID] FILE...
//   tovlin-codesign verify [--public-key KEY.pem] FILE...
//   tovlin-codesign genkey OUT.pem

#include "CodeSignature.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <sys/stat.h>

using namespace tovlin;

namespace {

// One stream on stderr, created on the first call and shared by every message of the tool.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Returns 2, which each caller passes straight out as the exit status, so wrong usage is told
// apart from the status 1 of work that failed.
int usage()
{
    err() << "usage: tovlin-codesign sign --key KEY.pem [--entitlements FILE.json] [--team-id ID] FILE...\n"
             "       tovlin-codesign verify [--public-key KEY.pem] FILE...\n"
             "       tovlin-codesign genkey OUT.pem\n";
    return 2;
}

// Options and file names may come in any order. An option with no value after it, such as a
// trailing --key, fails the earlier tests and reaches the "--" check, so it prints usage. A later
// entitlement key replaces an earlier one, so --team-id given after --entitlements overrides that
// file's team identifier, while a file given after --team-id wins.
int sign(QStringList args)
{
    QString keyPath;
    QJsonObject entitlements;
    QStringList files;
    while (!args.isEmpty()) {
        const QString word = args.takeFirst();
        if (word == QLatin1String("--key") && !args.isEmpty()) {
            keyPath = args.takeFirst();
        } else if (word == QLatin1String("--entitlements") && !args.isEmpty()) {
            QFile file(args.takeFirst());
            if (!file.open(QIODevice::ReadOnly)) {
                err() << "tovlin-codesign: cannot read " << file.fileName() << '\n';
                return 1;
            }
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
            if (!document.isObject()) {
                err() << "tovlin-codesign: " << file.fileName() << " is not a JSON object\n";
                return 1;
            }
            // Several --entitlements files merge key by key into one object.
            const QJsonObject given = document.object();
            for (auto it = given.begin(); it != given.end(); ++it)
                entitlements.insert(it.key(), it.value());
        } else if (word == QLatin1String("--team-id") && !args.isEmpty()) {
            entitlements.insert(QStringLiteral("com.apple.developer.team-identifier"), args.takeFirst());
        } else if (word.startsWith(QLatin1String("--"))) {
            return usage();
        } else {
            files << word;
        }
    }
    // Nothing is signed until the key has loaded. Files are signed in command-line order, and the
    // first failure ends the run: files before it stay signed and files after it are left
    // untouched.
    if (keyPath.isEmpty() || files.isEmpty())
        return usage();
    QString error;
    const auto key = SigningKey::fromPemFile(keyPath, &error);
    if (!key) {
        err() << "tovlin-codesign: " << error << '\n';
        return 1;
    }
    for (const QString& file : files) {
        if (!signFile(file, entitlements, *key, &error)) {
            err() << "tovlin-codesign: " << error << '\n';
            return 1;
        }
    }
    return 0;
}

int verify(QStringList args)
{
    // The compiled-in team key is used unless --public-key names another, and a later --public-key
    // replaces an earlier one.
    Ed25519PublicKey key = teamPublicKey();
    QStringList files;
    while (!args.isEmpty()) {
        const QString word = args.takeFirst();
        if (word == QLatin1String("--public-key") && !args.isEmpty()) {
            QString error;
            const auto read = readPublicKeyFile(args.takeFirst(), &error);
            if (!read) {
                err() << "tovlin-codesign: " << error << '\n';
                return 1;
            }
            key = *read;
        } else if (word.startsWith(QLatin1String("--"))) {
            return usage();
        } else {
            files << word;
        }
    }
    if (files.isEmpty())
        return usage();
    QTextStream out(stdout);
    int status = 0;
    // Every file is checked and reported on its own line, even after a failure. The exit status is
    // 1 if any file was not valid.
    for (const QString& file : files) {
        const SignatureCheck check = verifyCodeSignature(file, key);
        out << file << ": " << signatureStatusName(check.status);
        if (check.isValid())
            out << ' ' << QJsonDocument(check.entitlements).toJson(QJsonDocument::Compact);
        out << '\n';
        if (!check.isValid())
            status = 1;
    }
    return status;
}

int genkey(const QStringList& args)
{
    if (args.size() != 1)
        return usage();
    QFile file(args.first());
    // NewOnly makes the open fail when the file already exists, so an existing key is never
    // overwritten. The new file is readable and writable by its owner only.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        err() << "tovlin-codesign: cannot create " << file.fileName() << ": " << file.errorString() << '\n';
        return 1;
    }
    file.write(SigningKey::generate().toPem());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The first argument is the program's own path; dropping it leaves the command word in front.
    // An unknown command prints usage.
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("sign"))
        return sign(args);
    if (command == QLatin1String("verify"))
        return verify(args);
    if (command == QLatin1String("genkey"))
        return genkey(args);
    return usage();
}
