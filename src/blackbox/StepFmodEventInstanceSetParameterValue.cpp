/*
 * Keeps its own copy of the parameter name and, in Start, hands name, value and duration to the
 * sound instance.
 */
#include "blackbox/StepFmodEventInstanceSetParameterValue.h"

#include "blackbox/StepWarnings.h"
#include "framework/sound/FmodEventInstance.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Steps {

StepFmodEventInstanceSetParameterValue::StepFmodEventInstanceSetParameterValue(
    Brasswick::Sound::FmodEventInstance* instance, std::string parameterName, float value, float duration)
    : StepItem(instance), parameterName(std::move(parameterName)), value(value), duration(duration)
{
}

void StepFmodEventInstanceSetParameterValue::Start()
{
    // A null instance is accepted when the step is built; it is reported here and the change is
    // dropped.
    if (!item) {
        StepWarnings::Missing(*this, "sound instance");
        return;
    }
    item->SetParameter(parameterName, value, duration);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
