/*
 * Holds the state of an event node and carries it through saving and loading. The objective and
 * the current dialog are not written themselves: OnBeforeSerialize turns them into GUIDs,
 * Serialize moves the GUIDs, and OnAfterDeserialize looks the links up again. That order matters,
 * since Serialize alone would write stale GUIDs and leave the links as they were. Inject can then
 * fill links that are still missing from an older record.
 */
#include "tasks/exploration/NodeDungeonEventData.h"

#include "hub/Mission.h"
#include "hub/Objective.h"
#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/Glyph.h"

namespace Cindral::Dungeon::Exploration {

NodeDungeonEventData::NodeDungeonEventData() = default;
NodeDungeonEventData::~NodeDungeonEventData() = default;

void NodeDungeonEventData::Setup(std::shared_ptr<DungeonEvent> event, std::vector<std::shared_ptr<Glyph>> eventGlyphs,
                                 glm::vec2 roomPosition, std::shared_ptr<Objective> eventObjective)
{
    dungeonEvent = std::move(event);
    glyphs = std::move(eventGlyphs);
    position = roomPosition;
    objective = std::move(eventObjective);
    // Reads the member because the parameter was moved from above and is now empty. The started
    // and ended flags are left as they were.
    dungeonEventDialog = dungeonEvent ? dungeonEvent->startDialog : nullptr;
}

void NodeDungeonEventData::Initialize(Entities::INodeDungeonEvent* /*node*/) {}

void NodeDungeonEventData::Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded)
{
    auto* oldData = dynamic_cast<NodeDungeonEventData*>(old);
    auto* newData = dynamic_cast<NodeDungeonEventData*>(loaded);
    if (!oldData || !newData) return;
    // Only gaps are filled, so a link that the loaded record did find wins over the old one. The
    // GUIDs stay untouched until the next OnBeforeSerialize.
    if (!newData->objective) newData->objective = oldData->objective;
    if (!newData->dungeonEventDialog) newData->dungeonEventDialog = oldData->dungeonEventDialog;
}

void NodeDungeonEventData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("dungeonEvent", dungeonEvent);
    archive.Field("glyphs", glyphs);
    archive.Field("objectiveGuid", objectiveGuid);
    archive.Field("dungeonEventDialogGuid", dungeonEventDialogGuid);
    archive.Field("position", position);
    archive.Field("isStarted", isStarted);
    archive.Field("isEnded", isEnded);
}

void NodeDungeonEventData::OnBeforeSerialize()
{
    objectiveGuid = objective ? objective->guid : Brasswick::Engine::Guid();
    dungeonEventDialogGuid = dungeonEventDialog ? dungeonEventDialog->GetGuid() : Brasswick::Engine::Guid();
}

void NodeDungeonEventData::OnAfterDeserialize()
{
    objective = Hub::Mission::FindObjective(objectiveGuid);
    // The dialog is searched within the event, so the event must have been read before this runs.
    dungeonEventDialog = dungeonEvent ? dungeonEvent->GetDialog(dungeonEventDialogGuid) : nullptr;
}

} // namespace Cindral::Dungeon::Exploration
