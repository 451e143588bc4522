#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Lets the laser barrier switch by itself from now on; the first time, notes the battle's turn.
class GameEffectNodeBarrierAutoExecute : public GameEffectItem<Entities::NodeBarrier*> {
public:
    explicit GameEffectNodeBarrierAutoExecute(Entities::NodeBarrier* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
