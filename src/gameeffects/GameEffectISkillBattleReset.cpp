/*
 * Zeroes a skill's count of uses in the current fight.
 */
#include "gameeffects/GameEffectISkillBattleReset.h"

#include "data/ISkill.h"
#include "data/SkillData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectISkillBattleReset::GameEffectISkillBattleReset(std::shared_ptr<Data::ISkill> item)
    : GameEffectItem(std::move(item))
{
}

void GameEffectISkillBattleReset::Apply()
{
    Data::SkillData& data = Require(Require(item, "skill").GetData(), "skill data");
    // The turn and total counters and the cooldown stay as they are; other effects change those.
    data.nbUseInFight = 0;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
