#pragma once

#include "actions/ActionINodeDestroyableDisintegrate.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurretCross;
}

namespace Cindral::Dungeon::Actions {

// The cross turret's disintegration: its model breaks; its cells stay blocked.
class ActionNodeVexilTurretCrossDisintegrate : public ActionINodeDestroyableDisintegrate {
public:
    explicit ActionNodeVexilTurretCrossDisintegrate(Entities::NodeVexilTurretCross* nodeVexilTurretCross);

    void ManageSteps() override;

private:
    Entities::NodeVexilTurretCross* nodeVexilTurretCross;
};

} // namespace Cindral::Dungeon::Actions
