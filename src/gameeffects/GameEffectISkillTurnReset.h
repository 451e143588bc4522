#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// A new turn for a skill: no uses in it, no opportunity attack made.
class GameEffectISkillTurnReset : public GameEffectItem<std::shared_ptr<Data::ISkill>> {
public:
    explicit GameEffectISkillTurnReset(std::shared_ptr<Data::ISkill> item);
    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
