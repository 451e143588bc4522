/*
 * Asks the sound registry for exploration music when the step starts; without a registry instance
 * it does nothing.
 */
#include "timelines/StepExplorationFmodMusicStart.h"

#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Timelines {

void StepExplorationFmodMusicStart::Start()
{
    if (Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance()) sounds->StartExploMusic();
}

} // namespace Cindral::Dungeon::Timelines
