#include "tasks/exploration/DungeonLibrary.h"

#include "entities/Player.h"
#include "entities/RagdollConfig.h"
#include "entities/VexilUnitOrderConfig.h"
#include "platform/scene/FieldReader.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/RoomData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Brasswick::Libraries {

using Cindral::Dungeon::Exploration::RoomData;

DungeonLibrary::DungeonLibrary() = default;
DungeonLibrary::~DungeonLibrary() = default;

void DungeonLibrary::LoadFields(const Engine::FieldReader& fields)
{
    using namespace Cindral::Dungeon;
    players = fields.GetAssetList<Entities::Player>("players");
    unitOrder = fields.GetAsset<Entities::VexilUnitOrderConfig>("unitOrder");
    ragdollConfig = fields.GetAsset<Entities::RagdollConfig>("ragdollConfig");
    const nlohmann::json& json = fields.Json();
    const bool hasRooms = json.is_object() && json.contains("roomsData") && !json.at("roomsData").is_null();
    roomsData = hasRooms ? std::optional<RoomList>(fields.GetAssetList<RoomData>("roomsData")) : std::nullopt;
    // A given pool with no fight room would only show when the first fight room is drawn (and
    // then silently holds no fight): refuse it with the scene. Entries that name no asset were
    // reported by the reader (or there is no content to look in): they decide nothing.
    if (roomsData && roomsData->empty()) fields.Fail("roomsData", "the room pool is empty");
    const auto named = [](const auto& room) { return room != nullptr; };
    const auto fight = [](const auto& room) { return room && room->type == TYPE::FIGHT; };
    if (roomsData && std::any_of(roomsData->begin(), roomsData->end(), named) &&
        std::none_of(roomsData->begin(), roomsData->end(), fight)) {
        fields.Fail("roomsData", "the room pool holds no fight room");
    }
    defaultRandomSpawnConfig = fields.GetAsset<Exploration::RandomSpawnConfig>("defaultRandomSpawnConfig");
}

void DungeonLibrary::Initialize()
{
    AssetLibrary::Initialize();
    if (indexed || !roomsData) return;
    indexed = true;
    for (const auto& room : *roomsData) {
        // Unknown GUIDs were reported by the reader and read as null.
        if (room) tilesets[room->tileset].roomsByType[room->type].push_back(room);
    }
}

const DungeonLibrary::RoomList* DungeonLibrary::Get(TILESET tileset, TYPE type) const
{
    if (!roomsData) return nullptr;
    const auto set = tilesets.find(tileset);
    if (set == tilesets.end()) return nullptr;
    const auto rooms = set->second.roomsByType.find(type);
    return rooms == set->second.roomsByType.end() ? nullptr : &rooms->second;
}

std::optional<DungeonLibrary::RoomList> DungeonLibrary::GetAvailable(TILESET tileset, TYPE type,
                                                                     int overallAwakening) const
{
    const RoomList* rooms = Get(tileset, type);
    if (!rooms) return std::nullopt;
    RoomList available;
    for (const auto& room : *rooms) {
        if (!room->GetAvailableTemplates(overallAwakening).empty()) available.push_back(room);
    }
    return available.empty() ? *rooms : available;
}

} // namespace Brasswick::Libraries
