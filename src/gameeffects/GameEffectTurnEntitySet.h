#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
class TurnManager;
} // namespace Cindral::Dungeon::Battle

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Makes the entry the current one (null: none is).
class GameEffectTurnEntitySet : public GameEffectItem<Battle::TurnManager*> {
public:
    GameEffectTurnEntitySet(Battle::TurnManager* item, std::shared_ptr<Battle::ITurnEntity> turnEntity);

    void Apply() override;

    std::shared_ptr<Battle::ITurnEntity> turnEntity;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
