#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// A new battle for a skill: no uses in it.
class GameEffectISkillBattleReset : public GameEffectItem<std::shared_ptr<Data::ISkill>> {
public:
    explicit GameEffectISkillBattleReset(std::shared_ptr<Data::ISkill> item);
    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
