#pragma once

#include "orvellib/gui/docks/DockFlags.h"
#include "orvellib/gui/docks/DockOptions.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <utility>

namespace Orvel::GUI {

class BaseDock;

// The process's registry of docks. While a floating dock is dragged it finds
// the dock zone under the cursor and shows its indicator; when the floating
// dock is dropped it docks it there. Every floating dock's showDockZone and
// takeMe signals are connected to its two slots.
class DockList : public QObject {
    Q_OBJECT
public:
    // The one registry, alive from its first use to the process's exit.
    static DockList& instance();

    void registerDock(BaseDock* dock);
    // Forgets the dock, also as the current zone.
    void unregisterDock(BaseDock* dock);

    // The registered docks in registration order.
    QList<BaseDock*> registeredDocks() const;
    // The dock whose zone is offered now, or null.
    BaseDock* currentDock() const;
    PDockOptions currentOptions() const;

public slots:
    void comeToMe();
    void updateDockZone(QPoint cusorPos, fDockType dockType, fDockArea areas);

private:
    using Zone = std::pair<QPointer<BaseDock>, PDockOptions>;

    DockList() = default;
    void clearCurrent();

    QList<QPointer<BaseDock>> zones;
    std::shared_ptr<Zone> current;
};

}  // namespace Orvel::GUI
