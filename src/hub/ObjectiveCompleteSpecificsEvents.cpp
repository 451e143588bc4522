#include "hub/ObjectiveCompleteSpecificsEvents.h"

#include "platform/serialization/Archive.h"
#include "tasks/exploration/DungeonEvent.h"

namespace Cindral::Hub {

ObjectiveCompleteSpecificsEvents::ObjectiveCompleteSpecificsEvents() = default;
ObjectiveCompleteSpecificsEvents::~ObjectiveCompleteSpecificsEvents() = default;

void ObjectiveCompleteSpecificsEvents::Serialize(Brasswick::Engine::Archive& archive)
{
    Objective::Serialize(archive);
    archive.Field("dungeonEvents", dungeonEvents);
}

} // namespace Cindral::Hub
