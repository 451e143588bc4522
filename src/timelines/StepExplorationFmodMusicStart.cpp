#include "timelines/StepExplorationFmodMusicStart.h"

#include "blackbox/StandInCalls.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Timelines {

void StepExplorationFmodMusicStart::Start()
{
    Blackbox::StandInCalls::Note("StepExplorationFmodMusicStart");
    if (Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance()) sounds->StartExploMusic();
}

} // namespace Cindral::Dungeon::Timelines
