#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
class TurnManager;
} // namespace Cindral::Dungeon::Battle

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Inserts the entry right behind `after`, or behind the reinforcement entry when `after` is not
// listed. The list is not sorted again.
class GameEffectTurnEntityAddAfter : public GameEffectItem<Battle::TurnManager*> {
public:
    GameEffectTurnEntityAddAfter(Battle::TurnManager* item, std::shared_ptr<Battle::ITurnEntity> turnEntity,
                                 std::shared_ptr<Battle::ITurnEntity> after);

    void Apply() override;

    std::shared_ptr<Battle::ITurnEntity> turnEntity;
    std::shared_ptr<Battle::ITurnEntity> after;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
