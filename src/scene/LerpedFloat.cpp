/*
 * Interpolates a number over time and reports the result, with errors logged rather than thrown. A
 * caller advances it by passing frame times to UpdateCurrentValue, which turns the elapsed time
 * into a 0..1 share, bends it through Ease and scales it to the span. Elapsed time and current
 * value are separate fields, so the methods that restart, end or invert the run write both
 * together. Start and end are kept different because Completion divides by their distance, and the
 * time is kept above 0 because the update divides by it.
 */
#include "scene/LerpedFloat.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Cindral::Scene {

using Brasswick::Engine::Log;

LerpedFloat::LerpedFloat(float start, float end, float time, INTERPOLATION_TYPE type)
{
    // Through the setters, but with the two ends taken as a pair: setting the start first
    // against the default end would refuse a start of 1 that the new end makes valid.
    if (start != end) {
        _startValue = start;
        _endValue = end;
    } else {
        // Equal ends go through the setters so that one is refused: with 5 and 5 the start becomes
        // 5 and the end stays at its default 1. With 1 and 1 the start is refused and stays 0, and
        // the end is then accepted.
        SetStartValue(start);
        SetEndValue(end);
    }
    SetLerpTime(time);
    _type = type;
}

void LerpedFloat::SetStartValue(float value)
{
    if (value == _endValue) {
        Log::Error("LerpedFloat : Tring to assing an interpolation start equal to the end value");
        return;
    }
    _startValue = value;
}

void LerpedFloat::SetEndValue(float value)
{
    if (value == _startValue) {
        Log::Error("LerpedFloat : Tring to assing an interpolation end value equal to the start value");
        return;
    }
    _endValue = value;
}

void LerpedFloat::SetLerpTime(float value)
{
    // Written as a negated test so that NaN is refused too; `value <= 0.0f` would let it through.
    if (!(value > 0.0f)) {
        Log::Error("LerpedFloat : Interpolation time must be positive");
        return;
    }
    _lerpTime = value;
}

float LerpedFloat::Completion() const
{
    const float span = _endValue - _startValue;
    // Measured on the eased value, not on time: a QUAD run at half its time reports 0.25. The zero
    // test keeps the division from producing NaN or infinity.
    return span == 0.0f ? 1.0f : (_currentValue - _startValue) / span;
}

float LerpedFloat::Ease(INTERPOLATION_TYPE type, float t)
{
    constexpr float kHalfPi = 1.57079632679489662f;
    switch (type) {
    // Halfway through the time, EASE_IN gives about 0.29, EASE_OUT about 0.71, QUAD 0.25 and the
    // two smooth steps 0.5.
    case INTERPOLATION_TYPE::EASE_IN: return 1.0f - std::cos(t * kHalfPi);
    case INTERPOLATION_TYPE::EASE_OUT: return std::sin(t * kHalfPi);
    case INTERPOLATION_TYPE::QUAD: return t * t;
    case INTERPOLATION_TYPE::SMOOTH_STEP: return t * t * (3.0f - 2.0f * t);
    case INTERPOLATION_TYPE::SMOOTHER_STEP: return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
    case INTERPOLATION_TYPE::LINEAR:
    default: return t;
    }
}

float LerpedFloat::UpdateCurrentValue(float deltaTime)
{
    // Capping the elapsed time makes a long frame land on the end instead of passing it, and lets
    // later updates stay there.
    _currentLerpTime = std::min(_currentLerpTime + deltaTime, _lerpTime);
    const float t = std::clamp(Ease(_type, _currentLerpTime / _lerpTime), 0.0f, 1.0f);
    // The end itself once the time is up, so IsFinished holds whatever the rounding.
    _currentValue = t >= 1.0f ? _endValue : _startValue + (_endValue - _startValue) * t;
    return _currentValue;
}

void LerpedFloat::RestartLerp()
{
    _currentLerpTime = 0.0f;
    _currentValue = _startValue;
}

void LerpedFloat::EndLerp()
{
    _currentValue = _endValue;
    // The time moves to the end as well; otherwise the next update would pull the value back into
    // the run.
    _currentLerpTime = _lerpTime;
}

void LerpedFloat::InvertLerp()
{
    // The run starts over from the old end, whatever the progress: 0 to 10 stopped at 4 jumps to
    // 10 and heads for 0.
    std::swap(_startValue, _endValue);
    _currentLerpTime = 0.0f;
    _currentValue = _startValue;
}

bool LerpedFloat::StartNewLerpFromCurrentValue(float newEnd)
{
    if (newEnd != _currentValue) {
        // The fields are written directly, since the test above already proved the new ends
        // differ. A run from 0 to 10 stopped at 4 with a new end of 20 goes from 4 to 20 over the
        // full, unchanged time.
        _startValue = _currentValue;
        _endValue = newEnd;
        _currentLerpTime = 0.0f;
        return true;
    }
    EndLerp();
    Log::Error("LerpedFloat : Tring to assing an interpolation end value equal to the current value");
    return false;
}

} // namespace Cindral::Scene
