#include "tasks/attacks/TaskSkillAttackSingleTargetExecute.h"

#include "blackbox/StandInCalls.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Attacks::Tasks {

void TaskSkillAttackSingleTargetExecute::AddTargetInfo(TargetInfoPtr targetInfo)
{
    if (targetInfo) targetInfos.push_back(std::move(targetInfo));
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetExecute::Execute()
{
    const Data::ISkill* played = GetSkill();
    const auto asset = played ? played->GetRefSkill() : nullptr;
    std::string note = "TaskSkillAttackSingleTargetExecute " + Config::NodeName::Of(item) + " " +
                       (asset ? asset->name : std::string("(none)")) + " " + std::to_string(static_cast<int>(attackType));
    for (const auto& info : targetInfos) note += " " + Config::NodeName::Of(info->GetTarget());
    Blackbox::StandInCalls::Note(std::move(note));
    co_return;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
