/*
 * Holds the mission state of one side and decides what starts afresh, what passes to a loaded
 * record and what is saved. Init empties the containers and creates the statistics, which listen
 * only for the CINDRAL faction. Inject hands the range sets in use to the loaded record and stops
 * the old statistics. Visit and the Add methods refuse duplicates, so their lists keep the order
 * of first insertion.
 */
#include "entities/NodePlayerData.h"

#include "entities/Faction.h"
#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "helpers/SearchNodeFactory.h"
#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/UniqueId.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonEventSimple.h"
#include "tasks/exploration/RoomData.h"

#include <algorithm>

namespace Cindral::Dungeon::Entities {

NodePlayerData::NodePlayerData() = default;
NodePlayerData::~NodePlayerData() = default;

bool NodePlayerData::HasVisited(glm::vec2 position) const
{
    // The comparison is exact on both coordinates: (1, 2) and (1, 2.001) count as two rooms, so
    // callers must pass a room's position unchanged.
    return std::find(visitedRooms.begin(), visitedRooms.end(), position) != visitedRooms.end();
}

void NodePlayerData::Visit(glm::vec2 position)
{
    if (!HasVisited(position)) {
        visitedRooms.push_back(position);
    }
}

INodeBuffable* NodePlayerData::RaggantsTarget() const
{
    if (raggantsTargetGuid.IsEmpty()) return nullptr;
    return Config::SearchNodeFactory::GetNode<INodeBuffable>(raggantsTargetGuid);
}

// A null target, or one whose node has no UniqueId, clears the stored GUID, and the getter then
// returns null without a lookup.
void NodePlayerData::RaggantsTarget(INodeBuffable* value)
{
    Node* node = value ? value->Get() : nullptr;
    Saves::UniqueId* uniqueId = node ? node->UniqueId() : nullptr;
    raggantsTargetGuid = uniqueId ? uniqueId->GetGuid() : Brasswick::Engine::Guid::Empty();
}

void NodePlayerData::AddRoomEncounter(std::shared_ptr<Exploration::RoomData> roomData)
{
    if (roomData && !HasEncounterRoom(roomData.get())) roomEncounters.push_back(std::move(roomData));
}

bool NodePlayerData::HasEncounterRoom(const Exploration::RoomData* roomData) const
{
    // Rooms are compared by address, so two RoomData objects with equal contents are two
    // encounters.
    return std::any_of(roomEncounters.begin(), roomEncounters.end(),
                       [&](const auto& room) { return room.get() == roomData; });
}

void NodePlayerData::AddTargetToKill(const Brasswick::Engine::Guid& guid)
{
    if (std::find(targetsToKill.begin(), targetsToKill.end(), guid) == targetsToKill.end()) targetsToKill.push_back(guid);
}

// Encounters, targets to kill and the Raggants target are not reset here. A null side still gets
// its containers and statistics, but nothing listens.
void NodePlayerData::Init(NodePlayer* side)
{
    attributes = Data::AttributeModifierContainer();
    buffs = Data::BuffContainer();
    mainLumivellRange = std::make_shared<std::unordered_set<Grids::GridNode*>>();
    weakLumivellRange = std::make_shared<std::unordered_set<Grids::GridNode*>>();
    visitedRooms.clear();
    statistics = std::make_shared<Hub::StatsContainer>();
    if (side && side->GetFactionType() == Faction::TYPE::CINDRAL) {
        // The player is set before listening starts, so the statistics know whose they are when
        // the first event arrives.
        statistics->SetPlayer(side->GetPlayer());
        statistics->StartListen();
    }
}

void NodePlayerData::EndListen()
{
    if (statistics) statistics->EndListen();
}

void NodePlayerData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* current = dynamic_cast<NodePlayerData*>(old);
    auto* next = dynamic_cast<NodePlayerData*>(loaded);
    if (!current || !next) return;
    // The sets hold pointers to grid nodes and are not written by Serialize, so the loaded record
    // takes them from the one in use. Both records then share the same sets, not copies.
    next->mainLumivellRange = current->mainLumivellRange;
    next->weakLumivellRange = current->weakLumivellRange;
    // Without this the replaced record's statistics would go on listening beside the loaded ones.
    current->EndListen();
    // The player comes from the record in use, not from the loaded one.
    if (next->statistics) next->statistics->SetPlayer(current->player);
}

// The live chain holds shared pointers, so it passes through a list of plain DungeonEventSimple
// values: filled from the chain when writing, turned back into new objects when reading.
void NodePlayerData::SerializeDlcSchismarEvents(Brasswick::Engine::Archive& archive)
{
    std::vector<Exploration::DungeonEventSimple> chain;
    if (!archive.IsReading()) {
        chain.reserve(dlcSchismarEvents.size());
        for (const auto& node : dlcSchismarEvents) {
            Exploration::DungeonEventSimple& link = chain.emplace_back();
            // A null entry still leaves its empty link in the list. A chain of three with a null
            // in the middle is written as three links and read back as two, because the loop below
            // drops a link without an event.
            if (!node) continue;
            link.dungeonEvent = node->GetDungeonEvent();
            link.isStarted = node->GetIsStarted();
            link.isEnded = node->GetIsEnded();
        }
    }
    archive.Field("dlcSchismarEvents", chain);
    // Writing ends here, so saving never touches the live chain.
    if (!archive.IsReading()) return;
    dlcSchismarEvents.clear();
    for (Exploration::DungeonEventSimple& link : chain) {
        if (!link.dungeonEvent) {
            // An event the game no longer has cannot be played: the chain goes on without it.
            archive.Warn("NodePlayerData dlcSchismarEvents holds an event the game no longer has; it is left out");
            continue;
        }
        dlcSchismarEvents.push_back(std::make_shared<Exploration::DungeonEventSimple>(std::move(link)));
    }
}

void NodePlayerData::Serialize(Brasswick::Engine::Archive& archive)
{
    using Saves::SaveChecks;
    SaveChecks::Required(archive, "player", player);
    archive.Field("attributes", attributes);
    archive.Field("buffs", buffs);
    archive.Field("tacticalPoint", tacticalPoint);
    archive.Field("resourceData", resourceData);
    SaveChecks::Finite(archive, "visitedRooms", visitedRooms);
    SaveChecks::Finite(archive, "room", room);
    archive.Field("raggantsTargetGuid", raggantsTargetGuid);
    archive.Field("missionEnded", missionEnded);
    archive.Field("statistics", statistics);
    archive.Field("missionIntroSeen", missionIntroSeen);
    archive.Field("missionStayAfterCompletion", missionStayAfterCompletion);
    archive.Field("vexilInitiativeInNextBattle", vexilInitiativeInNextBattle);
    archive.Field("roomEncounters", roomEncounters);
    SerializeDlcSchismarEvents(archive);
    // Both enumerations are passed with a validity test and a first value to use in place of one
    // that fails it.
    SaveChecks::EnumOr(archive, "NodePlayerData", "dlcSchismarTemplate", dlcSchismarTemplate,
                       &Exploration::RoomTemplateData::IsValid, Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1);
    SaveChecks::EnumOr(archive, "NodePlayerData", "dlcSchismarStartPosition", dlcSchismarStartPosition,
                       &Interactive::AreaSpawnDataMb::IsValid, Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1);
    archive.Field("targetsToKill", targetsToKill);
}

} // namespace Cindral::Dungeon::Entities
