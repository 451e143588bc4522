#include "tasks/buffs/TaskNodeBattleTurnBegin.h"

#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "gameeffects/GameEffectISkillCooldownDecrement.h"
#include "gameeffects/GameEffectISkillTurnReset.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodeBattleTurnBegin::TaskNodeBattleTurnBegin(Entities::INodeSkillable* nodeSkillable) : TaskItem(nodeSkillable) {}

Brasswick::Engine::Routine TaskNodeBattleTurnBegin::Execute()
{
    if (!item) co_return;
    // Every skill of the set, enabled or not; a copy, so effects that change the set do not move it.
    const Data::SkillContainer::Skills skills = item->GetSkills().GetAllSkills();
    for (const auto& skill : skills) {
        if (!skill || !skill->GetData()) continue;
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillCooldownDecrement>(skill));
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillTurnReset>(skill));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
