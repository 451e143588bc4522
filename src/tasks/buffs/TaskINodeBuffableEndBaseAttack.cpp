#include "tasks/buffs/TaskINodeBuffableEndBaseAttack.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/INodeBuffable.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskINodeBuffableEndBaseAttack::TaskINodeBuffableEndBaseAttack(Entities::INodeBuffable* unit, Data::ISkill* skill)
    : TaskItem(unit), skill(skill)
{
}

Brasswick::Engine::Routine TaskINodeBuffableEndBaseAttack::Execute()
{
    const auto asset = skill ? skill->GetRefSkill() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskINodeBuffableEndBaseAttack " + Config::NodeName::Of(item) + " " +
                                 (asset ? asset->name : std::string("(none)")));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
