/*
 * Writes one animator float at the moment its type selects: on entry, on exit, or gradually during
 * updates. Entry also records the float's current value, and the progressive updates interpolate
 * from that record to the target.
 */
#include "framework/Animation/StateMachineSetParameter.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/scene/FieldReader.h"

#include <algorithm>

namespace Brasswick::Animation {

void StateMachineSetParameter::LoadFields(const Engine::FieldReader& fields)
{
    const int kind = fields.GetInt("type", static_cast<int>(type));
    // Checked before the cast so that type holds a named value; the test relies on ENTER being the
    // lowest, PROGRESSIVE the highest, and no gaps between them.
    if (kind < static_cast<int>(TRIGGER_TYPE::ENTER) || kind > static_cast<int>(TRIGGER_TYPE::PROGRESSIVE)) {
        fields.Fail("type", "expected 0 (enter), 1 (exit) or 2 (progressive)");
    }
    type = static_cast<TRIGGER_TYPE>(kind);
    parameter = fields.GetString("parameter", parameter);
    value = fields.GetFloat("value", value);
    progressiveBase = fields.GetFloat("progressiveBase", progressiveBase);
    progressiveSpeedMultiplier = fields.GetFloat("progressiveSpeedMultiplier", progressiveSpeedMultiplier);
}

void StateMachineSetParameter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&)
{
    if (type == TRIGGER_TYPE::ENTER) animator.SetFloat(parameter, value);
    // Replaces the loaded base on each entry, so a progressive change begins at the float's
    // present value without a jump.
    progressiveBase = animator.GetFloat(parameter);
}

void StateMachineSetParameter::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state)
{
    if (type != TRIGGER_TYPE::PROGRESSIVE) return;
    // The clamp holds the float at its target once reached. With base 2, value 10 and multiplier
    // 2, a normalized time of 0.25 gives 6, and from 0.5 onwards it stays at 10.
    const float t = std::clamp(state.normalizedTime * progressiveSpeedMultiplier, 0.0f, 1.0f);
    animator.SetFloat(parameter, progressiveBase + (value - progressiveBase) * t);
}

void StateMachineSetParameter::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&)
{
    if (type == TRIGGER_TYPE::EXIT) animator.SetFloat(parameter, value);
}

} // namespace Brasswick::Animation
