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
    return {Module::junk,     Module::duplicates,  Module::appUninstaller, Module::photoLibrary, Module::mail,
            Module::dmg,      Module::devCache,    Module::screenshots,    Module::browserCache, Module::trash};
}

void Navigation::select(Destination::Value destination, int moduleID)
{
    if (destination == m_destination && moduleID == m_moduleID)
        return;
    m_destination = destination;
    m_moduleID = moduleID;
    if (destination != Destination::security)
        m_store.reset();
    Q_EMIT selectionChanged();
}

void Navigation::showDashboard() { select(Destination::dashboard, -1); }

void Navigation::showModule(int moduleID)
{
    if (moduleID < 0 || moduleID >= int(moduleid::allCases.size()))
        return;
    select(Destination::module, moduleID);
}

void Navigation::showSecurity() { select(Destination::security, -1); }

void Navigation::showSmartScan()
{
    m_store.reset();
    showDashboard();
}

void Navigation::startSmartScan()
{
    // Select first: the selection change resets the store, and the scan started after
    // it is the one that stays.
    showModule(Module::junk);
    m_store.startScan(ModuleID::junk);
}

}  // namespace tovlin::ui
