/*
 * Sets or tweens one event parameter, and ignores values when the event did not know the name at
 * construction.
 */
#include "framework/sound/FmodParameterInstance.h"

#include "framework/sound/FmodFloatTween.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

#include <cmath>

namespace Brasswick::Sound {

FmodParameterInstance::FmodParameterInstance(Engine::EventInstance eventInstance, std::string parameterName)
    : parameterInstance{eventInstance, std::move(parameterName)}
{
    float current = 0.0f;
    // Only the success of this read counts; the value read is dropped.
    parameterSet = parameterInstance.eventInstance.GetParameter(parameterInstance.name, current);
    // A placeholder, so that SetValue can call Kill before any real tween exists.
    if (parameterSet) twnValue = Engine::Tweens::Empty();
}

FmodParameterInstance::~FmodParameterInstance()
{
    if (twnValue) twnValue->Kill();
}

void FmodParameterInstance::SetValue(float value, float duration)
{
    // A broken value would poison every later tween from it.
    if (!parameterSet || !std::isfinite(value)) return;
    if (duration <= 0.0f) {
        parameterValue = value;
        Apply();
        return;
    }
    // The new tween starts where the old one got to: at 0.5, SetValue(0, 2) goes from 0.5 to 0.
    twnValue->Kill();
    twnValue = FmodFloatTween::To(parameterValue, [this] { Apply(); }, value, duration);
}

void FmodParameterInstance::Apply() { parameterInstance.eventInstance.SetParameter(parameterInstance.name, parameterValue); }

} // namespace Brasswick::Sound
