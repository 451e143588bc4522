/*
 * Marks the skill through one effect and queues the announcement of the unit that attacks. The two
 * halves are guarded apart: without a skill the announcement still plays, and without a unit the
 * effect still applies.
 */
#include "actions/ActionINodeSkillableOpportunity.h"

#include "actions/SkillableAnnouncement.h"
#include "entities/INodeSkillable.h"
#include "data/ISkill.h"
#include "gameeffects/GameEffectISkillUseOpportunityAttack.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

namespace {
constexpr const char* kTermOpportunity = "HUD/ActionOpportunity";
}

ActionINodeSkillableOpportunity::ActionINodeSkillableOpportunity(Entities::INodeSkillable* unit,
                                                                 std::shared_ptr<Data::ISkill> skill)
    : ActionItem(unit),
      skill(std::move(skill))
{
}

void ActionINodeSkillableOpportunity::ManageGameEffects()
{
    if (!skill) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillUseOpportunityAttack>(skill));
}

void ActionINodeSkillableOpportunity::ManageSteps()
{
    if (!item) return;
    // Steps are queued in the order the helper returns them, each moved because it is not read
    // again here.
    for (auto& step : SkillableAnnouncement::Steps(item, kTermOpportunity)) AppendStep(std::move(step));
}

} // namespace Cindral::Dungeon::Actions
