/*
 * Carries a room's live state into an archive and back. Before a write, node pointers become
 * snapshots and objective pointers become GUIDs; Serialize then handles only the storable fields,
 * and after a read the GUIDs are resolved to objectives again. The two hooks have to run around
 * Serialize, which does not touch the run-time lists itself.
 */
#include "tasks/exploration/RoomTileData.h"

#include "entities/INodeDungeonEventDoor.h"
#include "hub/Mission.h"
#include "hub/Objective.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "saves/SavedNodeDungeonEvent.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomShape.h"

namespace Cindral::Dungeon::Exploration {

RoomTileData::RoomTileData() = default;
RoomTileData::~RoomTileData() = default;

void RoomTileData::Setup(glm::vec2 newPosition, glm::vec2 newBasePosition, std::shared_ptr<RoomShape> newRoomShape)
{
    position = newPosition;
    basePosition = newBasePosition;
    roomShape = std::move(newRoomShape);
    // The room type, battle room, event, reveal flag and saved lists keep their values here.
    nodeEvents.clear();
    nodeEventsDoor.clear();
    eventByObjectives.clear();
    // A new list rather than a clear: the old one may be shared with the event placement, which
    // would lose its glyphs.
    glyphs = std::make_shared<std::vector<std::shared_ptr<Glyph>>>();
}

void RoomTileData::OnBeforeSerialize()
{
    savedNodeEvent.clear();
    for (const auto* node : nodeEvents) {
        // Null nodes are skipped, so a snapshot's index need not match its node's index.
        if (node) savedNodeEvent.push_back(Saves::SavedNodeDungeonEvent::Get(*node));
    }
    savedNodeEventsDoor.clear();
    for (const auto* node : nodeEventsDoor) {
        if (node) savedNodeEventsDoor.push_back(Saves::SavedNodeDungeonEvent::Get(*node));
    }
    // Objectives live in the mission definitions: the save keeps them by GUID.
    eventByObjectivesGuid.clear();
    for (const auto& [event, objective] : eventByObjectives) {
        if (event && objective) eventByObjectivesGuid.emplace_back(event, objective->guid);
    }
}

void RoomTileData::Serialize(Brasswick::Engine::Archive& archive)
{
    using Saves::SaveChecks;
    archive.Field("roomShape", roomShape);
    SaveChecks::Finite(archive, "basePosition", basePosition);
    SaveChecks::Finite(archive, "position", position);
    if (archive.IsReading()) roomDataNamed = archive.Names("roomData");
    archive.Field("roomData", roomData);
    SaveChecks::Enum(archive, "template", roomTemplate, &RoomTemplateData::IsValid);
    SaveChecks::Enum<Room::TYPE>(archive, "roomType", roomType, &Room::IsValid);
    archive.Field("revealEvent", revealEvent);
    archive.Field("dungeonEvent", dungeonEvent);
    // Reading fills a fresh list so that a shared one is not overwritten; writing replaces only a
    // null pointer, which the next line would dereference.
    if (!glyphs || archive.IsReading()) glyphs = std::make_shared<std::vector<std::shared_ptr<Glyph>>>();
    SaveChecks::Items(archive, "glyphs", *glyphs);
    SaveChecks::Items(archive, "savedNodeEvent", savedNodeEvent);
    SaveChecks::Items(archive, "savedNodeEventsDoor", savedNodeEventsDoor);
    archive.Field("eventByObjectivesGuid", eventByObjectivesGuid);
}

void RoomTileData::OnAfterDeserialize()
{
    nodeEvents.clear();
    nodeEventsDoor.clear();
    // The first mission that has the objective; an unknown or empty GUID maps to none.
    eventByObjectives.clear();
    for (const auto& [event, guid] : eventByObjectivesGuid) {
        if (auto objective = Hub::Mission::FindObjective(guid)) eventByObjectives.emplace_back(event, std::move(objective));
    }
}

} // namespace Cindral::Dungeon::Exploration
