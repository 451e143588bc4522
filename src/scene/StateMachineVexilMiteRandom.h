#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <glm/vec2.hpp>

#include <string>

namespace Cindral::Scene {

// Entering its state sets the integer parameter "parameterName" to a uniform random whole
// number from x to y of "valueRange" inclusive (both cut toward zero). A range given upside
// down is turned the right way at load, with a warning. Drawn from the presentation stream.
class StateMachineVexilMiteRandom : public Brasswick::Engine::StateMachineBehaviour {
public:
    glm::vec2 valueRange{0.0f, 0.0f};
    std::string parameterName;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void OnStateEnter(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;
};

} // namespace Cindral::Scene
