/*
 * Sets up a store test. It builds a temporary tree with Applications, home/Library and sys, points
 * an UninstallerStore at those folders with the fake helper, and records every status progress and
 * message the store signals. The helpers follow the usual sequence: makeApp writes a bundle,
 * loadedApp loads the list and picks an app by name, and planFor selects it and returns the plan
 * under review. The wait methods spin the event loop until a phase is reached. The PrintTo
 * overloads make gtest print progress and phases readably.
 */
#pragma once

#include "FakeHelper.h"
#include "PropertyList.h"
#include "TempTree.h"
#include "UninstallerStore.h"

#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

#include <memory>
#include <ostream>
#include <vector>

namespace tovlin::test {

// An Applications folder, a home and a system Library inside one temporary folder,
// with a store that looks there and a fake helper.
struct StoreFixture {
    TempTree tree;
    FakeHelper helper;
    // Declared after tree and helper, so it is destroyed first, while the helper it was given
    // still exists.
    std::unique_ptr<UninstallerStore> store;
    // Every value reported by statusProgressChanged, in order, so tests can check the whole
    // sequence.
    std::vector<StatusProgress> progress;
    QStringList messages;

    explicit StoreFixture(double helperTimeoutSeconds = 10.0)
    {
        tree.makeDir(QStringLiteral("Applications"));
        tree.makeDir(QStringLiteral("home/Library"));
        tree.makeDir(QStringLiteral("sys"));
        UninstallerEnvironment environment;
        environment.applicationFolders = {tree.path(QStringLiteral("Applications"))};
        environment.roots = {tree.path(QStringLiteral("home")), tree.path(QStringLiteral("sys"))};
        // A short limit lets tests reach the "helper not responding" case quickly.
        environment.helperTimeoutSeconds = helperTimeoutSeconds;
        store = std::make_unique<UninstallerStore>(helper, environment);
        // The store is the connection context, so the recorders stop with the store.
        QObject::connect(store.get(), &UninstallerStore::statusProgressChanged, store.get(),
                         [this] { progress.push_back(store->statusProgress()); });
        QObject::connect(store.get(), &UninstallerStore::statusMessageChanged, store.get(),
                         [this] { messages << store->statusMessage(); });
    }

    QString home(const QString& relative) const { return tree.path(QStringLiteral("home/") + relative); }

    // Applications/NAME.app with an identifier and an executable of execBytes bytes.
    void makeApp(const QString& name, const QString& bundleID, qint64 execBytes = 1000) const
    {
        const QString bundle = QStringLiteral("Applications/") + name + QStringLiteral(".app");
        tree.writeFile(bundle + QStringLiteral("/Contents/MacOS/") + name, execBytes);
        tree.writeFile(bundle + QStringLiteral("/Contents/Info.plist"),
                       plist::toXml(QVariantMap{{QStringLiteral("CFBundleIdentifier"), bundleID}}));
    }

    bool waitForPhase(UninstallerPhase::Kind kind, int timeoutMs = 10000)
    {
        // Spins the event loop until the phase kind matches. Returns false after timeoutMs, and
        // callers usually assert on that.
        return QTest::qWaitFor([&] { return store->phase().kind == kind; }, timeoutMs);
    }
    bool waitUntilRemovalEnds(int timeoutMs = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                const auto kind = store->phase().kind;
                // The error phase also ends the wait, so a failed removal does not wait out the
                // full timeout.
                return kind == UninstallerPhase::Kind::complete || kind == UninstallerPhase::Kind::error;
            },
            timeoutMs);
    }

    // Loads the list and returns the application named name.
    AppInfo loadedApp(const QString& name)
    {
        store->loadApps();
        // The wait's result is ignored. If loading never ends, the loop below finds nothing and a
        // default AppInfo is returned.
        waitForPhase(UninstallerPhase::Kind::ready);
        for (const AppInfo& app : store->apps()) {
            if (app.name == name)
                return app;
        }
        return {};
    }

    // Searches the application's related files and returns the plan under review.
    UninstallPlan planFor(const AppInfo& app)
    {
        store->selectApp(app);
        waitForPhase(UninstallerPhase::Kind::reviewing);
        return store->phase().plan;
    }
};

}  // namespace tovlin::test

namespace tovlin {
// Prints as (done, total) in failed expectations.
inline void PrintTo(const StatusProgress& p, std::ostream* os) { *os << '(' << p.done << ", " << p.total << ')'; }
inline void PrintTo(const UninstallerPhase& p, std::ostream* os)
{
    *os << "phase " << int(p.kind) << " app=" << p.app.name.toStdString() << " plan=" << p.plan.app.name.toStdString()
        << " freed=" << p.freed << " message=\"" << p.message.toStdString() << '"';
}
}  // namespace tovlin
