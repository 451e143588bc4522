#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Counts one more execution of the entry.
class GameEffectTurnEntityExecute : public GameEffectItem<std::shared_ptr<Battle::ITurnEntity>> {
public:
    explicit GameEffectTurnEntityExecute(std::shared_ptr<Battle::ITurnEntity> item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
