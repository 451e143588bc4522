/*
 * Loads a number range and, at each state entry, writes a random whole number from it into an
 * animator parameter. LoadFields leaves the range finite and in order, which OnStateEnter relies
 * on when it casts and draws.
 */
#include "scene/StateMachineVexilMiteRandom.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/PresentationRandom.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace Cindral::Scene {

void StateMachineVexilMiteRandom::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    parameterName = fields.GetString("parameterName", parameterName);
    if (fields.Has("valueRange")) {
        const nlohmann::json& range = fields.Json().at("valueRange");
        if (!range.is_array() || range.size() != 2 || !range[0].is_number() || !range[1].is_number()) {
            fields.Fail("valueRange", "expected two numbers [x, y]");
        }
        valueRange = {range[0].get<float>(), range[1].get<float>()};
        // NaN would slip past the order check below, as comparisons with it are false, and a
        // non-finite value has no valid cast to int.
        if (!std::isfinite(valueRange.x) || !std::isfinite(valueRange.y)) fields.Fail("valueRange", "expected finite numbers");
    }
    if (valueRange.x > valueRange.y) {
        Brasswick::Engine::Log::Warning(fields.Context() + ": field 'valueRange': x is above y; the two are swapped");
        std::swap(valueRange.x, valueRange.y);
    }
}

void StateMachineVexilMiteRandom::OnStateEnter(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo&)
{
    // Range excludes its upper bound, hence the high + 1 below: a range of 1.8 to 3.9 is cut to 1
    // and 3, and Range(1, 4) gives 1, 2 or 3.
    const int low = static_cast<int>(std::trunc(valueRange.x));
    const int high = static_cast<int>(std::trunc(valueRange.y));
    // Only the animation reads it: drawn from the presentation stream, never the game's.
    animator.SetInteger(parameterName, Brasswick::Engine::PresentationRandom::Range(low, high + 1));
}

} // namespace Cindral::Scene
