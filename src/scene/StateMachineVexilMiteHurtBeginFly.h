#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <string>

namespace Cindral::Scene {

// Entering the swarm member's hurt machine flies the member away from the swarm's centre.
// It acts on the member's flight part beside the animator; a member without one is left alone.
class StateMachineVexilMiteHurtBeginFly : public Brasswick::Engine::StateMachineBehaviour {
public:
    void OnStateMachineEnter(Brasswick::Engine::Animator& animator, const std::string& machine) override;
};

} // namespace Cindral::Scene
