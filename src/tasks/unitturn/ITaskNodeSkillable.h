#pragma once

#include "blackbox/ITask.h"

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A task that plays one skill of one unit. Tasks made from a skill's templates start empty and
// are given their owner and skill here before they run.
class ITaskNodeSkillable : public virtual Blackbox::Tasks::ITask {
public:
    virtual void Setup(Entities::INodeSkillable* owner, Data::ISkill* skill) = 0;
    // None before Setup, and once the skill is gone.
    virtual Data::ISkill* GetSkill() const = 0;
    virtual Entities::INodeSkillable* GetNodeSkillable() const = 0;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
