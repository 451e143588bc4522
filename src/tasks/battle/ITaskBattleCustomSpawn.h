#pragma once

#include "blackbox/ITask.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// A battle room's own deployment of the player's units: the battle launch resets it, hands it
// every unit of the player and runs it in place of the default deployment.
class ITaskBattleCustomSpawn : public virtual Blackbox::Tasks::ITask {
public:
    virtual void SetPlayables(std::vector<Entities::INodePlayable*> playables) = 0;
};

} // namespace Cindral::Dungeon::Battle::Tasks
