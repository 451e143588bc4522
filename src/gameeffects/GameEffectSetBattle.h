#pragma once

#include "blackbox/GameEffect.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Makes the record the battle in progress (null: there is none).
class GameEffectSetBattle : public GameEffect {
public:
    explicit GameEffectSetBattle(std::shared_ptr<Exploration::BattleData> battleData);

    void Apply() override;

    std::shared_ptr<Exploration::BattleData> battleData;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
