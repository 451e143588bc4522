/*
 * Gives the player's side a fixed number of cognition points through the side's own gain task,
 * then waits for the timeline. Units play no part in the check or in the play.
 */
#include "tasks/buffs/TaskCanticleExecuteCognitionGain.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskCanticleExecute::ERROR TaskCanticleExecuteCognitionGain::CanExecute() const
{
    return Config::SearchNodePlayerConstraints::IsCognitionGaugeFull() ? ERROR::COGNITION_FULL : ERROR::NONE;
}

Brasswick::Engine::Routine TaskCanticleExecuteCognitionGain::Execute()
{
    // The side's gain holds the points to the gauge's room and warns about a missing side.
    co_yield Task::Execute(
        std::make_shared<TaskNodePlayerTacticalPointAdd>(Exploration::DungeonManager::GetCindral(), cognitionPoints));
    // Holds the canticle open until the steps still on the timeline have played; unlike the heal
    // kinds, it adds no wait of its own.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

void TaskCanticleExecuteCognitionGain::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("cognitionPoints", cognitionPoints);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
