#pragma once

#include "platform/routines/Routine.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// How a fireball's burst lands on what its skill found, for both kinds of fireball: each result
// on its own character lane (100000 + i); one already dead is disintegrated with the fireball as
// its killer; a living one takes a basic-attack hit of type SPECIAL without its spoken reaction,
// and the running task's lane waits for that lane's last step before it goes on. The task and the
// targets are the caller's and outlive the routine, which the caller runs to its end.
class OrrivaxFireballAreaHits {
public:
    static Brasswick::Engine::Routine Run(Blackbox::Tasks::Task& task, Entities::INodeSkillable* fireball, Data::ISkill* skill,
                                          const std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>>& targets);
};

} // namespace Cindral::Dungeon::Enemy::Tasks
