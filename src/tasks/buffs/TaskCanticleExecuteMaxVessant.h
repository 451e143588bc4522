#pragma once

#include "tasks/buffs/TaskCanticleExecute.h"

namespace Cindral::Dungeon::Buffs::Tasks {

// A canticle that raises every valid unit's weapon spirits to their maximum, the angry state, and
// gives the weapons' skills their spirit forms. Refused unless some valid unit carries a spirit
// below its maximum.
class TaskCanticleExecuteMaxVessant : public TaskCanticleExecute {
public:
    ERROR CanExecute() const override;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
