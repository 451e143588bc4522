#pragma once

#include "blackbox/GameEffect.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Forgets the enemy props destroyed in this battle.
class GameEffectBattleDestroyedVexilPropsClear : public GameEffect {
public:
    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
