#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"

namespace Cindral::Dungeon::Attacks::Tasks {

TaskSkillAttackLineThroughtTargetsPrepare::TaskSkillAttackLineThroughtTargetsPrepare() = default;

TaskSkillAttackLineThroughtTargetsPrepare::TaskSkillAttackLineThroughtTargetsPrepare(Entities::INodeSkillable* owner,
                                                                                     Data::ISkill* skill)
    : TaskINodeSkillableSkillPrepare(owner, skill)
{
}

TaskSkillAttackLineThroughtTargetsPrepare::~TaskSkillAttackLineThroughtTargetsPrepare() = default;

void TaskSkillAttackLineThroughtTargetsPrepare::GetTargets(const glm::vec3& endPoint)
{
    targetInfos.clear();
    Data::ISkill* skill = GetSkill();
    Entities::INodeSkillable* owner = GetNodeSkillable();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    if (!owner || !rule) return;
    Grids::TargetDestroyableSearch search(owner, rule);
    search.SetLookAt(endPoint);
    if (auto* self = dynamic_cast<Entities::INodeDestroyable*>(owner)) search.AddExcludedTarget(self);
    search.SearchTarget(false);
    targetInfos = search.GetTargets();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
