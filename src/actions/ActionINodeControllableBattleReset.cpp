#include "actions/ActionINodeControllableBattleReset.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"
#include "helpers/NodeName.h"
#include "tasks/buffs/NodeSkillCounters.h"
#include "gameeffects/GameEffectISkillBattleReset.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeControllableBattleReset::ActionINodeControllableBattleReset(Entities::INodeControllable* unit) : ActionItem(unit) {}

void ActionINodeControllableBattleReset::ManageGameEffects()
{
    if (!item) return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeControllableBattleReset " + Config::NodeName::Of(item));
    for (const auto& skill : Buffs::Tasks::NodeSkillCounters::Of(item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillBattleReset>(skill));
    }
}

} // namespace Cindral::Dungeon::Actions
