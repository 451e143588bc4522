#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <memory>

namespace Brasswick::Sound {
class IFmodSoundObject;
}

namespace Brasswick::Animation {

// Plays a sound when its state is entered and/or left, after its own delay. Fields:
// "triggerOnEnter", "triggerOnExit", "delay", "sfx" (a sound of any form, or null).
class StateMachineSfx : public Engine::StateMachineBehaviour {
public:
    bool triggerOnEnter = true;
    bool triggerOnExit = false;
    // Seconds of game time before the sound plays; the sound object's own delay is not used.
    float delay = 0.0f;
    std::shared_ptr<Sound::IFmodSoundObject> sfx;

    StateMachineSfx();

    void LoadFields(const Engine::FieldReader& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    void Trigger(Engine::Animator& animator);
};

} // namespace Brasswick::Animation
