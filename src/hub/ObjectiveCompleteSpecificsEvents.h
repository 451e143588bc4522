#pragma once

#include "hub/ObjectiveDungeon.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class DungeonEvent;
}

namespace Cindral::Hub {

// The mission's objective on the map: complete each of these dungeon events.
class ObjectiveCompleteSpecificsEvents : public ObjectiveDungeon {
public:
    ObjectiveCompleteSpecificsEvents();
    ~ObjectiveCompleteSpecificsEvents() override;

    // May hold empty entries.
    std::vector<std::shared_ptr<Dungeon::Exploration::DungeonEvent>> dungeonEvents;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
