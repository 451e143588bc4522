/*
 * Start forwards the fade to the sound instance's Stop; a null instance can be stored, and Start
 * then reports it and returns before the call.
 */
#include "blackbox/StepFmodEventInstanceStop.h"

#include "blackbox/StepWarnings.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepFmodEventInstanceStop::StepFmodEventInstanceStop(Brasswick::Sound::FmodEventInstance* instance, float fadeDuration)
    : StepItem(instance), fadeDuration(fadeDuration)
{
}

void StepFmodEventInstanceStop::Start()
{
    if (!item) {
        StepWarnings::Missing(*this, "sound instance");
        return;
    }
    item->Stop(fadeDuration);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
