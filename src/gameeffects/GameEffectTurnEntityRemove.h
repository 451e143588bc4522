#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
class TurnManager;
} // namespace Cindral::Dungeon::Battle

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Takes the entry's first occurrence out of the turn list; one not listed is no error.
class GameEffectTurnEntityRemove : public GameEffectItem<Battle::TurnManager*> {
public:
    GameEffectTurnEntityRemove(Battle::TurnManager* item, std::shared_ptr<Battle::ITurnEntity> turnEntity);

    void Apply() override;

    std::shared_ptr<Battle::ITurnEntity> turnEntity;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
