#pragma once

#include "platform/scene/Component.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
class INodeDungeonEventDoor;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEvent;
class Glyph;
class Map;
class Objective;
class RoomConnection;
class RoomData;
class RoomTileData;

// One room of the exploration map. Here: its record, its roads and the events standing in it;
// meshes, doors, display and the room search come with the map work.
class RoomTile : public Brasswick::Engine::Component {
public:
    RoomTile();
    ~RoomTile() override;

    // A fresh record at that grid and world position with that shape; no roads yet.
    void Setup(Map* map, glm::vec2 position, glm::vec2 basePosition, std::string roomShape);
    // Stores the battle room, template and type in the record.
    void Generate(std::shared_ptr<RoomData> roomData, RoomTemplateData::TEMPLATE roomTemplate, Room::TYPE roomType);
    // Replaces the record as a whole (a save being restored).
    void SetData(std::shared_ptr<RoomTileData> value) { data = std::move(value); }
    const std::shared_ptr<RoomTileData>& GetRoomTileData() const { return data; }
    // The record's grid position; (0, 0) without a record.
    glm::vec2 GetPosition() const;
    Map* GetMap() const { return map; }

    void AddConnection(RoomConnection* connection);
    const std::vector<RoomConnection*>& GetConnections() const { return connections; }
    const std::vector<RoomTile*>& GetConnectedRooms() const { return connectedRooms; }
    // One door per road; counted here until the door models come with the map work.
    void GenerateDoors();
    int DoorCount() const { return doorCount; }

    // Into the record's run-time lists.
    void AddNodeEvent(Entities::INodeDungeonEvent* nodeEvent);
    void AddNodeEventDoor(Entities::INodeDungeonEventDoor* door);
    // Objective events: a room takes one event. True while the record has none (false without a
    // record).
    bool CanAddEvent(const std::shared_ptr<DungeonEvent>& dungeonEvent) const;
    // False, changing nothing, when the room has an event (or no record). Otherwise maps the
    // event to the objective (when one is given), stores the event and gives the record the
    // given glyph list for a glyph event, an empty one otherwise.
    bool AddEvent(std::shared_ptr<DungeonEvent> dungeonEvent, std::shared_ptr<Objective> objective,
                  const std::vector<std::shared_ptr<Glyph>>* glyphs = nullptr);
    // Refreshes the event icon; counted until the icons come with the room display.
    void RefreshEvent() { ++refreshEventCount; }
    // Whether the room's event is revealed on the map: stored in the record's revealEvent (when
    // there is a record), then the event display is refreshed.
    void SetDisplay(bool flag);
    int RefreshEventCount() const { return refreshEventCount; }

    // The room's place in the map's flood from the start room: its distance in rooms (-1 until
    // the map work floods it).
    struct BFSData {
        int range = -1;
    };
    BFSData bfsData;

private:
    std::shared_ptr<RoomTileData> data;
    Map* map = nullptr;
    std::vector<RoomConnection*> connections;
    std::vector<RoomTile*> connectedRooms;
    int doorCount = 0;
    int refreshEventCount = 0;
};

} // namespace Cindral::Dungeon::Exploration
