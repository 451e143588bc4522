/*
 * Plays a sound on entering a state, on leaving it, or both, as two flags decide. Both hooks lead
 * to Trigger, which hands the sound's event path and this behaviour's delay to
 * StateMachineSoundPlayer.
 */
#include "framework/Animation/StateMachineSfx.h"

#include "framework/Animation/StateMachineSoundPlayer.h"
#include "framework/sound/FmodSingleSoundData.h"
#include "framework/sound/FmodSoundObjectFields.h"
#include "framework/sound/IFmodSoundObject.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Animation {

StateMachineSfx::StateMachineSfx() : sfx(std::make_shared<Sound::FmodSingleSoundData>()) {}

void StateMachineSfx::LoadFields(const Engine::FieldReader& fields)
{
    triggerOnEnter = fields.GetBool("triggerOnEnter", triggerOnEnter);
    triggerOnExit = fields.GetBool("triggerOnExit", triggerOnExit);
    delay = fields.GetFloat("delay", delay);
    // An absent field keeps the present sound object; a field that is there replaces it, possibly
    // with null, which Trigger tests for.
    if (fields.Has("sfx")) sfx = Sound::FmodSoundObjectFields::Read(fields, fields.Json().at("sfx"), "sfx");
}

void StateMachineSfx::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&)
{
    if (triggerOnEnter) Trigger(animator);
}

void StateMachineSfx::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&)
{
    if (triggerOnExit) Trigger(animator);
}

// Only the path is handed on, so replacing sfx later does not change a play that is already
// waiting.
void StateMachineSfx::Trigger(Engine::Animator& animator)
{
    // The path is taken now, even when the play waits.
    if (sfx) StateMachineSoundPlayer::PlayPathAfter(sfx->GetFmodEventName(), delay, animator);
}

} // namespace Brasswick::Animation
