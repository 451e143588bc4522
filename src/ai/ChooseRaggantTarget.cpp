/*
 * Looks up the forced target once at start, then tests each plan's target against it or, without
 * one, against the bleeding buff. Plans without a target are dropped.
 */
#include "ai/ChooseRaggantTarget.h"

#include "ai/PlanParts.h"
#include "data/BuffContainer.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeSkillableConstraints.h"

namespace Cindral::Dungeon::AI {

void ChooseRaggantTarget::OnStart()
{
    ChooseSkillTarget::OnStart();
    // Cleared first so that a target from an earlier run cannot survive a start without a unit.
    aggroTarget = nullptr;
    if (auto* unit = nodeSkillable.Get()) aggroTarget = Config::SearchINodeSkillableConstraints::GetAggroTarget(unit);
}

bool ChooseRaggantTarget::CheckTarget(const Grids::TargetAction& plan)
{
    Entities::INodeDestroyable* target = PlanParts::Target(plan);
    if (!target) return false;
    // A forced target overrides the buff: a marked target that is not the forced one is dropped.
    if (aggroTarget) return static_cast<const Entities::INode*>(target) == aggroTarget;
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(target);
    const Data::BuffContainer* buffs = buffable ? buffable->FindBuffs() : nullptr;
    return buffs && buffs->Has<Data::BuffRaggantBleedingTarget>();
}

} // namespace Cindral::Dungeon::AI
