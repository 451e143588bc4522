/*
 * Builds the announcement steps for the counter-attack term and moves them into this action's
 * queue in the order they come.
 */
#include "actions/ActionINodeSkillableCounterAttack.h"

#include "actions/SkillableAnnouncement.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::Actions {

namespace {
constexpr const char* kTermCounterAttack = "HUD/ActionCounterAttack";
}

ActionINodeSkillableCounterAttack::ActionINodeSkillableCounterAttack(Entities::INodeSkillable* unit) : ActionItem(unit) {}

void ActionINodeSkillableCounterAttack::ManageSteps()
{
    // Without a unit nothing is queued, and the announcement helper is not asked.
    if (!item) return;
    for (auto& step : SkillableAnnouncement::Steps(item, kTermCounterAttack)) AppendStep(std::move(step));
}

} // namespace Cindral::Dungeon::Actions
