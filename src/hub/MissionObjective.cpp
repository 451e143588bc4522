#include "hub/MissionObjective.h"

#include "hub/MissionReward.h"
#include "platform/serialization/Archive.h"
#include "tasks/exploration/DungeonEvent.h"

namespace Cindral::Hub {

MissionObjective::MissionObjective() = default;
MissionObjective::~MissionObjective() = default;

void MissionObjective::Serialize(Brasswick::Engine::Archive& archive)
{
    Objective::Serialize(archive);
    archive.Field("events", events);
    archive.Field("rewards", rewards);
}

} // namespace Cindral::Hub
