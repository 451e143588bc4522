/*
 * Writes the result of one skill use into the skill's data and starts the cooldown if that use was
 * the last of the turn.
 */
#include "gameeffects/GameEffectISkillUse.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillData.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectISkillUse::GameEffectISkillUse(std::shared_ptr<Data::ISkill> item, float nbUse, int nbUseInTurn,
                                         int nbUseTotal)
    : GameEffectItem(std::move(item)),
      nbUse(nbUse),
      nbUseInTurn(nbUseInTurn),
      nbUseTotal(nbUseTotal)
{
}

void GameEffectISkillUse::Apply()
{
    Data::SkillData& data = Require(Require(item, "skill").GetData(), "skill data");
    data.nbUseInTurn = nbUseInTurn;
    data.nbUseTotal = nbUseTotal;
    data.nbUse = nbUse;
    // This counter alone is raised here; the other three are overwritten with values computed
    // beforehand.
    data.nbUseInFight += 1;
    const auto cooldown = item->Get<Data::SkillBehaviourCooldown>();
    // Tested after the counters are stored; a skill without a cooldown behaviour keeps its
    // cooldown value.
    if (cooldown && item->GetRemainingUseInTurn() < 1) data.cooldown = cooldown->GetCooldown();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
