/*
 * Declares the effect that clears a cooldown, sharing ownership of the skill so that it outlives
 * the wait until Apply.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Makes a skill ready at once.
class GameEffectISkillCooldownReset : public GameEffectItem<std::shared_ptr<Data::ISkill>> {
public:
    explicit GameEffectISkillCooldownReset(std::shared_ptr<Data::ISkill> item);
    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
