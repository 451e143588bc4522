/*
 * Walks the unit's skills as listed by NodeSkillCounters and applies one cooldown reset effect per
 * skill.
 */
#include "actions/ActionINodeControllableSkillCooldownReset.h"

#include "entities/INodeControllable.h"
#include "tasks/buffs/NodeSkillCounters.h"
#include "gameeffects/GameEffectISkillCooldownReset.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeControllableSkillCooldownReset::ActionINodeControllableSkillCooldownReset(Entities::INodeControllable* unit) : ActionItem(unit) {}

void ActionINodeControllableSkillCooldownReset::ManageGameEffects()
{
    // Checked before the lookup, which is handed the unit itself; without a unit no effect is
    // applied.
    if (!item) return;
    for (const auto& skill : Buffs::Tasks::NodeSkillCounters::Of(item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillCooldownReset>(skill));
    }
}

} // namespace Cindral::Dungeon::Actions
