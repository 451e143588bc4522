/*
 * Compares the fields of a mission record, and of a battle record when there is one, and returns
 * the first contradiction as text that names the field. Check runs CheckDungeon before CheckBattle
 * and adds the save file at fault. CheckDungeon passes the map to CheckMap, which indexes the
 * rooms by grid position in RoomPlaces and looks up road ends and the player's side there;
 * CheckGuids then covers the squad. Sub-records, list elements and the mission are dereferenced
 * untested, so the records must come from a completed read.
 */
#include "saves/SaveDataMissionChecks.h"

#include "entities/Faction.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "hub/Mission.h"
#include "saves/SaveChecks.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataDungeonTeam.h"
#include "saves/SaveState.h"
#include "saves/SavedEntity.h"
#include "saves/SavedNode.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTileData.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Cindral::Saves {

namespace {

using Dungeon::Exploration::RoomTileData;

// Builds the path of a list element for a failure text: "map.rooms" and 3 give "map.rooms[3]".
std::string Indexed(std::string_view list, std::size_t index)
{
    std::string path(list);
    path += '[';
    path += std::to_string(index);
    path += ']';
    return path;
}

// The rooms by the grid position the rebuilt map gives them (Map::SetupRoom: the saved base
// position less the map's offset), sorted so a place is found in log time whatever the count.
class RoomPlaces {
public:
    RoomPlaces(const std::vector<std::shared_ptr<RoomTileData>>& rooms, glm::vec2 offset)
    {
        places.reserve(rooms.size());
        // The list index travels with each place, so after sorting a failure can still name the
        // room by its position in the save.
        for (std::size_t i = 0; i < rooms.size(); ++i) places.push_back({rooms[i]->basePosition - offset, i});
        std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return Less(a.at, b.at); });
    }

    // Two rooms at one place: the later of the first such pair, by list position.
    std::optional<std::pair<std::size_t, std::size_t>> Shared() const
    {
        std::optional<std::pair<std::size_t, std::size_t>> found;
        for (std::size_t i = 1; i < places.size(); ++i) {
            // The list is sorted, so the previous place is never greater; if it is not less
            // either, the two are equal.
            if (Less(places[i - 1].at, places[i].at)) continue;
            // Sorting can put the higher index first, so minmax restores list order. If rooms 4
            // and 1 share a place and rooms 2 and 3 share another, the pairs are {1, 4} and {2,
            // 3}, and {2, 3} is returned because 3 is below 4.
            const auto pair = std::minmax(places[i - 1].room, places[i].room);
            if (!found || pair.second < found->second) found = pair;
        }
        return found;
    }

    // As Map::GetRoom: the exact grid position.
    bool Has(glm::vec2 at) const
    {
        const auto it = std::lower_bound(places.begin(), places.end(), at,
                                         [](const Place& place, glm::vec2 value) { return Less(place.at, value); });
        // lower_bound gives the first place not less than the one sought, which may be a different
        // place or the end, so both are tested.
        return it != places.end() && it->at == at;
    }

private:
    struct Place {
        glm::vec2 at;
        std::size_t room;
    };
    // Orders by x, then by y. The sort and the binary search must use this same order, and it is a
    // valid one only for coordinates that are not NaN.
    static bool Less(glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

    std::vector<Place> places;
};

// As Map::SetupConnection turns a road's end back into the grid position of its room.
glm::vec2 RoadEndPlace(glm::vec2 end, glm::vec2 offset)
{
    // Each term is truncated toward zero before the subtraction, which is not the same as
    // truncating the difference: an end of 7.2 with an offset of 2.5 gives 7 - 2 = 5, while the
    // difference 4.7 would give 4.
    return {std::trunc(end.x) - std::trunc(offset.x), std::trunc(end.y) - std::trunc(offset.y)};
}

std::optional<std::string> CheckGuids(const std::vector<std::shared_ptr<SavedNode>>& nodes, std::string_view list)
{
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->guid.IsEmpty()) return Indexed(list, i) + ": guid: empty, the object could not be found again";
    }
    return std::nullopt;
}

std::optional<std::string> CheckMap(const SaveDataDungeonMap& map, const SaveDataDungeonState& state)
{
    // The saved bounds size the rebuilt map's path grid.
    if (auto refused = Dungeon::Exploration::Map::CheckBounds(map.bounds)) return "map: " + *refused;
    // A room is rebuilt from its shape and fought in its battle room: both must be content.
    // A room whose fight is not drawn yet has no battle room.
    for (std::size_t i = 0; i < map.rooms.size(); ++i) {
        const auto& room = *map.rooms[i];
        // A null roomData passes only while roomDataNamed is false; if the save named a battle
        // room and none was found, the record is refused.
        for (const auto& [name, present] : {std::pair{"roomShape", room.roomShape != nullptr},
                                            std::pair{"roomData", room.roomData != nullptr || !room.roomDataNamed}}) {
            if (!present) return Indexed("map.rooms", i) + ": " + name + ": missing (null, or an asset the game does not have)";
        }
    }
    // The lower corner of the bounds is the map's offset. Rooms and road ends must both be shifted
    // by it, or their places could not be compared.
    const glm::vec2 offset(map.bounds.Min().x, map.bounds.Min().y);
    const RoomPlaces places(map.rooms, offset);
    if (const auto shared = places.Shared()) {
        return Indexed("map.rooms", shared->second) + ": basePosition: "
               + SaveChecks::Show(map.rooms[shared->second]->basePosition) + " is the place of "
               + Indexed("map.rooms", shared->first) + " too";
    }
    for (std::size_t i = 0; i < map.roomConnections.size(); ++i) {
        const auto& road = *map.roomConnections[i];
        // Both ends are looked up, and the text shows the saved value beside the computed grid
        // place, since only the first stands in the file.
        for (const auto& [name, end] : {std::pair{"baseStart", road.baseStart}, std::pair{"baseEnd", road.baseEnd}}) {
            const glm::vec2 at = RoadEndPlace(end, offset);
            if (!places.Has(at)) {
                return Indexed("map.roomConnections", i) + ": " + name + ": " + SaveChecks::Show(end) + " (grid "
                       + SaveChecks::Show(at) + ") names no saved room";
            }
        }
    }

    // The exploration resumes in the player's room; an expansion mission and the single-room
    // test have no map to resume in.
    using Dungeon::Exploration::DungeonManager;
    // Only the room of the player's side is exempt here; the checks of bounds, rooms and roads
    // above have already applied to these missions too.
    if (state.mission->IsMissionDlcSchismar() || DungeonManager::testMod == DungeonManager::TEST_MOD::ROOM) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < state.players.size(); ++i) {
        const auto& data = state.players[i]->data;
        for (std::size_t d = 0; d < data.size(); ++d) {
            const auto* side = dynamic_cast<const Dungeon::Entities::NodePlayerData*>(data[d].get());
            // Entries of another kind, without a player or faction, or of another faction are
            // passed over, so no room is demanded of them.
            if (!side || !side->player || !side->player->Faction()
                || side->player->Faction()->type != Dungeon::Entities::Faction::TYPE::CINDRAL) continue;
            // The side's room is already a grid position, so it is looked up without subtracting
            // the offset.
            if (!places.Has(side->room)) {
                return Indexed("state.players", i) + Indexed(".data", d) + ": room: " + SaveChecks::Show(side->room)
                       + " names no saved room";
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> SaveDataMissionChecks::CheckDungeon(const SaveDataDungeon& dungeon)
{
    if (auto failure = CheckMap(*dungeon.map, *dungeon.state)) return failure;
    return CheckGuids(dungeon.team->cindralNodes, "team.cindralNodes");
}

std::optional<std::string> SaveDataMissionChecks::CheckBattle(const SaveDataBattle& battle)
{
    const SaveDataBattleState& state = *battle.state;
    if (!state.battleData) return "state: battleData: missing, a battle save names its battle";
    const auto& room = state.battleData->roomData;
    if (!room) return "state.battleData: roomData: missing (null, or an asset the game does not have)";
    // A room without templates offers nothing, so any battle in it is refused.
    const bool offered = std::any_of(room->templates.begin(), room->templates.end(), [&](const auto& entry) {
        return entry.roomTemplate == state.battleData->roomTemplate;
    });
    if (!offered) {
        return "state.battleData: template: " + std::to_string(static_cast<int>(state.battleData->roomTemplate))
               + " is not a template of room " + SaveChecks::Show(room->name);
    }

    const auto& entries = state.turnEntities;
    // No current entry is accepted. Otherwise the comparison is by object, so an equal copy
    // outside the list does not count as one of the entries.
    if (state.currentTurnEntity && std::find(entries.begin(), entries.end(), state.currentTurnEntity) == entries.end()) {
        return std::string("state: currentTurnEntity: not one of turnEntities");
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int rank = entries[i]->DelayIndex();
        // The cast turns a negative rank into a huge number, so this one comparison refuses both
        // ends: with 3 entries, 0 to 2 pass, while -1 and 3 fail.
        if (static_cast<std::size_t>(rank) >= entries.size()) {
            return Indexed("state.turnEntities", i) + ": delayedIndex: " + std::to_string(rank)
                   + " is not a rank among " + std::to_string(entries.size()) + " entries";
        }
    }

    const SaveDataBattleNode& nodes = *battle.nodes;
    if (auto failure = CheckGuids(nodes.battleNodes, "nodes.battleNodes")) return failure;
    if (auto failure = CheckGuids(nodes.dynamicEntityNodes, "nodes.dynamicEntityNodes")) return failure;
    for (std::size_t i = 0; i < nodes.dynamicEntityNodes.size(); ++i) {
        // SavedEntity's own read makes sure an entity has a class and a definition.
        if (!nodes.dynamicEntityNodes[i]->savedEntity) {
            return Indexed("nodes.dynamicEntityNodes", i) + ": savedEntity: missing, a spawned object is spawned again";
        }
    }
    return std::nullopt;
}

std::optional<SaveDataMissionChecks::Failure> SaveDataMissionChecks::Check(const SaveDataDungeon& dungeon,
                                                                           const SaveDataBattle* battle)
{
    // The battle record is looked at only once the mission record has passed, so when both are
    // wrong the mission file is the one reported.
    if (auto cause = CheckDungeon(dungeon)) return Failure{SaveState::FILE_DUNGEON, std::move(*cause)};
    if (battle) {
        if (auto cause = CheckBattle(*battle)) return Failure{SaveState::FILE_BATTLE, std::move(*cause)};
    }
    return std::nullopt;
}

} // namespace Cindral::Saves
