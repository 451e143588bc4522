#pragma once

#include "actions/ActionINodeDestroyableKilled.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Actions {

// A commander's death without the wait for its dying hurt animation: the cells are freed
// (rescan) and it dies; the death trigger plays until its state ends, then its selection marker
// is hidden. No kind hands it out.
class ActionNodeForgewrightKilled : public ActionINodeDestroyableKilled {
public:
    explicit ActionNodeForgewrightKilled(Entities::NodeForgewright* nodeForgewright);

    void ManageSteps() override;

private:
    Entities::NodeForgewright* nodeForgewright;
};

} // namespace Cindral::Dungeon::Actions
