/*
 * Ties the event objective to the exploration tasks that do its work: one task is returned to the
 * caller, another is built and queried on the spot, and both receive this objective, which carries
 * the event list.
 */
#include "hub/ObjectiveCompleteSpecificsEvents.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/TaskExploCompleteSpecificsEventsCheckState.h"
#include "tasks/exploration/TaskExploEventCompleteSpecificsEvents.h"

namespace Cindral::Hub {

ObjectiveCompleteSpecificsEvents::ObjectiveCompleteSpecificsEvents() = default;
ObjectiveCompleteSpecificsEvents::~ObjectiveCompleteSpecificsEvents() = default;

std::shared_ptr<Dungeon::Blackbox::Tasks::Task> ObjectiveCompleteSpecificsEvents::GetTaskEvent()
{
    return std::make_shared<Dungeon::Exploration::Tasks::TaskExploEventCompleteSpecificsEvents>(Self<ObjectiveCompleteSpecificsEvents>());
}

Dungeon::Exploration::Objective::STATE ObjectiveCompleteSpecificsEvents::GetState()
{
    // The check task is a temporary that lives for this one call, so no result is kept here
    // between calls.
    return Dungeon::Exploration::Tasks::TaskExploCompleteSpecificsEventsCheckState(Self<ObjectiveCompleteSpecificsEvents>()).GetState();
}

void ObjectiveCompleteSpecificsEvents::Serialize(Brasswick::Engine::Archive& archive)
{
    // The base objective's fields go in first, then the event list this class adds.
    Objective::Serialize(archive);
    archive.Field("dungeonEvents", dungeonEvents);
}

} // namespace Cindral::Hub
