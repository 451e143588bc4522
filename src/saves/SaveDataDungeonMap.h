#pragma once

#include "platform/render/Bounds.h"
#include "saves/SaveData.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class RoomConnection;
class RoomTileData;
}

namespace Cindral::Saves {

// The exploration map of the mission record: its bounds, the record of every room, every road
// and the start room's record (one of the rooms, written once).
class SaveDataDungeonMap : public SaveData {
public:
    SaveDataDungeonMap();
    ~SaveDataDungeonMap() override;

    Brasswick::Engine::Bounds bounds;
    std::vector<std::shared_ptr<Dungeon::Exploration::RoomTileData>> rooms;
    std::vector<std::shared_ptr<Dungeon::Exploration::RoomConnection>> roomConnections;
    std::shared_ptr<Dungeon::Exploration::RoomTileData> startRoom;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
