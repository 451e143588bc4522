#pragma once

#include "framework/GameSystems/AssetLibrary.h"
#include "tasks/exploration/DungeonLibraryTileset.h"
#include "tasks/exploration/Room.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Entities {
class Player;
class RagdollConfig;
class VexilUnitOrderConfig;
}
namespace Cindral::Dungeon::Exploration {
class RandomSpawnConfig;
}

namespace Brasswick::Libraries {

// The dungeon's configuration assets and its battle rooms, indexed by tileset and kind of room
// when the registry wakes. Fields are asset GUIDs (lists of them for players and roomsData).
class DungeonLibrary : public GameSystems::AssetLibrary<DungeonLibrary> {
public:
    using TILESET = Cindral::Dungeon::Exploration::Room::TILESET;
    using TYPE = Cindral::Dungeon::Exploration::Room::TYPE;
    using RoomList = DungeonLibraryTileset::RoomList;

    DungeonLibrary();
    ~DungeonLibrary() override;

    std::vector<std::shared_ptr<Cindral::Dungeon::Entities::Player>> players;
    std::shared_ptr<Cindral::Dungeon::Entities::VexilUnitOrderConfig> unitOrder;
    std::shared_ptr<Cindral::Dungeon::Entities::RagdollConfig> ragdollConfig;
    // None when the scene gives no room list.
    std::optional<RoomList> roomsData;
    std::map<TILESET, DungeonLibraryTileset> tilesets;
    std::shared_ptr<Cindral::Dungeon::Exploration::RandomSpawnConfig> defaultRandomSpawnConfig;

    void LoadFields(const Engine::FieldReader& fields) override;

    // The registry's own list of those rooms (not a copy), or null: no room data, no such
    // tileset, or no room of that type in it.
    const RoomList* Get(TILESET tileset, TYPE type) const;
    // Those rooms that offer a template at that overall awakening, in registry order; all of
    // them when none does; none when Get has none.
    std::optional<RoomList> GetAvailable(TILESET tileset, TYPE type, int overallAwakening) const;
    const std::shared_ptr<Cindral::Dungeon::Exploration::RandomSpawnConfig>& GetDefaultSpawnConfig() const
    {
        return defaultRandomSpawnConfig;
    }
    // Gathers the room assets while authoring; nothing to do in the game.
    void GatherRoomsAssets() {}

protected:
    void Initialize() override;

private:
    bool indexed = false;
};

} // namespace Brasswick::Libraries
