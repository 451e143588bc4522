#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <string>

namespace Cindral::Scene {

// Entering the swarm member's idle-fly machine starts its idle flight (0.1 of reach over 0.1 s).
// It acts on the member's flight part beside the animator; a member without one is left alone.
class StateMachineVexilMiteIdleFly : public Brasswick::Engine::StateMachineBehaviour {
public:
    void OnStateMachineEnter(Brasswick::Engine::Animator& animator, const std::string& machine) override;
};

} // namespace Cindral::Scene
