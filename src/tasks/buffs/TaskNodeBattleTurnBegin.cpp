#include "tasks/buffs/TaskNodeBattleTurnBegin.h"

#include "gameeffects/GameEffectISkillCooldownDecrement.h"
#include "gameeffects/GameEffectISkillTurnReset.h"
#include "tasks/buffs/NodeSkillCounters.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodeBattleTurnBegin::TaskNodeBattleTurnBegin(Entities::INodeSkillable* nodeSkillable) : TaskItem(nodeSkillable) {}

Brasswick::Engine::Routine TaskNodeBattleTurnBegin::Execute()
{
    for (const auto& skill : NodeSkillCounters::Of(item)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillCooldownDecrement>(skill));
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillTurnReset>(skill));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
