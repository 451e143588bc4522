#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Records a use of a skill: the counters the caller computed, one more use in the fight, and the
// cooldown started when no use is left in the turn.
class GameEffectISkillUse : public GameEffectItem<std::shared_ptr<Data::ISkill>> {
public:
    GameEffectISkillUse(std::shared_ptr<Data::ISkill> item, float nbUse, int nbUseInTurn, int nbUseTotal);
    void Apply() override;

protected:
    float nbUse;
    int nbUseInTurn;
    int nbUseTotal;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
