#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilSpindrelRevenant;
}

namespace Cindral::Dungeon::Actions {

// The Spindrel revenant's death: the cells are freed (rescan) and it dies; its presence sound
// fades out over 1 s.
class ActionNodeVexilSpindrelRevenantKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeVexilSpindrelRevenantKilled(Entities::NodeVexilSpindrelRevenant* nodeVexilSpindrelRevenant);

    void ManageSteps() override;

private:
    Entities::NodeVexilSpindrelRevenant* nodeVexilSpindrelRevenant;
};

} // namespace Cindral::Dungeon::Actions
