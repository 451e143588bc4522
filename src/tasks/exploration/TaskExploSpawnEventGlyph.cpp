/*
 * Supplies the step that creates a glyph event's node: the glyph list is kept from construction
 * and handed to the map together with the event and the room position.
 */
#include "tasks/exploration/TaskExploSpawnEventGlyph.h"

#include "tasks/events/Glyph.h"
#include "tasks/exploration/Map.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploSpawnEventGlyph::TaskExploSpawnEventGlyph(Map* map, std::shared_ptr<DungeonEvent> dungeonEvent,
                                                   std::vector<std::shared_ptr<Glyph>> glyphs, glm::vec2 roomPosition)
    : TaskExploSpawnEvent<Entities::INodeDungeonEvent>(map, std::move(dungeonEvent), roomPosition),
      glyphs(std::move(glyphs))
{
}

Entities::INodeDungeonEvent* TaskExploSpawnEventGlyph::AddEvent()
{
    // Without a map the result is null, so whatever uses the returned node has to allow for that.
    return map ? map->AddEventGlyph(dungeonEvent, glyphs, roomPosition) : nullptr;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
