#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}
namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Lists a canticle as played in the battle; one played twice is listed twice.
class GameEffectBattleCanticleAdd : public GameEffectItem<std::shared_ptr<Exploration::BattleData>> {
public:
    GameEffectBattleCanticleAdd(std::shared_ptr<Exploration::BattleData> item, std::shared_ptr<Hub::Canticle> canticle);

    void Apply() override;

    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
