#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Battle::Actions {

// Puts every room tile of the map back to its first, unrevealed display: one StepRoomTileHide
// per tile, in the map's order. No game effect; no map queues nothing.
class ActionMapHide : public Blackbox::Actions::ActionItem<Exploration::Map*> {
public:
    explicit ActionMapHide(Exploration::Map* map) : ActionItem(map) {}

    void ManageGameEffects() override {}
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Battle::Actions
