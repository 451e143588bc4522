/*
 * Moves tactical points from a chosen source to the owner, by an amount drawn from the skill's
 * rule values and capped by what can be collected. The target comes from the constructor or from
 * AddTargetInfo and is read when Execute starts.
 */
#include "tasks/abilities/TaskSkillStudyOfPainExecute.h"

#include "entities/INodeHacker.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/CognitionGain.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::Abilities::Tasks {

TaskSkillStudyOfPainExecute::TaskSkillStudyOfPainExecute() = default;

TaskSkillStudyOfPainExecute::TaskSkillStudyOfPainExecute(Entities::INodeSkillable* owner, Data::ISkill* skill,
                                                         std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> target)
    : TaskINodeSkillableSkillExecute(owner, skill),
      targetCollectableInfo(std::move(target))
{
}

TaskSkillStudyOfPainExecute::~TaskSkillStudyOfPainExecute() = default;

// Replaces any earlier target, so it must be called before Execute runs; a null leaves the skill
// without a source.
void TaskSkillStudyOfPainExecute::AddTargetInfo(std::shared_ptr<Grids::TargetTacticalPointCollectableInfo> targetInfo)
{
    targetCollectableInfo = std::move(targetInfo);
}

Brasswick::Engine::Routine TaskSkillStudyOfPainExecute::Execute()
{
    Entities::INodeTacticalPointCollectable* source = targetCollectableInfo ? targetCollectableInfo->GetTarget() : nullptr;
    // Comes before the base execution, so a missing source or owner costs nothing.
    if (!source || !item) co_return;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    // An owner that cannot collect has paid and gets nothing: nothing is drawn for it.
    auto* collector = dynamic_cast<Entities::INodeHacker*>(item);
    if (!collector) co_return;
    const int drawn = CognitionGain::Draw(CognitionGain::RuleValues(GetSkill()));
    // The cap depends on both collector and source: a draw of 5 where 3 can be collected gives 3,
    // a draw of 2 stays 2.
    const int amount = std::min(drawn, Config::SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(collector, source));
    AbilitySteps::PlayUseSound(GetSkill());
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointCollect>(source, collector, amount));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
