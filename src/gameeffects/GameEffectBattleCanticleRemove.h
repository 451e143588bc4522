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

// Takes the canticle's first listing out; one not listed is no error.
class GameEffectBattleCanticleRemove : public GameEffectItem<std::shared_ptr<Exploration::BattleData>> {
public:
    GameEffectBattleCanticleRemove(std::shared_ptr<Exploration::BattleData> item,
                                   std::shared_ptr<Hub::Canticle> canticle);

    void Apply() override;

    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
