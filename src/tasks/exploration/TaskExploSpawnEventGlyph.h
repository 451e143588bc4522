#pragma once

#include "entities/INodeDungeonEvent.h"
#include "tasks/exploration/TaskExploSpawnEvent.h"

#include <vector>

namespace Cindral::Dungeon::Exploration {
class Glyph;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Spawns a glyph event's object in its room, set up with the glyphs it was placed with. Room
// events of both kinds share one name counter.
class TaskExploSpawnEventGlyph : public TaskExploSpawnEvent<Entities::INodeDungeonEvent> {
public:
    TaskExploSpawnEventGlyph(Map* map, std::shared_ptr<DungeonEvent> dungeonEvent,
                             std::vector<std::shared_ptr<Glyph>> glyphs, glm::vec2 roomPosition);

protected:
    Entities::INodeDungeonEvent* AddEvent() override;

private:
    std::vector<std::shared_ptr<Glyph>> glyphs;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
