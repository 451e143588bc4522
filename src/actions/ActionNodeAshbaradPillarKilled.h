#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeAshbaradPillar;
}

namespace Cindral::Dungeon::Actions {

// The pillar's death: it keeps blocking its cells and dies; its model
// breaks and its selection marker is hidden. The object carries no life of its own, so there is
// no destroyable to tell of the death, and only the rest plays.
class ActionNodeAshbaradPillarKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeAshbaradPillarKilled(Entities::NodeAshbaradPillar* nodeAshbaradPillar);

    bool SetWalkable() override { return false; }
    void ManageSteps() override;

private:
    Entities::NodeAshbaradPillar* nodeAshbaradPillar;
};

} // namespace Cindral::Dungeon::Actions
