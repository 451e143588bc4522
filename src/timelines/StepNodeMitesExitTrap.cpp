/*
 * Passes the leaving member, its swarm, this step's delay and the done callback to
 * StepNodeMitesAwake::Climb, which runs the climb.
 */
#include "timelines/StepNodeMitesExitTrap.h"

#include "timelines/StepNodeMitesAwake.h"

namespace Cindral::Dungeon::Timelines {

void StepNodeMitesExitTrap::Leave(Brasswick::Engine::GameObject& model, Entities::NodeMites& swarm, std::function<void()> done)
{
    StepNodeMitesAwake::Climb(model, swarm, GetDelay(), std::move(done));
}

} // namespace Cindral::Dungeon::Timelines
