/*
 * Stores an objective's events and rewards, and lets callers walk the events without testing
 * whether the event block exists.
 */
#include "hub/MissionObjective.h"

#include "hub/MissionReward.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEvent.h"

namespace Cindral::Hub {

MissionObjective::MissionObjective() = default;
MissionObjective::~MissionObjective() = default;

const std::vector<std::shared_ptr<Dungeon::Exploration::DungeonEvent>>& MissionObjective::GetEvents() const
{
    // A reference needs a list that outlives the call, so objectives without an event block share
    // this one empty list.
    static const std::vector<std::shared_ptr<Dungeon::Exploration::DungeonEvent>> none;
    return completeSpecificsEvents ? completeSpecificsEvents->dungeonEvents : none;
}

void MissionObjective::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("completeSpecificsEvents", completeSpecificsEvents);
    archive.Field("rewards", rewards);
}

} // namespace Cindral::Hub
