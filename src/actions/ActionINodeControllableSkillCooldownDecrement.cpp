#include "actions/ActionINodeControllableSkillCooldownDecrement.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"
#include "helpers/NodeName.h"
#include "tasks/buffs/NodeSkillCounters.h"
#include "gameeffects/GameEffectISkillCooldownDecrement.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeControllableSkillCooldownDecrement::ActionINodeControllableSkillCooldownDecrement(Entities::INodeControllable* unit) : ActionItem(unit) {}

void ActionINodeControllableSkillCooldownDecrement::ManageGameEffects()
{
    if (!item) return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeControllableSkillCooldownDecrement " + Config::NodeName::Of(item));
    for (const auto& skill : Buffs::Tasks::NodeSkillCounters::Of(item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillCooldownDecrement>(skill));
    }
}

} // namespace Cindral::Dungeon::Actions
