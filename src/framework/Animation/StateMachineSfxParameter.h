#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Sound {
class IFmodSoundObject;
}

namespace Brasswick::Animation {

// On entering its state, plays the sound whose index an animator float holds. Fields:
// "blendParameterName", "sfxs" (sounds of any form).
class StateMachineSfxParameter : public Engine::StateMachineBehaviour {
public:
    std::string blendParameterName;
    std::vector<std::shared_ptr<Sound::IFmodSoundObject>> sfxs;

    void LoadFields(const Engine::FieldReader& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

    // The float rounded to the nearest index, halves to even; below 0 (or not a number) the
    // first, beyond the list the last. `count` is above 0.
    static std::size_t IndexFor(float blend, std::size_t count);
};

} // namespace Brasswick::Animation
