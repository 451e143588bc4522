/*
 * Declares an effect that carries a rank and shares ownership of the entry it is meant for.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The entry's rank among the delayed ones.
class GameEffectTurnEntitySetDelayIndex : public GameEffectItem<std::shared_ptr<Battle::ITurnEntity>> {
public:
    GameEffectTurnEntitySetDelayIndex(std::shared_ptr<Battle::ITurnEntity> item, int value);

    void Apply() override;

    // The rank itself, not an offset from the old one.
    int value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
