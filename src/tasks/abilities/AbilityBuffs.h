#pragma once

#include "platform/routines/Routine.h"

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// How an ability hands its skill's target buffs to a unit: each template in list order through
// the buff-adding task, run to its end by the ability's task, so each added clone rolls its
// own chance.
class AbilityBuffs {
public:
    // Nothing for a unit that holds no buffs or a skill without target buffs.
    static Brasswick::Engine::Routine GiveTargetBuffs(Blackbox::Tasks::Task& task, Entities::INodeBuffable* unit,
                                                      const Data::ISkill* skill);
};

} // namespace Cindral::Dungeon::Abilities::Tasks
