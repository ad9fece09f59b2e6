/*
 * Every public move ends in select. It ignores a repeat of the current destination and module,
 * stores the new pair, resets the store unless the target is the security scan, and emits
 * selectionChanged once. showModule first drops IDs outside moduleid::allCases.
 */
#include "Navigation.h"

#include "ScanStore.h"

namespace tovlin::ui {

Navigation::Navigation(ScanStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
{
}

QVariantList Navigation::sidebarModules()
{
    return {Module::Junk,     Module::Duplicates,  Module::AppUninstaller, Module::PhotoLibrary, Module::Mail,
            Module::Dmg,      Module::DevCache,    Module::Screenshots,    Module::BrowserCache, Module::Trash};
}

void Navigation::select(Destination::Value destination, int moduleID)
{
    // A repeat leaves the store alone, so choosing the open module again keeps its results.
    if (destination == m_destination && moduleID == m_moduleID)
        return;
    m_destination = destination;
    m_moduleID = moduleID;
    if (destination != Destination::Security)
        m_store.reset();
    Q_EMIT selectionChanged();
}

void Navigation::showDashboard() { select(Destination::Dashboard, -1); }

void Navigation::showModule(int moduleID)
{
    if (moduleID < 0 || moduleID >= int(moduleid::allCases.size()))
        return;
    select(Destination::Module, moduleID);
}

void Navigation::showSecurity() { select(Destination::Security, -1); }

void Navigation::showSmartScan()
{
    // Resets explicitly, because showDashboard resets nothing when the dashboard is already
    // selected.
    m_store.reset();
    showDashboard();
}

void Navigation::startSmartScan()
{
    // Select first: the selection change resets the store, and the scan started after
    // it is the one that stays.
    showModule(Module::Junk);
    m_store.startScan(ModuleID::junk);
}

}  // namespace tovlin::ui
