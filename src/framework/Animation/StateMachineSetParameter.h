#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <string>

namespace Brasswick::Animation {

// Writes an animator float when its state is entered or left, or moves it towards a value
// as the state plays. Fields: "type" (0 ENTER, 1 EXIT, 2 PROGRESSIVE), "parameter",
// "value", "progressiveBase", "progressiveSpeedMultiplier".
class StateMachineSetParameter : public Engine::StateMachineBehaviour {
public:
    enum class TRIGGER_TYPE { ENTER = 0, EXIT = 1, PROGRESSIVE = 2 };

    TRIGGER_TYPE type = TRIGGER_TYPE::ENTER;
    std::string parameter;
    float value = 0.0f;
    // The float's value as the state was entered; PROGRESSIVE starts from it.
    float progressiveBase = 0.0f;
    float progressiveSpeedMultiplier = 1.0f;

    void LoadFields(const Engine::FieldReader& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
};

} // namespace Brasswick::Animation
