#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// One turn of a skill's cooldown passes; a ready skill stays at 0.
class GameEffectISkillCooldownDecrement : public GameEffectItem<std::shared_ptr<Data::ISkill>> {
public:
    explicit GameEffectISkillCooldownDecrement(std::shared_ptr<Data::ISkill> item);
    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
