#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Marks the skill's opportunity attack of this turn as made.
class GameEffectISkillUseOpportunityAttack : public GameEffectItem<std::shared_ptr<Data::ISkill>> {
public:
    explicit GameEffectISkillUseOpportunityAttack(std::shared_ptr<Data::ISkill> item);
    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
