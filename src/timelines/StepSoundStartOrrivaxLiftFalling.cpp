/*
 * Asks the SoundLibrary instance to start the lift ambience, looking it up when the step starts,
 * so a registry set up after the step was built is still found.
 */
#include "timelines/StepSoundStartOrrivaxLiftFalling.h"

#include "blackbox/StepWarnings.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Blackbox::Steps {

void StepSoundStartOrrivaxLiftFalling::Start()
{
    Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance();
    if (!sounds) {
        StepWarnings::Missing(*this, "sound registry");
        return;
    }
    sounds->StartOrrivaxLiftFalling();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
