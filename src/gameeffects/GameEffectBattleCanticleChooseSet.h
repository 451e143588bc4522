/*
 * Declares an effect that carries a flag and the battle record it is meant for until Apply joins
 * the two.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Whether the canticle choice is open.
class GameEffectBattleCanticleChooseSet : public GameEffectItem<std::shared_ptr<Exploration::BattleData>> {
public:
    GameEffectBattleCanticleChooseSet(std::shared_ptr<Exploration::BattleData> item, bool canticleChoose);

    void Apply() override;

    // Read when Apply runs, not at construction.
    bool canticleChoose;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
