#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Actions {

// The prop's death: it keeps blocking its cells and dies, joining the battle's destroyed props; its model
// breaks and its selection marker is hidden. The object carries no life of its own, so there is
// no destroyable to tell of the death, and only the rest plays.
class ActionNodeVexilPropsKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeVexilPropsKilled(Entities::NodeVexilProps* nodeVexilProps);

    bool SetWalkable() override { return false; }
    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Entities::NodeVexilProps* nodeVexilProps;
};

} // namespace Cindral::Dungeon::Actions
