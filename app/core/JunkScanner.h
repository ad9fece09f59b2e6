#pragma once

#include "CleanupModule.h"

#include <QString>

#include <functional>
#include <stop_token>

namespace tovlin {

// The junk module: the top-level entries of the user's Caches and Logs folders that no
// other module owns (browser and media caches, developer-tool caches), each with the
// bytes it holds. The scan store removes what the user picks permanently.
class JunkScanner final : public CleanupModule {
public:
    explicit JunkScanner(QString homePath);

    ModuleID id() const override { return ModuleID::junk; }
    ItemStream<CleanupItem> scan() override;

    // The walk itself, on the calling thread: hands each measured entry to yield as soon
    // as it is measured and throws CancellationError at the first check after stop.
    static void findJunk(const QString& homePath, const std::function<void(CleanupItem)>& yield,
                         std::stop_token stop = {});

    // Entry names left to other modules, matched exactly (case-sensitive).
    static bool isOwnedElsewhere(const QString& name);

private:
    QString m_home;
};

}  // namespace tovlin
