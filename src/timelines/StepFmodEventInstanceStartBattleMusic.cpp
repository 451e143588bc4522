/*
 * Starts the battle music with the given fade, then has the sound registry stop the exploration
 * and fight-preparation music, all within Start.
 */
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"

#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// The music is taken by address, so the caller's instance must still exist when the step starts.
StepFmodEventInstanceStartBattleMusic::StepFmodEventInstanceStartBattleMusic(Brasswick::Sound::FmodEventInstance& music,
                                                                             float fadeDuration)
    : StepItem(&music), fadeDuration(fadeDuration)
{
    SetInstant();
}

void StepFmodEventInstanceStartBattleMusic::Start()
{
    Brasswick::Sound::FmodConfig::StartBattleMusic(*item, fadeDuration);
    // The battle music has been started by now, so a missing registry skips only the two stops.
    if (Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance()) {
        sounds->StopExploMusic();
        sounds->StopMusicPreparationFight();
    }
}

} // namespace Cindral::Dungeon::Blackbox::Steps
