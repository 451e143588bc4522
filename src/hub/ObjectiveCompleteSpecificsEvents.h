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

    // A new task placing the events on the map.
    std::shared_ptr<Dungeon::Blackbox::Tasks::Task> GetTaskEvent() override;
    // SUCCESS once the map exists and every event node of one of these events has ended.
    STATE GetState() override;
    // The configured term as it is, untranslated (empty without one).
    std::string GetDefaultTranslatedName() const override { return objectiveName; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Hub
