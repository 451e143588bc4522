/*
 * Declares the effect that turns a barrier off; the barrier is held by raw pointer and must
 * outlive the effect's use.
 */
#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Switches the laser barrier off.
class GameEffectNodeBarrierDisable : public GameEffectItem<Entities::NodeBarrier*> {
public:
    explicit GameEffectNodeBarrierDisable(Entities::NodeBarrier* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
