#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivax;
}

namespace Cindral::Dungeon::Actions {

// The star-god boss's death: the cells are freed (rescan) and it dies; its selection marker is
// hidden, its presence sound fades out over 2 s and its surrounding effects shrink away in 0.1 s.
class ActionNodeVexilOrrivaxKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeVexilOrrivaxKilled(Entities::NodeVexilOrrivax* nodeVexilOrrivax);

    void ManageSteps() override;

private:
    Entities::NodeVexilOrrivax* nodeVexilOrrivax;
};

} // namespace Cindral::Dungeon::Actions
