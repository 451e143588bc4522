#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <string>

namespace Cindral::Scene {

// Leaving the swarm member's hurt machine flies the member back to its slot.
// It acts on the member's flight part beside the animator; a member without one is left alone.
class StateMachineVexilMiteHurtEndFly : public Brasswick::Engine::StateMachineBehaviour {
public:
    void OnStateMachineExit(Brasswick::Engine::Animator& animator, const std::string& machine) override;
};

} // namespace Cindral::Scene
