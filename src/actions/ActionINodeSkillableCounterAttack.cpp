#include "actions/ActionINodeSkillableCounterAttack.h"

#include "actions/SkillableAnnouncement.h"
#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Actions {

namespace {
constexpr const char* kTermCounterAttack = "HUD/ActionCounterAttack";
}

ActionINodeSkillableCounterAttack::ActionINodeSkillableCounterAttack(Entities::INodeSkillable* unit) : ActionItem(unit) {}

void ActionINodeSkillableCounterAttack::ManageGameEffects()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeSkillableCounterAttack " + Config::NodeName::Of(item));
}

void ActionINodeSkillableCounterAttack::ManageSteps()
{
    if (!item) return;
    for (auto& step : SkillableAnnouncement::Steps(item, kTermCounterAttack)) AppendStep(std::move(step));
}

} // namespace Cindral::Dungeon::Actions
