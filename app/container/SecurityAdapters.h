#pragma once

#include "AppSettings.h"
#include "SecurityPorts.h"
#include "Trash.h"

namespace tovlin {

// The settings store's ignore list, as the security store uses it.
class AppSettingsIgnoreList final : public ThreatIgnoreList {
public:
    explicit AppSettingsIgnoreList(AppSettings& settings) : m_settings(settings) {}
    QSet<QString> ignoredThreatSignatures() const override { return m_settings.ignoredThreatSignatures(); }
    void ignoreThreatSignature(const QString& signature) override { m_settings.insertIgnoredThreatSignature(signature); }

private:
    AppSettings& m_settings;
};

// The user's Trash.
class UserTrash final : public ThreatTrash {
public:
    explicit UserTrash(const TrashPlaces& places) : m_trash(places) {}
    void moveToTrash(const QString& path) const override { m_trash.trashItem(path); }

private:
    Trash m_trash;
};

}  // namespace tovlin
