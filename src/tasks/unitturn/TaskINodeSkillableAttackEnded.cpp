#include "tasks/unitturn/TaskINodeSkillableAttackEnded.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodeSkillableAttackEnded::TaskINodeSkillableAttackEnded(Entities::INodeSkillable* unit, Data::ISkill* played)
    : TaskItem(unit), skill(played ? played->GetHandle() : std::weak_ptr<Data::ISkill* const>())
{
}

Brasswick::Engine::Routine TaskINodeSkillableAttackEnded::Execute()
{
    const auto handle = skill.lock();
    const Data::ISkill* played = handle ? *handle : nullptr;
    const auto asset = played ? played->GetRefSkill() : nullptr;
    Blackbox::StandInCalls::Note("TaskINodeSkillableAttackEnded " + Config::NodeName::Of(item) + " " +
                                 (asset ? asset->name : std::string("(none)")));
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
