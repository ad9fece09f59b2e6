#include "CodeSignature.h"
#include "HelperFixture.h"

#include "Unprivileged.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <linux/sched.h>
#include <sched.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tovlin;
using namespace tovlin::helper;
using namespace tovlin::test;

namespace {

const QString kTeamKey = QStringLiteral("com.apple.developer.team-identifier");

// A copy of the probe program, prepared in some way.
QString probeCopy(const TempTree& tree, const QString& name, const std::function<void(const QString&)>& prepare)
{
    const QString copy = tree.path(name);
    EXPECT_TRUE(QFile::copy(probeProgram(), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    prepare(copy);
    return copy;
}

SigningKey teamKey()
{
    auto key = SigningKey::fromPemFile(signingKeyFile());
    EXPECT_TRUE(key.has_value());
    return std::move(*key);
}

void resign(const QString& program, const QJsonObject& entitlements, const SigningKey& key)
{
    QString error;
    ASSERT_TRUE(signFile(program, entitlements, key, &error)) << qPrintable(error);
}

}  // namespace

// Every caller that is not the team's unchanged program is disconnected without a word,
// and what it asked for is not done.
TEST(CallerCheck, OnlyTheTeamsUnchangedProgramIsAdmitted)
{
    TempTree tree;
    HelperProcess helperProcess(tree);
    ASSERT_TRUE(helperProcess.started());
    struct Case {
        const char* name;
        std::function<void(const QString&)> prepare;
        bool admitted;
    };
    const std::vector<Case> cases = {
        {"signed by the team (control)", [](const QString&) {}, true},
        {"unsigned", [](const QString& p) { ASSERT_TRUE(stripCodeSignature(p)); }, false},
        {"signed with another key",
         [](const QString& p) { resign(p, {{kTeamKey, QStringLiteral("Q7TW4M9XZP")}}, SigningKey::generate()); }, false},
        {"team id differs in one character",
         [](const QString& p) { resign(p, {{kTeamKey, QStringLiteral("Q7TW4M9XZQ")}}, teamKey()); }, false},
        {"team id differs in case",
         [](const QString& p) { resign(p, {{kTeamKey, QStringLiteral("q7tw4m9xzp")}}, teamKey()); }, false},
        {"team id with a trailing space",
         [](const QString& p) { resign(p, {{kTeamKey, QStringLiteral("Q7TW4M9XZP ")}}, teamKey()); }, false},
        {"team id not a string", [](const QString& p) { resign(p, {{kTeamKey, 7}}, teamKey()); }, false},
        {"no team id entitlement",
         [](const QString& p) { resign(p, {{QStringLiteral("other"), QStringLiteral("Q7TW4M9XZP")}}, teamKey()); }, false},
        {"bytes appended after the signature",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("#!/bin/sh\n");
         },
         false},
        {"one code byte changed",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(4000);
             char c = 0;
             file.getChar(&c);
             file.seek(4000);
             file.putChar(char(c ^ 0x01));
         },
         false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString victim = tree.writeFile(QStringLiteral("Applications/victim%1").arg(index), 10);
        const QString program = probeCopy(tree, QStringLiteral("probe%1").arg(index++), c.prepare);
        const ProgramResult result = runProgram(program, {QStringLiteral("delete"), helperProcess.socket(), victim});
        if (c.admitted) {
            EXPECT_EQ(result.exitCode, 0);
            EXPECT_EQ(result.output, QStringLiteral("ok bytes=10 error=none"));
            EXPECT_FALSE(QFileInfo::exists(victim));
        } else {
            EXPECT_EQ(result.exitCode, 3) << qPrintable(result.output);
            EXPECT_EQ(result.output, QStringLiteral("refused"));
            EXPECT_TRUE(QFileInfo::exists(victim));
        }
    }
}

// The signed program with a library preloaded from a file its user could have written runs
// that library's code with the program's signature: refused. A library only root can
// change, like the system's own, is not foreign code.
TEST(CallerCheck, SignedProgramRunningForeignCodeIsRefused)
{
    TempTree tree;
    HelperProcess helperProcess(tree);
    ASSERT_TRUE(helperProcess.started());
    const QString program = probeCopy(tree, QStringLiteral("probe"), [](const QString&) {});
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        mode_t mode;
        uid_t owner;  // ignored unless running as root
        bool admitted;
    };
    std::vector<Case> cases = {
        {"writable by everyone", 0666, 0, false},
        {"writable by its group", 0775, 0, false},
        {"owned by root, writable by root only (control)", 0755, 0, true},
    };
    if (root)
        cases.push_back({"owned by a user, in a home folder", 0755, 65534, false});
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString library = tree.path(QStringLiteral("home/libinjected%1.so").arg(index));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOVLIN_TEST_PRELOAD), library));
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(library).constData(), c.owner, c.owner), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(library).constData(), c.mode), 0);
        const QString victim = tree.writeFile(QStringLiteral("Applications/victim%1").arg(index++), 10);

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), library);
        process.setProcessEnvironment(environment);
        process.start(program, {QStringLiteral("delete"), helperProcess.socket(), victim});
        ASSERT_TRUE(process.waitForFinished(15000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        if (c.admitted) {
            EXPECT_EQ(output, QStringLiteral("ok bytes=10 error=none"));
            EXPECT_FALSE(QFileInfo::exists(victim));
        } else {
            EXPECT_EQ(process.exitCode(), 3) << qPrintable(output);
            EXPECT_EQ(output, QStringLiteral("refused"));
            EXPECT_TRUE(QFileInfo::exists(victim));
        }
    }
    // The plain signed program, same folder, same helper.
    const QString victim = tree.writeFile(QStringLiteral("Applications/victim-plain"), 10);
    const ProgramResult plain = runProgram(program, {QStringLiteral("delete"), helperProcess.socket(), victim});
    EXPECT_EQ(plain.output, QStringLiteral("ok bytes=10 error=none"));
    EXPECT_FALSE(QFileInfo::exists(victim));
}

// A signed program cannot be attached to by its own user (which would let that user run
// any code under the program's signature); an ordinary program can.
TEST(CallerCheck, SignedProgramsCannotBeDebuggedByTheirUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the programs under another account";
    QFile scope(QStringLiteral("/proc/sys/kernel/yama/ptrace_scope"));
    if (scope.open(QIODevice::ReadOnly) && scope.readAll().trimmed().toInt() >= 2)
        GTEST_SKIP() << "this kernel lets no ordinary process attach to another";
    TempTree tree;
    ::chmod(QFile::encodeName(tree.root()).constData(), 0755);
    const QString program = probeCopy(tree, QStringLiteral("probe"), [](const QString&) {});
    const std::vector<std::tuple<const char*, QByteArray, QByteArray, bool>> cases = {
        {"signed probe", QFile::encodeName(program), QByteArray("sleep"), false},
        {"ordinary program (control)", QByteArray("/bin/sleep"), QByteArray(), true},
    };
    for (const auto& [name, path, command, attachable] : cases) {
        SCOPED_TRACE(name);
        const std::string verdict = answerUnprivileged([&, path = path, command = command]() -> std::string {
            const pid_t child = ::fork();
            if (child == 0) {
                if (command.isEmpty())
                    ::execl(path.constData(), path.constData(), "3", nullptr);
                else
                    ::execl(path.constData(), path.constData(), command.constData(), "3", nullptr);
                _exit(127);
            }
            ::usleep(500 * 1000);  // past the program's start-up
            const long attached = ::ptrace(PTRACE_ATTACH, child, nullptr, nullptr);
            const int error = errno;
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return attached == 0 ? "attached" : std::strerror(error);
        });
        if (attachable)
            EXPECT_EQ(verdict, "attached");
        else
            EXPECT_EQ(verdict, std::strerror(EPERM));
    }
}

// A process outside the socket's group is refused even when it runs the signed program.
TEST(CallerCheck, CallerOutsideTheGroupIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a caller under another account";
    TempTree tree;
    HelperProcess::Options options;
    options.socketMode = QStringLiteral("0666");  // let the other account reach the check itself
    HelperProcess helperProcess(tree, options);
    const QString victim = tree.writeFile(QStringLiteral("Applications/victim"), 10);
    // The probe must be reachable by "nobody": copy it next to the tree, which is world-readable.
    ::chmod(QFile::encodeName(tree.root()).constData(), 0755);
    const QString program = probeCopy(tree, QStringLiteral("probe"), [](const QString&) {});

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const QByteArray programBytes = QFile::encodeName(program);
    const QByteArray socketBytes = QFile::encodeName(helperProcess.socket());
    const QByteArray victimBytes = QFile::encodeName(victim);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], 1);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            _exit(90);
        ::execl(programBytes.constData(), programBytes.constData(), "delete", socketBytes.constData(),
                victimBytes.constData(), nullptr);
        _exit(91);
    }
    ::close(pipeFds[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    char buffer[128] = {};
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer - 1);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(QByteArray(buffer, int(std::max<ssize_t>(n, 0))).trimmed(), QByteArray("refused"));
    EXPECT_TRUE(QFileInfo::exists(victim));
}

// An unsigned process connects, leaves the socket with a child and exits; a signed program
// then starts under the same process number before the helper looks. The helper judges the
// process that connected, not whoever holds its number now.
TEST(CallerCheck, ReusedProcessNumberDoesNotInheritTheSignature)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "choosing a process number (clone3 set_tid) needs root";
    TempTree tree;
    HelperProcess::Options options;
    options.authorizationDelayMs = 1500;
    HelperProcess helperProcess(tree, options);
    const QString unsignedProbe = probeCopy(tree, QStringLiteral("unsigned-probe"),
                                            [](const QString& p) { ASSERT_TRUE(stripCodeSignature(p)); });

    // The unsigned probe prints its number, hands the socket to a child and exits.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const QByteArray probeBytes = QFile::encodeName(unsignedProbe);
    const QByteArray socketBytes = QFile::encodeName(helperProcess.socket());
    const pid_t orphan = ::fork();
    if (orphan == 0) {
        ::dup2(pipeFds[1], 1);
        ::execl(probeBytes.constData(), probeBytes.constData(), "orphan", socketBytes.constData(), nullptr);
        _exit(127);
    }
    ::close(pipeFds[1]);
    FILE* output = ::fdopen(pipeFds[0], "r");
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, output), nullptr);
    ASSERT_EQ(std::strncmp(line, "pid=", 4), 0) << line;
    const pid_t reused = pid_t(std::atoi(line + 4));
    ASSERT_EQ(reused, orphan);
    int status = 0;
    ASSERT_EQ(::waitpid(orphan, &status, 0), orphan);  // its number is free again

    // Start the signed program under exactly that number.
    const QByteArray signedProgram = QFile::encodeName(probeProgram());
    clone_args args {};
    args.exit_signal = SIGCHLD;
    pid_t tid = reused;
    args.set_tid = reinterpret_cast<quint64>(&tid);
    args.set_tid_size = 1;
    const long signedPid = ::syscall(SYS_clone3, &args, sizeof args);
    if (signedPid == 0) {
        ::execl(signedProgram.constData(), signedProgram.constData(), "sleep", "4", nullptr);
        _exit(127);
    }
    if (signedPid < 0) {
        std::fclose(output);
        GTEST_SKIP() << "the process number could not be reused here: " << std::strerror(errno);
    }
    ASSERT_EQ(signedPid, reused);

    // The child holding the socket reports what the helper did with it.
    char verdictLine[128] = {};
    const bool gotVerdict = std::fgets(verdictLine, sizeof verdictLine, output) != nullptr;
    std::fclose(output);
    ::kill(pid_t(signedPid), SIGKILL);
    ::waitpid(pid_t(signedPid), nullptr, 0);
    ASSERT_TRUE(gotVerdict);
    const QString verdict = QString::fromUtf8(verdictLine).trimmed();
    EXPECT_EQ(verdict, QStringLiteral("refused"));
}

// An unsigned program sends its request first and then turns itself into the signed
// program: what it wrote before the check is not taken as the signed program's words.
TEST(CallerCheck, RequestWrittenBeforeExecOfASignedProgramIsRefused)
{
    TempTree tree;
    HelperProcess::Options options;
    options.authorizationDelayMs = 500;  // the exec certainly happens before the check
    HelperProcess helperProcess(tree, options);
    const QString victim = tree.writeFile(QStringLiteral("Applications/victim"), 10);
    const QString unsignedProbe = probeCopy(tree, QStringLiteral("unsigned-probe"),
                                            [](const QString& p) { ASSERT_TRUE(stripCodeSignature(p)); });
    const ProgramResult result = runProgram(
        unsignedProbe, {QStringLiteral("send-then-exec"), helperProcess.socket(), victim, probeProgram()});
    EXPECT_EQ(result.output, QStringLiteral("refused"));
    QThread::msleep(200);
    EXPECT_TRUE(QFileInfo::exists(victim));
}
