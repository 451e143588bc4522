/*
 * Declares an effect that needs nothing beyond the area trigger pointer, since the value it writes
 * is fixed.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
// Named only, as the pointer does not need the full type.
class IAreaTrigger;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Marks the area trigger as fired.
class GameEffectIAreaTriggerTrigger : public GameEffectItem<Entities::IAreaTrigger*> {
public:
    explicit GameEffectIAreaTriggerTrigger(Entities::IAreaTrigger* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
