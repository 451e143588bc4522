/*
 * Asks the sound registry to stop the exploration music when the step starts; without a registry
 * instance it does nothing.
 */
#include "timelines/StepExplorationFmodMusicStop.h"

#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Timelines {

void StepExplorationFmodMusicStop::Start()
{
    if (Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance()) sounds->StopExploMusic();
}

} // namespace Cindral::Dungeon::Timelines
