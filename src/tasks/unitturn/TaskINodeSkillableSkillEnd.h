#pragma once

#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The end of a skill of one of the player's units: the no-more-actions tutorial when due, then
// a fresh control pass while the unit is active and alive, else the end of the turn entry.
// Another side's unit, or an owner that is not a unit: nothing.
class TaskINodeSkillableSkillEnd : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*> {
public:
    TaskINodeSkillableSkillEnd(Entities::INodeSkillable* owner, Data::ISkill* skill);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    Brasswick::Engine::Routine Execute(Entities::INodeControllable* unit);
    Brasswick::Engine::Routine CheckNoMoreActions(Entities::INodeControllable* unit);

private:
    // For reference only: the skill that ended.
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
