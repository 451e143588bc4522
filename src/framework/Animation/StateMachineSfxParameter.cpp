/*
 * Plays one sound from a list on state entry, choosing it by the current value of an animator
 * float that IndexFor turns into a valid index.
 */
#include "framework/Animation/StateMachineSfxParameter.h"

#include "framework/Animation/StateMachineSoundPlayer.h"
#include "framework/sound/FmodSoundObjectFields.h"
#include "framework/sound/IFmodSoundObject.h"
#include "platform/animation/Animator.h"
#include "platform/scene/FieldReader.h"

#include <cmath>

namespace Brasswick::Animation {

void StateMachineSfxParameter::LoadFields(const Engine::FieldReader& fields)
{
    blendParameterName = fields.GetString("blendParameterName", blendParameterName);
    sfxs = Sound::FmodSoundObjectFields::ReadList(fields, "sfxs");
}

void StateMachineSfxParameter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&)
{
    // IndexFor subtracts 1 from the unsigned count, so an empty list must stop here.
    if (sfxs.empty()) return;
    // A null entry plays nothing.
    StateMachineSoundPlayer::Play(sfxs[IndexFor(animator.GetFloat(blendParameterName), sfxs.size())], animator);
}

std::size_t StateMachineSfxParameter::IndexFor(float blend, std::size_t count)
{
    const float rounded = std::nearbyint(blend);  // the default rounding mode sends halves to even
    // Written as a negation so that a NaN, which fails every comparison, also gives 0.
    if (!(rounded > 0.0f)) return 0;
    // Compared as floats before the cast, since converting a float too large for size_t is
    // undefined. With three sounds, 0.5 gives 0, 1.5 gives 2 and 7 gives 2.
    if (rounded >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<std::size_t>(rounded);
}

} // namespace Brasswick::Animation
