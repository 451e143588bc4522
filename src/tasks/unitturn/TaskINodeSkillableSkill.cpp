#include "tasks/unitturn/TaskINodeSkillableSkill.h"

#include "data/ISkill.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodeSkillableSkill::TaskINodeSkillableSkill() = default;

TaskINodeSkillableSkill::TaskINodeSkillableSkill(Entities::INodeSkillable* owner, Data::ISkill* skill)
{
    Setup(owner, skill);
}

void TaskINodeSkillableSkill::Setup(Entities::INodeSkillable* owner, Data::ISkill* played)
{
    item = owner;
    skill = played ? played->GetHandle() : std::weak_ptr<Data::ISkill* const>();
}

Data::ISkill* TaskINodeSkillableSkill::GetSkill() const
{
    const auto handle = skill.lock();
    return handle ? *handle : nullptr;
}

Brasswick::Engine::Routine TaskINodeSkillableSkill::Execute()
{
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
