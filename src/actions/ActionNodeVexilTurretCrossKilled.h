#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurretCross;
}

namespace Cindral::Dungeon::Actions {

// The cross turret's death: it keeps blocking its cells and dies; its model
// breaks and its selection marker is hidden. The object carries no life of its own, so there is
// no destroyable to tell of the death, and only the rest plays.
class ActionNodeVexilTurretCrossKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeVexilTurretCrossKilled(Entities::NodeVexilTurretCross* nodeVexilTurretCross);

    bool SetWalkable() override { return false; }
    void ManageSteps() override;

private:
    Entities::NodeVexilTurretCross* nodeVexilTurretCross;
};

} // namespace Cindral::Dungeon::Actions
