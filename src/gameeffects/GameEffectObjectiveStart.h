#pragma once

#include "blackbox/GameEffectItem.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Marks the battle objective started (its record is made on first use).
class GameEffectObjectiveStart : public GameEffectItem<std::shared_ptr<Hub::ObjectiveBattle>> {
public:
    explicit GameEffectObjectiveStart(std::shared_ptr<Hub::ObjectiveBattle> item);

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
