#include "tasks/buffs/TaskNodeBattleEnd.h"

#include "gameeffects/GameEffectISkillBattleReset.h"
#include "gameeffects/GameEffectISkillCooldownReset.h"
#include "gameeffects/GameEffectISkillTurnReset.h"
#include "tasks/buffs/NodeSkillCounters.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodeBattleEnd::TaskNodeBattleEnd(Entities::INodeSkillable* nodeSkillable) : TaskItem(nodeSkillable) {}

Brasswick::Engine::Routine TaskNodeBattleEnd::Execute()
{
    for (const auto& skill : NodeSkillCounters::Of(item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillCooldownReset>(skill));
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillTurnReset>(skill));
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillBattleReset>(skill));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
