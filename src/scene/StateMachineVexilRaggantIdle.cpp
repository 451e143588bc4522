/*
 * Gives each hook one weight list at its first entry, then leaves the picking to
 * StateMachineRandom.
 */
#include "scene/StateMachineVexilRaggantIdle.h"

#include <array>

namespace Cindral::Scene {

const std::vector<int>& StateMachineVexilRaggantIdle::WeightsFor(int idleChoose)
{
    static const std::array<std::vector<int>, 3> lists{{
        {90, 10, 0, 0, 0},
        {0, 0, 0, 100, 0},
        {0, 0, 0, 0, 100},
    }};
    return lists[static_cast<std::size_t>(idleChoose) % lists.size()];
}

void StateMachineVexilRaggantIdle::OnStateEnter(Brasswick::Engine::Animator& animator,
                                                const Brasswick::Engine::AnimatorStateInfo& state)
{
    if (!isInitialized) {
        isInitialized = true;
        idleChoose = currentIdle;
        // The weights must be in place before the base OnStateEnter picks with them. Successive
        // new hooks get lists 0, 1, 2 and then 0 again.
        weights = WeightsFor(idleChoose);
        currentIdle = currentIdle >= 2 ? 0 : currentIdle + 1;
    }
    StateMachineRandom::OnStateEnter(animator, state);
}

} // namespace Cindral::Scene
