/*
 * Looks up the sound registry when the step plays, not when it is queued, and leaves the choice of
 * track to it.
 */
#include "timelines/StepFmodEventInstanceStartMusicPreparationFight.h"

#include "blackbox/StepWarnings.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Blackbox::Steps {

void StepFmodEventInstanceStartMusicPreparationFight::Start()
{
    Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance();
    if (!sounds) {
        StepWarnings::Missing(*this, "sound registry");
        return;
    }
    sounds->StartMusicPreparationFight();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
