#pragma once

#include "CleanupModule.h"
#include "HomeLocations.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <stop_token>

namespace tovlin {

// The junk module: the top-level entries of the user's cache and log folders that no
// other module owns (browser and media caches, developer-tool caches), each with the
// bytes it holds. The scan store removes what the user picks permanently.
class JunkScanner final : public CleanupModule {
public:
    // What one scan looks at and what it leaves to other modules.
    struct Places {
        QStringList roots;            // listed in this order
        QSet<QString> ownedNames;     // entry names other modules own (exact match)
        QSet<QString> devCachePaths;  // the developer-cache module's folders
    };
    explicit JunkScanner(const HomeLocations& locations) : m_places(placesFor(locations)) {}
    explicit JunkScanner(Places places) : m_places(std::move(places)) {}

    ModuleID id() const override { return ModuleID::junk; }
    ItemStream<CleanupItem> scan() override;

    // The walk itself, on the calling thread: hands each measured entry to yield as soon
    // as it is measured and throws CancellationError at the first check after stop.
    static Places placesFor(const HomeLocations& locations);

    static void findJunk(const Places& places, const std::function<void(CleanupItem)>& yield,
                         std::stop_token stop = {});

private:
    Places m_places;
};

}  // namespace tovlin
