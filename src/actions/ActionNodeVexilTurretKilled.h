#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Actions {

// The turret's death: it keeps blocking its cells and dies; its model
// breaks and its selection marker is hidden. The object carries no life of its own, so there is
// no destroyable to tell of the death, and only the rest plays.
class ActionNodeVexilTurretKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeVexilTurretKilled(Entities::NodeVexilTurret* nodeVexilTurret);

    bool SetWalkable() override { return false; }
    void ManageSteps() override;

private:
    Entities::NodeVexilTurret* nodeVexilTurret;
};

} // namespace Cindral::Dungeon::Actions
