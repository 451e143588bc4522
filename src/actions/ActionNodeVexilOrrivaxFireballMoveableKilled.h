#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilOrrivaxFireballMoveable;
}

namespace Cindral::Dungeon::Actions {

// The moving fireball's death: the cells are freed (rescan) and it dies; its presence sound
// fades out over 1 s. Its burst is its disintegration's.
class ActionNodeVexilOrrivaxFireballMoveableKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeVexilOrrivaxFireballMoveableKilled(Entities::NodeVexilOrrivaxFireballMoveable* node);

    void ManageSteps() override;

private:
    Entities::NodeVexilOrrivaxFireballMoveable* node;
};

} // namespace Cindral::Dungeon::Actions
