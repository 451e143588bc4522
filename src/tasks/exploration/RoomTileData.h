#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
class INodeDungeonEventDoor;
}
namespace Cindral::Saves {
class SavedNodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEvent;
class Glyph;
class Objective;
class RoomData;
class RoomShape;

// The saved record of one room of the exploration map. Before it is written it takes a
// snapshot of the event nodes standing in the room (and on its doors); after reading, the
// node lists are empty until the restore spawns the saved events again.
class RoomTileData : public Brasswick::Engine::Serializable {
public:
    RoomTileData();
    ~RoomTileData() override;

    // Saved by GUID, like every asset reference.
    std::shared_ptr<RoomShape> roomShape;
    glm::vec2 basePosition{0.0f};
    glm::vec2 position{0.0f};
    // None until the room's fight is drawn, for every room whose event names no battle room.
    std::shared_ptr<RoomData> roomData;
    // Read from a save: its roomData field named a battle room (which may be content the game no
    // longer has). Not saved.
    bool roomDataNamed = false;
    RoomTemplateData::TEMPLATE roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_1;  // saved as "template"
    Room::TYPE roomType = Room::TYPE::FIGHT;
    bool revealEvent = false;
    std::shared_ptr<DungeonEvent> dungeonEvent;
    // The glyphs of a glyph event: the list the event was placed with, shared, not copied (never
    // null; reading a save makes a fresh one).
    std::shared_ptr<std::vector<std::shared_ptr<Glyph>>> glyphs = std::make_shared<std::vector<std::shared_ptr<Glyph>>>();
    // Run-time: the event nodes standing in the room; not saved.
    std::vector<Entities::INodeDungeonEvent*> nodeEvents;
    std::vector<std::shared_ptr<Saves::SavedNodeDungeonEvent>> savedNodeEvent;
    std::vector<Entities::INodeDungeonEventDoor*> nodeEventsDoor;
    std::vector<std::shared_ptr<Saves::SavedNodeDungeonEvent>> savedNodeEventsDoor;
    // Run-time: the mission objective an event of this room belongs to, by event identity. Saved
    // as the objective's GUID and found again over every mission when read.
    std::vector<std::pair<std::shared_ptr<DungeonEvent>, std::shared_ptr<Objective>>> eventByObjectives;
    // The mission objective of an event of this room, by the objective's GUID.
    std::vector<std::pair<std::shared_ptr<DungeonEvent>, Brasswick::Engine::Guid>> eventByObjectivesGuid;

    void Setup(glm::vec2 position, glm::vec2 basePosition, std::shared_ptr<RoomShape> roomShape);

    void OnBeforeSerialize() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
    void OnAfterDeserialize() override;
};

} // namespace Cindral::Dungeon::Exploration
