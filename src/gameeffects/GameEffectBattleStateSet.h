/*
 * Declares an effect that carries a battle state to the record it shares.
 */
#pragma once

#include "blackbox/GameEffectItem.h"
#include "tasks/battle/BattleManager.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// How the battle stands.
class GameEffectBattleStateSet : public GameEffectItem<std::shared_ptr<Exploration::BattleData>> {
public:
    GameEffectBattleStateSet(std::shared_ptr<Exploration::BattleData> item, Battle::BattleManager::STATE state);

    void Apply() override;

    // STATE is nested in BattleManager, so that header is included, while BattleData needs only a
    // forward declaration.
    Battle::BattleManager::STATE state;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
