#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Actions {

// The swarm's death: the cells are freed (rescan) and it dies; its selection marker is hidden.
class ActionNodeMitesKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeMitesKilled(Entities::NodeMites* nodeMites);

    void ManageSteps() override;

private:
    Entities::NodeMites* nodeMites;
};

} // namespace Cindral::Dungeon::Actions
