#include "tasks/buffs/TaskNodeBattleEnd.h"

#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "gameeffects/GameEffectISkillCooldownReset.h"
#include "gameeffects/GameEffectISkillTurnReset.h"
#include "gameeffects/GameEffectISkillBattleReset.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodeBattleEnd::TaskNodeBattleEnd(Entities::INodeSkillable* nodeSkillable) : TaskItem(nodeSkillable) {}

Brasswick::Engine::Routine TaskNodeBattleEnd::Execute()
{
    if (!item) co_return;
    // Every skill of the set, enabled or not; a copy, so effects that change the set do not move it.
    const Data::SkillContainer::Skills skills = item->GetSkills().GetAllSkills();
    for (const auto& skill : skills) {
        if (!skill || !skill->GetData()) continue;
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillCooldownReset>(skill));
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillTurnReset>(skill));
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillBattleReset>(skill));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
