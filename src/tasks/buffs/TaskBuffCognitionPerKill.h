#pragma once

#include "data/BuffCognitionPerKill.h"
#include "tasks/buffs/ITaskBuffKill.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// At each kill of its holder, `cpPerKill` cognition for the holder's side, shown over the holder;
// nothing while the player's gauge is full. Which unit was killed does not matter.
class TaskBuffCognitionPerKill : public TaskBuff<Data::BuffCognitionPerKill>, public virtual ITaskBuffKill {
public:
    TaskBuffCognitionPerKill& SetTarget(Entities::INodeDestroyable*) override { return *this; }

    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
