/*
 * Clears the per-turn state in a skill's data.
 */
#include "gameeffects/GameEffectISkillTurnReset.h"

#include "data/ISkill.h"
#include "data/SkillData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectISkillTurnReset::GameEffectISkillTurnReset(std::shared_ptr<Data::ISkill> item)
    : GameEffectItem(std::move(item))
{
}

void GameEffectISkillTurnReset::Apply()
{
    Data::SkillData& data = Require(Require(item, "skill").GetData(), "skill data");
    // The fight and total counters and the cooldown are not touched, so they carry over from turn
    // to turn.
    data.nbUseInTurn = 0;
    data.nbUse = 0.0f;
    data.hasOpportunityAttack = false;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
