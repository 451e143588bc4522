#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <string>

namespace Cindral::Scene {

// Entering the swarm member's death machine drops the member to the swarm's height.
// It acts on the member's flight part beside the animator; a member without one is left alone.
class StateMachineVexilMiteDeathFall : public Brasswick::Engine::StateMachineBehaviour {
public:
    void OnStateMachineEnter(Brasswick::Engine::Animator& animator, const std::string& machine) override;
};

} // namespace Cindral::Scene
