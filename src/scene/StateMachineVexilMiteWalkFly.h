#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <string>

namespace Cindral::Scene {

// Entering the swarm member's walk-fly machine starts its walking flight (0.2 of reach over 0.2 s).
// It acts on the member's flight part beside the animator; a member without one is left alone.
class StateMachineVexilMiteWalkFly : public Brasswick::Engine::StateMachineBehaviour {
public:
    void OnStateMachineEnter(Brasswick::Engine::Animator& animator, const std::string& machine) override;
};

} // namespace Cindral::Scene
