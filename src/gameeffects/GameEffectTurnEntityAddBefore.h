#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
class TurnManager;
} // namespace Cindral::Dungeon::Battle

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Inserts the entry at the place of `before`, pushing it back, or in front of the end-of-turn
// entry when `before` is not listed.
class GameEffectTurnEntityAddBefore : public GameEffectItem<Battle::TurnManager*> {
public:
    GameEffectTurnEntityAddBefore(Battle::TurnManager* item, std::shared_ptr<Battle::ITurnEntity> turnEntity,
                                  std::shared_ptr<Battle::ITurnEntity> before);

    void Apply() override;

    std::shared_ptr<Battle::ITurnEntity> turnEntity;
    std::shared_ptr<Battle::ITurnEntity> before;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
