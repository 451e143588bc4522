#pragma once

#include "data/BuffGeneratorExplode.h"
#include "tasks/buffs/TaskBuff.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A shield generator (exactly that kind) runs the explosion of its skill tagged for it; a
// generator without that skill warns and does nothing, any other holder nothing.
class TaskBuffGeneratorExplodeAdd : public TaskBuff<Data::BuffGeneratorExplode> {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
