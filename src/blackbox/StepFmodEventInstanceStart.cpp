/*
 * Start forwards the fade to the sound instance; a null instance passes through the constructor
 * and is only reported in Start, where the sound is then dropped.
 */
#include "blackbox/StepFmodEventInstanceStart.h"

#include "blackbox/StepWarnings.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepFmodEventInstanceStart::StepFmodEventInstanceStart(Brasswick::Sound::FmodEventInstance* instance, float fadeDuration)
    : StepItem(instance), fadeDuration(fadeDuration)
{
}

void StepFmodEventInstanceStart::Start()
{
    if (!item) {
        StepWarnings::Missing(*this, "sound instance");
        return;
    }
    item->Start(fadeDuration);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
