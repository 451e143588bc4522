#include "tasks/buffs/TaskNodeBattleStart.h"

#include "gameeffects/GameEffectISkillBattleReset.h"
#include "gameeffects/GameEffectISkillCooldownReset.h"
#include "gameeffects/GameEffectISkillTurnReset.h"
#include "tasks/buffs/NodeSkillCounters.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodeBattleStart::TaskNodeBattleStart(Entities::INodeSkillable* nodeSkillable) : TaskItem(nodeSkillable) {}

Brasswick::Engine::Routine TaskNodeBattleStart::Execute()
{
    for (const auto& skill : NodeSkillCounters::Of(item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillCooldownReset>(skill));
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillTurnReset>(skill));
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillBattleReset>(skill));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
