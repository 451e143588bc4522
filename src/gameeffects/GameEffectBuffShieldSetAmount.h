#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class BuffShield;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Sets the points a shield can still absorb; a negative amount stores 0.
class GameEffectBuffShieldSetAmount : public GameEffectItem<std::shared_ptr<Data::BuffShield>> {
public:
    GameEffectBuffShieldSetAmount(std::shared_ptr<Data::BuffShield> item, int shieldAmount);
    void Apply() override;

protected:
    int shieldAmount;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
