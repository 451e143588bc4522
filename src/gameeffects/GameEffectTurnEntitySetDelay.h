#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Whether the entry waits until the others of this full turn have played.
class GameEffectTurnEntitySetDelay : public GameEffectItem<std::shared_ptr<Battle::ITurnEntity>> {
public:
    GameEffectTurnEntitySetDelay(std::shared_ptr<Battle::ITurnEntity> item, bool value);

    void Apply() override;

    bool value;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
