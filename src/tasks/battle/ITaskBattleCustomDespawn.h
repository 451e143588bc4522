#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Battle::Tasks {

// A battle room's own despawn rule: the battle launch resets and runs it once the enemies above
// the current alarm level are gone.
class ITaskBattleCustomDespawn : public virtual Blackbox::Tasks::ITask {};

} // namespace Cindral::Dungeon::Battle::Tasks
