#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Brasswick::Animation {

// Hides a descendant of the animator's object while its state plays. Field: "objectName".
class StateMachineShowHideObjectOnStartAndExit : public Engine::StateMachineBehaviour {
public:
    std::string objectName;
    // The descendant found on entering the state, or none.
    Engine::ObjectRef<Engine::GameObject> refObject;

    void LoadFields(const Engine::FieldReader& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
};

} // namespace Brasswick::Animation
