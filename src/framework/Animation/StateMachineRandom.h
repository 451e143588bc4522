#pragma once

#include "framework/Delegates/Event.h"
#include "platform/animation/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Lifetime;
}

namespace Brasswick::Sound {
class IFmodSoundObject;
}

namespace Brasswick::Animation {

// Picks a weighted random variant of its state's blend on entry and at the start of every
// loop, and plays the variant's sound. Fields: "blendParameterName", "transtionDuration",
// "weights" (whole numbers, one per variant), "currentNormalizedTime", "sfxs" (sounds of
// any form, null where a variant has none). The picks draw from the presentation stream
// (PresentationRandom), so a unit's look never shifts a mission's seeded draws.
class StateMachineRandom : public Engine::StateMachineBehaviour {
public:
    // Developer tools only: with isRandom false every pick takes forceIndex.
    static inline bool isRandom = true;
    static inline int forceIndex = 0;

    std::string blendParameterName;
    float transtionDuration = 0.0f;
    std::vector<int> weights;
    float currentNormalizedTime = 0.0f;
    Delegates::Event<int> OnPicked;
    std::vector<std::shared_ptr<Sound::IFmodSoundObject>> sfxs;

    StateMachineRandom();
    ~StateMachineRandom() override;

    void LoadFields(const Engine::FieldReader& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

    // The blend tweens this behaviour starts are keyed to it and die with it.
    std::shared_ptr<const Engine::Lifetime> LifetimeToken() const;

private:
    void Pick(Engine::Animator& animator);
    // The sum of the non-negative weights; 0 when they cannot be drawn from.
    int DrawableTotal();
    int Draw(int total) const;

    std::shared_ptr<Engine::Lifetime> lifetime;
    bool warnedWeights = false;
};

} // namespace Brasswick::Animation
