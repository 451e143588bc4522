#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Whether the entry has played in this full turn.
class GameEffectTurnEntitySetExecuted : public GameEffectItem<std::shared_ptr<Battle::ITurnEntity>> {
public:
    GameEffectTurnEntitySetExecuted(std::shared_ptr<Battle::ITurnEntity> item, bool value);

    void Apply() override;

    bool value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
