#pragma once

#include "actions/ActionINodeDestroyableDisintegrate.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Actions {

// The turret's disintegration: its model breaks; its cells stay blocked.
class ActionNodeVexilTurretDisintegrate : public ActionINodeDestroyableDisintegrate {
public:
    explicit ActionNodeVexilTurretDisintegrate(Entities::NodeVexilTurret* nodeVexilTurret);

    void ManageSteps() override;

private:
    Entities::NodeVexilTurret* nodeVexilTurret;
};

} // namespace Cindral::Dungeon::Actions
