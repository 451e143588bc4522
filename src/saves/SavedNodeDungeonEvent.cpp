/*
 * Captures an event node as its definition, position and data object, and passes the three through
 * the archive in that order for both writing and reading.
 */
#include "saves/SavedNodeDungeonEvent.h"

#include "entities/INodeDungeonEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Archive.h"
#include "saves/ISavedInjectable.h"
#include "saves/SaveChecks.h"
#include "tasks/events/DungeonEvent.h"

namespace Cindral::Saves {

SavedNodeDungeonEvent::SavedNodeDungeonEvent() = default;
SavedNodeDungeonEvent::~SavedNodeDungeonEvent() = default;

std::shared_ptr<SavedNodeDungeonEvent> SavedNodeDungeonEvent::Get(const Dungeon::Entities::INodeDungeonEvent& node)
{
    auto saved = std::make_shared<SavedNodeDungeonEvent>();
    saved->dungeonEvent = node.GetDungeonEvent();
    // A node without a scene object is still saved and keeps the member's default position of
    // zero.
    if (const auto* object = node.GetSceneObject()) saved->worldPosition = object->GetTransform().Position();
    saved->eventData = node.GetData();
    return saved;
}

void SavedNodeDungeonEvent::Serialize(Brasswick::Engine::Archive& archive)
{
    // The restore spawns the event's node from its definition.
    SaveChecks::Required(archive, "dungeonEvent", dungeonEvent);
    SaveChecks::Finite(archive, "worldPosition", worldPosition);
    // No check is made on the data object; the typed GetData returns null both for a missing
    // object and for one of another class.
    archive.Field("eventData", eventData);
}

} // namespace Cindral::Saves
