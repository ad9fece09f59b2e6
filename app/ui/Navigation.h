#pragma once

#include "UiEnums.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tovlin {
class ScanStore;
}

namespace tovlin::ui {

// The sidebar's selection and what follows from it. Moving to the dashboard or to any
// module resets the scan store (which cancels a running scan and empties the results);
// moving to the security scan leaves it alone. The smart scan opens the junk module and
// starts its scan after that reset, so the scan it started keeps running.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the navigation")
    // A Destination value (an int, which QML compares with Destination.Module etc.).
    Q_PROPERTY(int destination READ destinationValue NOTIFY selectionChanged)
    Q_PROPERTY(int moduleID READ moduleID NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList sidebarModules READ sidebarModules CONSTANT)

public:
    explicit Navigation(ScanStore& store, QObject* parent = nullptr);

    Destination::Value destination() const { return m_destination; }
    int destinationValue() const { return int(m_destination); }
    // The selected module (a ModuleID value) while destination is module, else -1.
    int moduleID() const { return m_destination == Destination::Module ? m_moduleID : -1; }
    // The modules of the sidebar, top to bottom (ModuleID values); the Trash comes last.
    static QVariantList sidebarModules();

    Q_INVOKABLE void showDashboard();
    Q_INVOKABLE void showModule(int moduleID);
    Q_INVOKABLE void showSecurity();
    // The sidebar's smart-scan item: resets the store, then shows the dashboard.
    Q_INVOKABLE void showSmartScan();
    // The dashboard's smart-scan button: opens the junk module and starts its scan.
    Q_INVOKABLE void startSmartScan();

Q_SIGNALS:
    void selectionChanged();

private:
    void select(Destination::Value destination, int moduleID);

    ScanStore& m_store;
    Destination::Value m_destination = Destination::Dashboard;
    int m_moduleID = -1;
};

}  // namespace tovlin::ui
