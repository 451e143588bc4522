/*
 * Declares the effect that turns a barrier on, the counterpart of the disabling one; it does not
 * own the barrier.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Switches the laser barrier on.
class GameEffectNodeBarrierEnable : public GameEffectItem<Entities::NodeBarrier*> {
public:
    explicit GameEffectNodeBarrierEnable(Entities::NodeBarrier* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
