/*
 * Chooses a blend variant by weight, moves an animator float to it and plays the matching sound.
 * Entering the state resets the time threshold and picks; each update picks again once the state's
 * normalized time reaches the threshold, which a completed pick raises by one loop. Pick takes the
 * weight sum from DrawableTotal and the index from Draw, then notifies OnPicked before it starts
 * the sound and the blend.
 */
#include "framework/Animation/StateMachineRandom.h"

#include "framework/Animation/StateMachineSoundPlayer.h"
#include "framework/sound/FmodSoundObjectFields.h"
#include "framework/sound/IFmodSoundObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/Log.h"
#include "platform/core/PresentationRandom.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tweens.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace Brasswick::Animation {

StateMachineRandom::StateMachineRandom() : lifetime(std::make_shared<Engine::Lifetime>()) {}

StateMachineRandom::~StateMachineRandom()
{
    // Ended explicitly because others may still hold the shared token after this object is gone.
    lifetime->End();
}

std::shared_ptr<const Engine::Lifetime> StateMachineRandom::LifetimeToken() const
{
    return lifetime;
}

void StateMachineRandom::LoadFields(const Engine::FieldReader& fields)
{
    blendParameterName = fields.GetString("blendParameterName", blendParameterName);
    transtionDuration = fields.GetFloat("transtionDuration", transtionDuration);
    currentNormalizedTime = fields.GetFloat("currentNormalizedTime", currentNormalizedTime);
    // Cleared first so that loading replaces the list; an absent or null field leaves it empty,
    // and Pick then writes 0 to the blend.
    weights.clear();
    if (fields.Has("weights")) {
        const nlohmann::json& list = fields.Json().at("weights");
        if (!list.is_null()) {
            if (!list.is_array()) fields.Fail("weights", "expected a list of whole numbers");
            for (const auto& weight : list) {
                if (!weight.is_number_integer()) fields.Fail("weights", "expected a list of whole numbers");
                // Read wide and range-checked before narrowing, so 3000000000 fails the load
                // instead of turning into some other int.
                const auto value = weight.get<long long>();
                if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
                    fields.Fail("weights", "weight out of range");
                }
                weights.push_back(static_cast<int>(value));
            }
        }
    }
    sfxs = Sound::FmodSoundObjectFields::ReadList(fields, "sfxs");
}

void StateMachineRandom::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&)
{
    // Overrides the loaded value on each entry, so after a completed entry pick the next one is
    // due at 1.0.
    currentNormalizedTime = 0.0f;
    Pick(animator);
}

void StateMachineRandom::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state)
{
    // At most one pick happens per update. If the time jumps from 0.9 to 3.2 with the threshold at
    // 1, three successive updates pick before the threshold reaches 4.
    if (state.normalizedTime >= currentNormalizedTime) Pick(animator);
}

int StateMachineRandom::DrawableTotal()
{
    // Summed in 64 bits so that large weights cannot overflow; a sum beyond the int range counts
    // as not drawable.
    std::int64_t total = 0;
    bool negative = false;
    for (const int weight : weights) {
        if (weight < 0) {
            negative = true;
        } else {
            total += weight;
        }
    }
    const bool drawable = total > 0 && total <= std::numeric_limits<int>::max();
    // An empty list is accepted silently. The flag limits the warning to once per behaviour, since
    // this runs on every pick.
    if ((negative || !drawable) && !weights.empty() && !warnedWeights) {
        warnedWeights = true;
        Engine::Log::Warning("[StateMachineRandom] '" + blendParameterName
                             + "': weights must be 0 or more with a positive sum; negative weights count as 0,"
                               " and without a positive sum nothing is picked and the blend stays at 0");
    }
    return drawable ? static_cast<int>(total) : 0;
}

int StateMachineRandom::Draw(int total) const
{
    // A variant is only for the eye: the draw never takes from the game's seeded stream.
    const int r = Engine::PresentationRandom::Range(0, total);
    // Walks the running sum until it passes r. With weights 2, 0, 3 the total is 5: r of 0 or 1
    // gives index 0, r of 2 to 4 gives index 2, and the zero weight is never chosen because it
    // does not raise the sum.
    int running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) running += weights[i];
        if (running > r) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;  // not reached: r is below the total
}

void StateMachineRandom::Pick(Engine::Animator& animator)
{
    const int total = DrawableTotal();
    // Returning here leaves the threshold where it was, so OnStateUpdate keeps coming back and
    // writes 0 again.
    if (total == 0) {
        // No variants to choose from (no weights, or none that can be drawn).
        animator.SetFloat(blendParameterName, 0.0f);
        return;
    }
    const int index = isRandom ? Draw(total) : forceIndex;
    const int count = static_cast<int>(weights.size());
    // Spreads the variants evenly over 0 to 1: of three, index 1 gives 0.5 and index 2 gives 1. A
    // single variant gives 0, which avoids dividing by zero.
    const float target = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;

    OnPicked.Invoke(index);
    // The sound list may be shorter than the weights; a variant beyond its end is silent.
    if (index >= 0 && static_cast<std::size_t>(index) < sfxs.size()) {
        StateMachineSoundPlayer::Play(sfxs[static_cast<std::size_t>(index)], animator);
    }
    if (transtionDuration > 0.0f) {
        // A blend still running from the previous pick would write the same float, so it is
        // stopped before the new one starts.
        Engine::Tweens::KillByTarget(this);
        // The tween outlives this call, so it holds a checked reference and its own copy of the
        // name; once the animator is gone the setter does nothing.
        const Engine::ObjectRef<Engine::Animator> owner(&animator);
        const std::string name = blendParameterName;
        Engine::Tweens::To<float>(
            [owner, name] { return owner ? owner->GetFloat(name) : 0.0f; },
            [owner, name](const float& value) {
                if (owner) owner->SetFloat(name, value);
            },
            target, transtionDuration)
            ->SetTarget(this);
    } else {
        animator.SetFloat(blendParameterName, target);
    }
    // Adds a whole loop rather than copying the state's time, so a pick made late, say at 1.02,
    // still leaves the next one due at 2.0.
    currentNormalizedTime += 1.0f;
}

} // namespace Brasswick::Animation
