#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Rebuilds the area trigger's cell list where it stands now: every cell of the walking grid under
// its coordinates, walkable or not, shifted by how far it moved since it was set up.
class GameEffectIAreaTriggerRefreshGridNode : public GameEffectItem<Entities::IAreaTrigger*> {
public:
    explicit GameEffectIAreaTriggerRefreshGridNode(Entities::IAreaTrigger* item) : GameEffectItem(item) {}

    void Apply() override;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
